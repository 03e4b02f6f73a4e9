#pragma once

// What a camera document hands the camera side for a save that is converted
// while the frames are transferred: output path and name, the camera's
// nickname, the image format and size, and blocks of numbers that only the
// camera side reads. The defaults are what the camera side expects of a
// save nobody has set up; the fields keep their order.

#include <array>
#include <cstdint>
#include <string>

// The output image format: a four-character code ("DIB " read as a
// little-endian number), quality and further numbers, and a codec text.
struct FcImageFormat {
    static constexpr uint32_t kDib = 0x20424944;
    uint32_t FourCc = kDib;
    int32_t Quality = 7500;
    int32_t Value2 = 15;
    int32_t Value3 = 0;
    int32_t Value4 = 1;
    int32_t Value5 = 30;
    int32_t Value6 = 2;
    std::string Text;
};

// The text overlay of the output: a 64-bit value, a text and six numbers.
struct FcTextRecord {
    int64_t Value0 = 0;
    std::string Text;
    std::array<int32_t, 6> Values{0, 78, 118, 176, 4, 4};
};

class CFcParams {
public:
    static constexpr size_t kOptionBytes = 44;

    CFcParams();
    CFcParams(const CFcParams&) = default;
    CFcParams& operator=(const CFcParams&) = default;
    virtual ~CFcParams() = default;

    std::string OutputPath = "nopath";
    std::string OutputName = "noname";
    std::string Nickname = "Nickname";
    std::string Text4;
    std::array<int32_t, 3> Values1{-1, 0, 1};
    int64_t Value64A = 4;
    int32_t Value5 = 0;
    uint32_t Colour = 0x808080; // mid grey
    FcImageFormat Format;
    int64_t Value64B = 0;
    int32_t Value6 = 0;
    int32_t Width = 640;
    int32_t Height = 480;
    int64_t Value64C = 0;
    int32_t Value7 = 0;
    // The 64-bit value 4 (little-endian), then zeros.
    std::array<uint8_t, kOptionBytes> Options{};
    int32_t Value8 = 1;
    int64_t Value64D = 1;
    int32_t Value9 = 0;
    FcTextRecord TextRecord;
    int32_t Value10 = 0;
    int64_t Value64E = 1;
    std::array<int32_t, 3> Values2{-1, 0, -1};

    // One byte of the option block; false, nothing written, past its end.
    bool SetOptionByte(size_t index, uint8_t value);
};

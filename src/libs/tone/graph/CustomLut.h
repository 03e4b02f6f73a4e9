#pragma once

// A tone curve for display: output 0..255 over 256 input levels (4096 when
// wide) rising from 0 at the black input to 255 at the white input with an
// exponent, or falling when the white input is the lower one.

#include <cstdint>
#include <vector>

namespace tone {

class CustomLut {
public:
    virtual ~CustomLut() = default;

    // Makes the table; false, keeping the previous table and results, unless
    // both inputs lie in the table, differ, and gamma lies in 1..1000.
    bool Build();

    int whiteInput = 1023;
    int blackInput = 0;
    int gamma = 100; // exponent x 100
    bool wide = false;

    // Null before the first successful build.
    const std::vector<int16_t>* Table() const { return built_ ? &table_ : nullptr; }
    int Low() const { return low_; }
    int Crossing() const { return crossing_; } // input where the curve passes 128
    int High() const { return high_; }

private:
    std::vector<int16_t> table_;
    bool built_ = false;
    int low_ = 0;
    int crossing_ = 511;
    int high_ = 1023;
};

} // namespace tone

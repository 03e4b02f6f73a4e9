#pragma once

// How a camera's download is converted while its frames are transferred:
// the output settings the one-shot download gives the camera side. They
// come from the application's default conversion settings (with its
// display processing and superimposed items) or from a conversion type
// chosen for the job.

#include "conversion/JobRecords.h"
#include "overlay/SpiParam.h"

#include <array>
#include <cstdint>
#include <string>

// "MJPG" read as a little-endian 32-bit value.
inline constexpr uint32_t kMotionJpegFourcc = 1196444237;

struct DownloadConvJob {
    // The output: Motion-JPEG or the codec's own FOURCC, and its values.
    int32_t motionJpeg = 0;
    uint32_t fourcc = 0;
    int32_t quality = 0;
    int32_t keyFrame = 0;
    int32_t bitRate = 0;
    int32_t fpsScale = 0;
    int32_t fpsRate = 0;
    int32_t convPps = 0;
    int32_t avi2 = 0;
    int32_t waveComposite = 0;
    int32_t recRateAvi = 0;
    std::string codecText;
    std::string compState;
    // The camera's save-format code of the output type.
    int32_t saveFormat = 0;
    // The application's display processing (five values, three flags), the
    // superimposed items shown (1) or not (0), and two further values.
    std::array<int32_t, 5> displayValues{};
    std::array<int32_t, 3> displayFlags{};
    std::array<int32_t, CSpiParam::kItemCount> superimpose{};
    std::array<int32_t, 2> furtherValues{};
    // Set once settings were given to the job.
    int32_t settingsApplied = 0;
};

// The application's default conversion of downloads, as the job takes it.
struct DownloadConvDefaults {
    conversion::FCTypeParam type;
    std::array<int32_t, 5> displayValues{};
    std::array<int32_t, 3> displayFlags{};
    CSpiParam superimpose;
    std::array<int32_t, 2> furtherValues{};
};

// The output fields of the application's default type, its display
// processing, superimposed items and further values; the job is then set.
void ApplyDefaultConvType(DownloadConvJob& job, const DownloadConvDefaults& defaults);
// The output fields of the given type alone (display processing and
// superimposed items stay as they are); the job is then set.
void ApplyConvType(DownloadConvJob& job, const conversion::FCTypeParam& type);

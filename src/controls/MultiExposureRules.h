#pragma once

// The multi-exposure dialog's numbers: the camera's "frequency interval"
// text and the limits of the two entries.

#include <string>

namespace controls {

inline constexpr int kMultiFrequencyMin = 1;
inline constexpr int kMultiFrequencyMax = 16;
inline constexpr int kMultiIntervalMinNs = 500;
inline constexpr int kMultiIntervalMaxNs = 9990000;

struct MultiExposureParam {
    int frequency = 0;
    int interval = 0;
};

// Split at the first blank; each part read as a decimal number (leading
// blanks and a sign accepted, reading stops at the first other character;
// no number reads 0).
MultiExposureParam ParseMultiExposureParam(const std::string& text);

// A typed entry as a signed number; false when the text is not one.
bool ReadSignedEntry(const std::string& text, int& value);

enum class MultiExposureEntry { Accepted, BadFrequency, BadInterval };

// The frequency is checked first.
MultiExposureEntry CheckMultiExposureEntry(const std::string& frequencyText, const std::string& intervalText,
                                           MultiExposureParam& out);

} // namespace controls

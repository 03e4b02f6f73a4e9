#pragma once

// Readout timing of the 70 MHz BZ8 sensor: whether a rate fits a frame size,
// the highest rate of a size and the exposure range of a setting, in normal
// timing and in frame-straddling timing (two exposures and two readouts per
// frame pair). Widths must be multiples of 16, heights of 4. Mode 0 is the
// normal parameter set, 1 the high-speed one (rates below 100,000 fps).

#include <cstdint>

bool FitsNormalTiming(int32_t rate, int32_t width, int32_t height, int32_t d, int32_t e, int32_t f);
bool IsValidNormalTiming(int32_t rate, int32_t width, int32_t height, int32_t& mode);
int32_t MaxRateNormalTiming(int32_t width, int32_t height, int32_t d, int32_t e, int32_t f);
int32_t MaxFrameRateNormal(int32_t width, int32_t height);

bool FitsStraddlingTiming(int32_t rate, int32_t width, int32_t height, int32_t d, int32_t e);
bool IsValidStraddlingTiming(int32_t rate, int32_t width, int32_t height, int32_t& mode);
int32_t MaxRateStraddlingTiming(int32_t width, int32_t height, int32_t d, int32_t e);
int32_t MaxFrameRateStraddling(int32_t width, int32_t height);

// Width and height taken as unsigned 16-bit values; with straddling the rate
// checked is half the given one (its lowest bit dropped).
bool CheckFrameSetting(int32_t rate, int32_t width, int32_t height, bool straddling, int32_t& mode);

// The exposure range of a setting in nanoseconds. When the frame period is
// shorter than the fixed overhead the maximum is 0 (no usable maximum), never
// a negative line count turned into a huge unsigned time.
bool ExposureRangeNs(uint32_t& minNs, uint32_t& maxNs, int32_t rate, int32_t width, int32_t height, int32_t mode,
                     bool clamp);
bool GetExposureRange(uint32_t& minNs, uint32_t& maxNs, int32_t rate, int32_t width, int32_t height,
                      bool straddling, int32_t extraClocks, bool clamp);

// The frame-straddling exposure limits (two exposures share one frame pair).
int32_t StraddlingMinExposureNs(int32_t mode);
int32_t StraddlingMaxExposureNs(int32_t rate, int32_t width, int32_t height, int32_t mode, int32_t extraClocks);

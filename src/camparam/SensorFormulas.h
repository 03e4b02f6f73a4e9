#pragma once

// Closed-form timing models of the 50 MHz sensors of the BZ3, BZ2 and PZ
// series: maximum frame rate of a size, largest size of a rate, exposure
// limits (microseconds), size alignment per series and a search for a size
// that reaches a required rate. Width and height of the rate formulas are
// taken as unsigned 16-bit values.

#include <cstdint>
#include <string>

int32_t Bz3MaxFrameRate(int32_t w, int32_t h);
int32_t Bz2MaxFrameRate(int32_t w, int32_t h);
int32_t PzLineLimitedRate(int32_t w);
int32_t PzAreaLimitedRate(int32_t w, int32_t h);
int32_t PzMaxFrameRate(int32_t w, int32_t h);
int32_t PzMaxFrameRateMode2(int32_t w, int32_t h);
int32_t PzMaxFrameRateMode4(int32_t w, int32_t h);

// A rate too high for any size gives the smallest size, 16.
int32_t PzMaxSquareSize(int32_t rate);
int32_t PzMaxSizeMode2(int32_t rate);
int32_t PzMaxSizeMode4(int32_t rate);
int32_t PzMaxSizeForRate(int32_t rate, const std::string& typeText, int32_t mode);

// False (outputs untouched) for rate 0 or a size that is not aligned.
bool ShutterRangeA(int32_t& minUs, int32_t& maxUs, int32_t rate, int32_t h, int32_t w);
int32_t MaxLinesB(int32_t rate, int32_t clocksPerLine);
bool ShutterRangeB(int32_t& minUs, int32_t& maxUs, int32_t rate, int32_t h, int32_t w);
int32_t QuantizeShutterA(int32_t requestUs, int32_t rate, int32_t h, int32_t w);
int32_t QuantizeShutterB(int32_t requestUs, int32_t rate, int32_t h, int32_t w);
int64_t MaxShutterUs(int32_t kind, int32_t rate, int32_t h, int32_t w);

// Align in place; return the remainder of the incoming value by the step.
int32_t AlignWidth(int32_t& width, const std::string& typeText, int32_t mode);
int32_t AlignHeight(int32_t& height, const std::string& typeText, int32_t mode);
bool AlignFrameSize(int32_t& width, int32_t& height, const std::string& typeText, int32_t mode,
                    int32_t previousWidth, int32_t previousHeight);

int32_t MaxFrameRateForType(int32_t w, int32_t h, const std::string& typeText, int32_t mode, bool pzFlag,
                            bool straddling);
// The largest size (from the requested one down) whose maximum rate reaches
// minRate; the minimum size when none does. Always true.
bool FindFrameSizeForRate(const std::string& typeText, int32_t mode, bool pzFlag, int32_t minRate, int32_t minW,
                          int32_t minH, int32_t maxW, int32_t maxH, int32_t stepW, int32_t stepH, bool straddling,
                          int32_t& width, int32_t& height);

#pragma once

// Frame counts, rates and durations converted into each other, positions as
// percentages, and the recording times of the variable-rate dialog. Integer
// divisions truncate toward zero; the period conversions round to nearest.
// A rate of 0 gives 0 everywhere (a camera that is not connected reports 0).

#include <cstdint>

double RatioPercent(int32_t value, int32_t reference);
int32_t PercentToPosition(double percent, int32_t count);
int64_t PercentToPosition64(double percent, int64_t count);

// Products that would pass 64 bits saturate.
int64_t FrameRateToPeriodUs(int64_t count, int64_t rate);
int64_t FrameRateToPeriodNs(int64_t count, int64_t rate);
int64_t PeriodUsToFrames(int64_t duration, int64_t rate);
int64_t PeriodNsToFrames(int64_t duration, int64_t rate);

double FrameTimeMs(double factor, int32_t rate, int32_t frame);
double VariableRateTimeMs(double factor, int32_t first, int32_t rate, int32_t offset, int32_t frame, int32_t last);
double VariableRateTimeMsAlt(double factor, int32_t first, int32_t rate, int32_t offset, int32_t extra,
                             int32_t last);

// `step` when value < step, else value rounded down to a multiple of step
// (a step of 0 or less leaves the value).
int32_t RoundDownToMultiple(int32_t value, int32_t step);

#pragma once

// Exposure limits of the PZ timing model (nanoseconds) and the searches for
// the largest width, height or size of the same aspect that still reach the
// record's rate. Limits answer 0 when the sensor clock is below 1 MHz.

#include "camparam/PzCalcFszParam.h"

#include <cstdint>

int32_t MaxExposureSimple(int32_t rate, int32_t clock, bool doubleLine);
int32_t MaxExposureByMode(const CalcRecParam& record);
int32_t MaxExposurePaired(const CalcRecParam& record);
int32_t GetMaxExposure(const CalcRecParam& record);

int32_t MinExposureSimple(int32_t rate, int32_t width, int32_t clock, bool doubleLine);
int32_t MinExposureTimed(int32_t mode, int32_t rate, int32_t width, int32_t clock, bool doubleLine, bool trigSync,
                         bool sensitive);
int32_t MinExposureByModel(int32_t model);
int32_t GetMinExposure(const CalcRecParam& record);
int32_t GetMinExposureNoModel(const CalcRecParam& record);

// 0 when none reaches the rate (or the rate or the other side is not rounded).
int32_t FindMaxWidthLinear(const CalcRecParam& record);
int32_t FindMaxWidth(const CalcRecParam& record);
int32_t FindMaxHeightLinear(const CalcRecParam& record);
int32_t FindMaxHeight(const CalcRecParam& record);

// 0 when the record's size already reaches its rate; otherwise 1, with the
// size replaced by the largest of the same aspect that does (0x0 when none).
int FitSizeToRate(CalcRecParam& record);

#pragma once

// The PZ sensor timing model: the image is read in line groups of four rows,
// each taking a number of sensor clocks that depends on the width; a frame
// takes all its line groups plus an overhead. From it follow the maximum
// frame rate of a size, the rounding of rates and sizes, the pair rule of the
// size tables and (PzExposureLimits.h) the exposure limits and size searches.
//
// With a sensor clock below 1 MHz (0 while the camera is offline) nothing is
// known: every limit of a record answers 0.

#include <cstdint>
#include <string>

class CameraDocQuery;
struct CRoundFszPrm;

struct CalcRecParam {
    int32_t ReadoutMode = 0;
    int32_t Rate = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int16_t HorizontalFlag = 0;
    int16_t AllFlag = 0;
    int16_t NarrowFlag = 0;
    int16_t CoarseStep = 0;
    int16_t PivMode = 0;
    int16_t HalfRateMode = 0;
    int32_t Exposure = 0;
    int32_t OffsetClocks = 0;
    int32_t Clock = 0;
    int16_t DoubleLine = 0;
    int32_t Model = 0;
    int16_t ExtMode = 0;
    int16_t TrigSyncMode = 0;
    int16_t MinFrameRule = 0;
    int32_t DataRate = 0;
    int32_t BitDepth = 0;
    int16_t Sensitive = 0;

    int32_t GetMinFrameRate() const;
    int32_t GetWidthStep() const { return CoarseStep ? 128 : 64; }
    int32_t GetHeightStep() const { return CoarseStep ? 16 : 8; }
    int32_t GetMinHeight() const;
    int32_t GetRawMaxFrameRate() const;
    int32_t GetMaxFrameRate() const;
    int32_t GetMaxFrameRateForExposure() const;
    int32_t GetReadoutTimeNs() const;
};

struct LineTiming {
    int32_t LineClocks = 0;
    int32_t LineNs = 0;
    int32_t ColumnBlocks = 0;
    int32_t LineGroups = 0;
    int32_t FrameClocks = 0;
};

class CPzCalcFszParam : public CalcRecParam {
public:
    CPzCalcFszParam() = default;
    explicit CPzCalcFszParam(const CameraDocQuery& doc);
    // With the overrides of a rounding request: straddling and standard-sync
    // flags and trigger reset apply when 0 or 1, the bit depth unless -1.
    CPzCalcFszParam(const CameraDocQuery& doc, const CRoundFszPrm& request);
    CPzCalcFszParam(const CPzCalcFszParam&) = default;
    CPzCalcFszParam& operator=(const CPzCalcFszParam&) = default;
    virtual ~CPzCalcFszParam() = default;

    // 0 or 1 becomes PivMode; paired timing has no standard sync and no minimum-frame rule.
    void ApplyPivFlag(int32_t flag);
};

int32_t TypeTextToModelNumber(const std::string& typeText, int32_t variantValue);
bool IsDoubleLineModel(int32_t model);
int32_t GetModelBlankingA(int32_t model);
int32_t GetModelBlankingB(int32_t model);

// The smallest height, and the height step, of a model's frames; coarse for
// the binned or wide readout.
int32_t MinHeightOf(bool coarse, int32_t model);
int32_t RoundWidth(int32_t width, bool narrow, bool coarse, int32_t model);
int32_t RoundHeight(int32_t height, bool narrow, bool coarse, int32_t model);
int32_t RoundModelFrameRate(int32_t rate, bool piv, bool halfRate, int32_t model);
// Frames per second the SB-Kor unit can store; 0 for sizes of no bytes.
int32_t DataRateLimit(int32_t width, int32_t height, bool extMode, int32_t dataRate, int32_t bitDepth);

bool ComputeLineTiming(const CalcRecParam& record, LineTiming* out);
LineTiming LineTimingSimple(const CalcRecParam& record);
LineTiming LineTimingMid(const CalcRecParam& record, bool doubleLine);
LineTiming LineTimingWide(const CalcRecParam& record, bool doubleLine);
int32_t MinLineClocksForDataRate(const CalcRecParam& record, bool piv, bool sensitive);

int32_t MaxRateSimple(const CalcRecParam& record);
int32_t MaxRateByMode(const CalcRecParam& record);
int32_t MaxRatePaired(const CalcRecParam& record, int32_t exposureNs);

// The pair rule of the PZ size tables.
bool IsPairAllowed(const CalcRecParam& calculator, int32_t model, int32_t rate, const std::string& sizeText);

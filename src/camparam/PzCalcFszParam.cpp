#include "camparam/PzCalcFszParam.h"

#include "camparam/BZ8ExParam.h"
#include "camparam/CRoundFszPrm.h"
#include "camparam/CameraDocQuery.h"
#include "camparam/NumberConvert.h"
#include "camparam/PzExposureLimits.h"
#include "foundation/StringSplit.h"
#include "foundation/TextFormat.h"

#include <algorithm>
#include <cmath>

using camparam::TruncToInt32;

namespace {

constexpr int32_t kMinClock = 1000000;
constexpr int32_t kReadoutModeKey = 5;

bool IsTallSensor(int32_t model)
{
    return model == 14 || model == 15;
}

bool IsNarrowModel(bool narrow, int32_t model)
{
    return narrow || model == 4 || model == 11;
}

// The timing terms are taken in 64 bits and the results saturate: a record
// may hold any size a caller put there, not only the rounded ones.
struct Common {
    int64_t wp;
    int64_t h4;
    int64_t areaLines;
    int64_t clockMHz;
};

Common CommonTerms(const CalcRecParam& r)
{
    return {std::max(r.Width, 320), r.Height / 4, r.AllFlag ? (r.NarrowFlag ? 1 : 2) : 0, r.Clock / 1000000};
}

int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

int32_t LineNsOf(int64_t lineClocks, int64_t clockMHz)
{
    return clockMHz > 0 ? Clamp32(lineClocks * 1000 / clockMHz) : 0;
}

// Column blocks, line groups and the A term shared by the two mode variants.
struct ModeTerms {
    int64_t hAdd;
    int64_t columnBlocks;
    int64_t lineGroups;
    int64_t a;
};

ModeTerms ModeTermsOf(const CalcRecParam& r, bool dbl)
{
    const Common c = CommonTerms(r);
    const int64_t mult = dbl ? 2 : 1;
    ModeTerms m{};
    m.hAdd = r.HorizontalFlag ? (dbl ? 4 : 2) : 0;
    m.columnBlocks = (c.wp / 32) * mult;
    m.lineGroups = c.areaLines + c.h4;
    m.a = ((m.columnBlocks + m.hAdd) * 32) / mult;
    return m;
}

int64_t LineClocksWithDataRate(const CalcRecParam& r, const ModeTerms& m, int64_t t, bool piv, bool sensitive)
{
    int64_t l = (r.DataRate > 0 ? 1 : 0) + m.columnBlocks + t + m.hAdd;
    if (r.DataRate > 0)
        l = std::max<int64_t>(l, MinLineClocksForDataRate(r, piv, sensitive));
    return l;
}

LineTiming ModeTiming(const ModeTerms& m, int64_t lineClocks, int64_t frameClocks, int64_t clockMHz)
{
    LineTiming out;
    out.ColumnBlocks = Clamp32(m.columnBlocks);
    out.LineGroups = Clamp32(m.lineGroups);
    out.LineClocks = Clamp32(lineClocks);
    out.FrameClocks = Clamp32(frameClocks);
    out.LineNs = LineNsOf(lineClocks, clockMHz);
    return out;
}

// The mode's maximum rate without the paired timing or the transfer limit.
int32_t ModeMaxRate(const CalcRecParam& r)
{
    return r.ReadoutMode > 1 ? MaxRateByMode(r) : MaxRateSimple(r);
}

bool SizeIsRounded(const CalcRecParam& r)
{
    return RoundWidth(r.Width, r.NarrowFlag, r.CoarseStep, r.Model) == r.Width &&
           RoundHeight(r.Height, r.NarrowFlag, r.CoarseStep, r.Model) == r.Height;
}

int32_t FloorToInt(double v)
{
    return TruncToInt32(std::floor(v));
}

// Lines, line clocks and overhead of the paired (straddling) timing.
struct PairedTerms {
    int64_t lines;
    int64_t lc;
    int64_t c;
};

PairedTerms PairedTermsOf(const CalcRecParam& r)
{
    const Common cm = CommonTerms(r);
    const bool tall = IsTallSensor(r.Model);
    const bool tallSensitive = tall && r.Sensitive;
    const LineTiming wide = LineTimingWide(r, false);
    PairedTerms p{};
    p.c = r.ReadoutMode <= 16 ? 116 : (tall ? 82 + (tallSensitive ? 17 : 0) : 126);
    p.lc = r.ReadoutMode <= 16 ? cm.wp / 32 + (r.HorizontalFlag ? 2 : 0) + 3 : wide.LineClocks;
    p.lines = cm.h4 + (tallSensitive ? 1 : 0) + cm.areaLines + 1;
    return p;
}

} // namespace

int32_t TypeTextToModelNumber(const std::string& typeText, int32_t variant)
{
    const std::string type = TrimText(typeText);
    if (type == "pz1")
        return variant == 220000 ? 9 : (variant == 640000 || variant == 909090) ? 7 : 1;
    if (type == "pz3")
        return variant == 220000 ? 10 : (variant == 640000 || variant == 909090) ? 8 : 3;
    if (type == "pz4")
        return variant == 210000 ? 11 : 4;
    if (type == "pz5")
        return variant == 210000 ? 12 : 5;
    if (type == "pz6")
        return variant == 200000 ? 13 : 6;
    if (type == "pz7" || type == "pz7s")
        return 15;
    return 1;
}

bool IsDoubleLineModel(int32_t model)
{
    return model == 6 || model == 13 || model == 14 || model == 15;
}

int32_t GetModelBlankingA(int32_t model)
{
    switch (model) {
    case 4:
    case 11: return 316;
    case 5:
    case 12: return 268;
    case 14:
    case 15: return 134;
    default: return 390;
    }
}

int32_t GetModelBlankingB(int32_t model)
{
    switch (model) {
    case 4:
    case 11: return 349;
    case 5:
    case 12: return 294;
    case 14:
    case 15: return 113;
    default: return 430;
    }
}

int32_t RoundWidth(int32_t width, bool narrow, bool coarse, int32_t model)
{
    const int32_t step = coarse ? 128 : 64;
    const int32_t limit = IsNarrowModel(narrow, model) ? 1280 : 2560;
    const int32_t w = std::min(std::max(width, step), limit);
    return w / step * step;
}

int32_t MinHeightOf(bool coarse, int32_t model)
{
    switch (model) {
    case 7:
    case 8: return coarse ? 32 : 24;
    case 9:
    case 10: return 96;
    case 11: return 80;
    case 12: return 64;
    case 13: return 48;
    case 15: return 32;
    default: return coarse ? 16 : 8;
    }
}

int32_t RoundHeight(int32_t height, bool narrow, bool coarse, int32_t model)
{
    const int32_t limit = IsNarrowModel(narrow, model) ? 960 : 1920;
    const int32_t h = std::min(std::max(height, MinHeightOf(coarse, model)), limit);
    const int32_t step = coarse ? 16 : 8;
    return h / step * step;
}

static int32_t MinRateOf(bool piv, bool halfRate)
{
    return piv ? (halfRate ? 50 : 100) : (halfRate ? 25 : 50);
}

int32_t RoundModelFrameRate(int32_t rate, bool piv, bool halfRate, int32_t model)
{
    if (piv && rate >= 100)
        rate = rate / 20 * 20;
    else if (!piv && rate >= 50)
        rate = rate / 10 * 10;
    rate = std::max(rate, MinRateOf(piv, halfRate));
    int32_t most = 200000;
    switch (model) {
    case 1:
    case 3: most = 1300000; break;
    case 4: most = 1080000; break;
    case 5: most = 900000; break;
    case 6:
    case 14: most = 650000; break;
    case 7:
    case 8: most = 640000; break;
    case 9:
    case 10: most = 220000; break;
    case 11:
    case 12: most = 210000; break;
    default: break;
    }
    return std::min(rate, most);
}

int32_t DataRateLimit(int32_t width, int32_t height, bool extMode, int32_t dataRate, int32_t bitDepth)
{
    if (width <= 0 || height <= 0 || bitDepth <= 0)
        return 0;
    const int64_t bytes = static_cast<int64_t>(width) * (height + (extMode ? 4 : 0)) * bitDepth / 8;
    return bytes > 0 ? static_cast<int32_t>(dataRate / bytes) : 0;
}

int32_t CalcRecParam::GetMinFrameRate() const
{
    return MinRateOf(PivMode, HalfRateMode);
}

int32_t CalcRecParam::GetMinHeight() const
{
    return MinHeightOf(CoarseStep, Model);
}

LineTiming LineTimingSimple(const CalcRecParam& r)
{
    const Common c = CommonTerms(r);
    const int64_t lineClocks = c.wp / 32 + (r.HorizontalFlag ? 2 : 0) + 2;
    const int64_t lineGroups = c.h4 + c.areaLines;
    LineTiming t;
    t.ColumnBlocks = Clamp32(c.wp / 32);
    t.LineClocks = Clamp32(lineClocks);
    t.LineGroups = Clamp32(lineGroups);
    t.FrameClocks = Clamp32(lineGroups * lineClocks + (c.wp >= 640 ? 116 : 36));
    t.LineNs = LineNsOf(lineClocks, c.clockMHz);
    return t;
}

LineTiming LineTimingMid(const CalcRecParam& r, bool dbl)
{
    const Common c = CommonTerms(r);
    const ModeTerms m = ModeTermsOf(r, dbl);
    const int64_t t = m.lineGroups * 4 >= 320 ? (dbl ? 6 : 3) : (dbl ? 4 : 2);
    const int64_t l = LineClocksWithDataRate(r, m, t, false, false);
    const int64_t e = r.ExtMode ? l : 2;
    const int64_t f = m.lineGroups;
    int64_t frame = 0;
    if (!r.ExtMode) {
        if (m.a >= 960)
            frame = (f + 1) * l + e + (dbl ? 60 : 30);
        else if (m.a >= 640)
            frame = f * l + e + (dbl ? 120 : 60) + t;
        else
            frame = f * l + e + (dbl ? 68 : 34);
    } else {
        frame = (f + 14) * l + e + (m.a >= 640 ? (dbl ? 136 : 68) : (dbl ? 88 : 44));
    }
    if (r.MinFrameRule) {
        const int64_t candidate = (f + (r.ExtMode ? 15 : 1)) * l + 212 + (r.Width >= 640 ? 24 : 0) + 1;
        frame = std::max(frame, candidate);
    }
    return ModeTiming(m, l, frame, c.clockMHz);
}

LineTiming LineTimingWide(const CalcRecParam& r, bool dbl)
{
    const Common c = CommonTerms(r);
    const ModeTerms m = ModeTermsOf(r, dbl);
    const bool tall = IsTallSensor(r.Model);
    const bool smallest = m.a == 320 && m.lineGroups * 4 == 8;
    const int64_t i = tall ? 68 : (c.wp >= 640 ? 58 : 34);
    const int64_t t = (smallest && !r.PivMode && !tall) ? (dbl ? 4 : 2) : (dbl ? 6 : 3);
    const int64_t l = LineClocksWithDataRate(r, m, t, r.PivMode, r.Sensitive);
    const int64_t e = r.ExtMode ? l : 2;
    const int64_t f = m.lineGroups;
    const int64_t g = tall && r.Sensitive ? 1 : 0;
    const int64_t s = tall && r.Sensitive ? 35 : 0;
    int64_t frame = 0;
    if (smallest || dbl) {
        if (!r.ExtMode) {
            if (tall)
                frame = (f + g + 1) * l + s + e + i + 10;
            else if (l >= (dbl ? 64 : 33))
                frame = (f + 1) * l + e + (dbl ? 60 : 30);
            else if (l >= (dbl ? 44 : 23))
                frame = f * l + e + (dbl ? 120 : 60) + t;
            else
                frame = f * l + e + (dbl ? 68 : 34);
        } else {
            if (tall)
                frame = (f + g + 14) * l + s + e + i + 10;
            else if (l >= (dbl ? 44 : 23))
                frame = (f + 14) * l + e + (dbl ? 136 : 68);
            else
                frame = (f + 14) * l + e + (dbl ? 88 : 44);
        }
    } else if (!r.ExtMode) {
        if (l >= 43)
            frame = (f + 1) * l + e + 30;
        else if (l >= 23)
            frame = f * l + e + t + 70;
        else
            frame = f * l + e + 44;
    } else {
        frame = (f + 14) * l + e + (l < 23 ? 54 : 78);
    }
    if (r.MinFrameRule) {
        const int64_t base =
            r.ReadoutMode <= 16 ? 212 : GetModelBlankingA(r.Model) + GetModelBlankingB(r.Model) + (tall ? 70 : 80);
        const int64_t candidate =
            (f + (r.ExtMode ? 15 : 1)) * l + base + (!tall && r.Width >= 640 ? 24 : 0) + 1;
        frame = std::max(frame, candidate);
    }
    return ModeTiming(m, l, frame, c.clockMHz);
}

int32_t MinLineClocksForDataRate(const CalcRecParam& r, bool piv, bool sensitive)
{
    const int64_t widthBits = static_cast<int64_t>(r.Width) * r.BitDepth;
    if (static_cast<__int128>(widthBits) * r.Height > 262144) {
        // A line wider than 65536 bits takes the whole budget.
        const int64_t perBlock = std::max<int64_t>(1, 65536 / widthBits);
        return static_cast<int32_t>(std::ceil(1792.0 / static_cast<double>(perBlock)));
    }
    CalcRecParam plain = r;
    plain.ExtMode = 0;
    plain.MinFrameRule = 0;
    plain.DataRate = 0;
    plain.PivMode = piv;
    plain.Sensitive = sensitive;
    const LineTiming t = r.ReadoutMode < 17 ? LineTimingMid(plain, r.DoubleLine) : LineTimingWide(plain, r.DoubleLine);
    return Clamp32(static_cast<int64_t>(t.LineClocks) + 1);
}

bool ComputeLineTiming(const CalcRecParam& r, LineTiming* out)
{
    if (out == nullptr)
        return false;
    if (r.ReadoutMode < 2)
        *out = LineTimingSimple(r);
    else if (r.ReadoutMode > 16)
        *out = LineTimingWide(r, r.DoubleLine);
    else
        *out = LineTimingMid(r, r.DoubleLine);
    return true;
}

int32_t MaxRateSimple(const CalcRecParam& r)
{
    if (r.Clock < kMinClock)
        return 0;
    return FloorToInt(1 / ((1.0 / r.Clock) * LineTimingSimple(r).FrameClocks));
}

int32_t MaxRateByMode(const CalcRecParam& r)
{
    if (r.Clock < kMinClock)
        return 0;
    CalcRecParam plain = r;
    plain.PivMode = 0;
    LineTiming t;
    ComputeLineTiming(plain, &t);
    if (t.FrameClocks <= 0)
        return 0;
    if (r.ReadoutMode < 7)
        return FloorToInt(0.9999 / ((1.0 / r.Clock) * t.FrameClocks));
    if (IsTallSensor(r.Model))
        return r.Clock / t.FrameClocks;
    return FloorToInt(1 / ((1.0 / r.Clock) * t.FrameClocks));
}

int32_t MaxRatePaired(const CalcRecParam& r, int32_t exposureNs)
{
    if (r.Clock < kMinClock)
        return 0;
    const PairedTerms p = PairedTermsOf(r);
    const bool tall = IsTallSensor(r.Model);
    const int64_t k = static_cast<int64_t>(r.Clock / 1000000) * exposureNs / 1000 + 5;
    const int64_t total = ((tall ? 46 : 80) + p.c + 2 * p.lines * p.lc + 5) * (r.DoubleLine ? 2 : 1) + k;
    return FloorToInt(2 / (static_cast<double>(total) / r.Clock));
}

int32_t CalcRecParam::GetRawMaxFrameRate() const
{
    if (!SizeIsRounded(*this) || Clock < kMinClock)
        return 0;
    int32_t result = PivMode ? MaxRatePaired(*this, GetMinExposureNoModel(*this)) : ModeMaxRate(*this);
    if (DataRate > 0 && Width > 0 && Height > 0 && BitDepth > 0)
        result = std::min(result, DataRateLimit(Width, Height, ExtMode, DataRate, BitDepth));
    return result;
}

int32_t CalcRecParam::GetMaxFrameRate() const
{
    const int32_t r = GetRawMaxFrameRate();
    return r == 0 ? 0 : RoundModelFrameRate(r, PivMode, HalfRateMode, Model);
}

int32_t CalcRecParam::GetMaxFrameRateForExposure() const
{
    if (!SizeIsRounded(*this) || Clock < kMinClock)
        return 0;
    int32_t result = 0;
    if (PivMode) {
        result = MaxRatePaired(*this, Exposure);
    } else {
        int32_t e = FloorToInt(1e9 / (static_cast<double>(Exposure) + 500));
        if (e >= 10000)
            e = FloorToInt(1e9 / (static_cast<double>(Exposure) + 100));
        result = std::min(e, ModeMaxRate(*this));
    }
    return RoundModelFrameRate(result, PivMode, HalfRateMode, Model);
}

int32_t CalcRecParam::GetReadoutTimeNs() const
{
    if (Clock < kMinClock)
        return 0;
    const PairedTerms p = PairedTermsOf(*this);
    const double clocks = static_cast<double>((p.lines * p.lc + p.c) * (DoubleLine ? 2 : 1)) - OffsetClocks;
    return FloorToInt(clocks * 1e9 / Clock + 0.5);
}

bool IsPairAllowed(const CalcRecParam& calculator, int32_t model, int32_t rate, const std::string& sizeText)
{
    int32_t width = 0;
    int32_t height = 0;
    camparam::ScanCount(sizeText, "%dx%d", {&width, &height});
    // The fastest setting of these models is offered whatever the model says.
    if ((model == 7 || model == 8) && rate == 909090 && width == 320 && height == 16)
        return true;
    CalcRecParam copy = calculator;
    copy.Rate = rate;
    copy.Width = width;
    copy.Height = height;
    copy.CoarseStep = 0;
    return copy.GetMaxFrameRate() >= rate &&
           RoundModelFrameRate(rate, copy.PivMode, copy.HalfRateMode, copy.Model) == rate;
}

CPzCalcFszParam::CPzCalcFszParam(const CameraDocQuery& doc)
{
    const SarnV5DocQuery* v5 = doc.AsSarnV5();
    const Pz1DocQuery* pz = doc.AsPz1();
    const Bz8DocQuery* bz8 = doc.AsBz8();
    ReadoutMode = v5 != nullptr ? v5->GetCapabilityValue(kReadoutModeKey) : -1;
    if (pz != nullptr && pz->IsReadoutAreaValid()) {
        const std::string area = doc.GetReadoutAreaText();
        HorizontalFlag = area == "HORIZONTAL" || area == "ALL";
        AllFlag = area == "ALL";
    }
    NarrowFlag = doc.IsWindowModeOn() != 0;
    CoarseStep = v5 != nullptr && v5->IsCustomSizeActive();
    PivMode = IsFrameStraddlingResolved(doc);
    HalfRateMode = doc.IsHalfRateMode();
    Exposure = 1;
    OffsetClocks = bz8 != nullptr ? bz8->GetOffsetClocks() : 0;
    Clock = v5 != nullptr ? v5->GetSensorClock() : 0;
    Model = TypeTextToModelNumber(v5 != nullptr ? v5->GetDevTypeText() : doc.GetDevType(),
                                  pz != nullptr ? pz->VariantValue() : 0);
    DoubleLine = IsDoubleLineModel(Model);
    ExtMode = IsBz8StandardSync(doc);
    TrigSyncMode = IsTriggerResetResolved(doc);
    DataRate = doc.GetSBKorModeText() == "ON" ? CStringToLong(doc.GetSBKorDataRateText()) : 0;
    BitDepth = CStringToLong(doc.GetRecBitDepthText());
    Sensitive = doc.GetSensitivityMode() == "SENSITIVE";
}

CPzCalcFszParam::CPzCalcFszParam(const CameraDocQuery& doc, const CRoundFszPrm& request) : CPzCalcFszParam(doc)
{
    ApplyPivFlag(request.m_straddling);
    if (request.m_extCtrlOverride == 0 || request.m_extCtrlOverride == 1)
        ExtMode = static_cast<int16_t>(request.m_extCtrlOverride);
    if (request.m_trigSyncOverride == 0 || request.m_trigSyncOverride == 1)
        TrigSyncMode = static_cast<int16_t>(request.m_trigSyncOverride);
    if (request.m_overrideBitDepth != -1)
        BitDepth = request.m_overrideBitDepth;
}

void CPzCalcFszParam::ApplyPivFlag(int32_t flag)
{
    if (flag == 0 || flag == 1)
        PivMode = static_cast<int16_t>(flag);
    if (PivMode) {
        ExtMode = 0;
        MinFrameRule = 0;
    }
}

#include "libs/tone/ToneContext.h"

#include "formats/Bitmap.h"
#include "libs/tone/HistogramCounts.h"
#include "libs/tone/ToneProfile.h"
#include "common/Truncate.h"
#include "libs/tone/WhiteBalance.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tone {

namespace {

constexpr int maxImageSide = 65535;

bool InRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

bool ValidSize(int width, int height)
{
    return width > 0 && height > 0 && width <= maxImageSide && height <= maxImageSide;
}

// A top-down bitmap seen in DIB row order.
ConstDibRows RowsOf(const Bitmap& b)
{
    return {b.row(b.height() - 1), -static_cast<ptrdiff_t>(b.stride())};
}

DibRows RowsOf(Bitmap& b)
{
    return {b.row(b.height() - 1), -static_cast<ptrdiff_t>(b.stride())};
}

} // namespace

ToneContext::ToneContext(int width, int height) : width_(width), height_(height), curve_(1.0f, 0, 255)
{
    if (!ValidSize(width, height))
        throw std::invalid_argument("tone handle size out of range");
    SetEnhance(0);
    SetGamma(0);
    SetLUT(0, 255, 1.0);
}

ToneContext::~ToneContext() = default;

int ToneContext::Width() const
{
    std::lock_guard lock(mutex_);
    return width_;
}

int ToneContext::Height() const
{
    std::lock_guard lock(mutex_);
    return height_;
}

int32_t ToneContext::SetBitmapSize(int width, int height)
{
    if (!ValidSize(width, height))
        return OutOfRange;
    std::lock_guard lock(mutex_);
    width_ = width;
    height_ = height;
    return Ok;
}

TonePipeline ToneContext::Pipeline() const
{
    return TonePipeline(params_, curve_.Table(), curve_.InputMin(), curve_.LastIndex());
}

void ToneContext::Converted(Bitmap* src, Bitmap* dst, ConstDibRows result, int width, int height)
{
    ToneDialogLink* dialog = Dialog();
    if (dialog == nullptr)
        return;
    std::shared_ptr<HistogramCounts> counts;
    if (dialog->IsWindowOpen()) {
        counts = std::make_shared<HistogramCounts>();
        counts->Count(result, width, height, CurrentToneSettings().histHigh);
    }
    dialog->FrameConverted(src, dst, std::move(counts));
}

void ToneContext::KeepLuminancePlane(ConstDibRows src, int width, int height)
{
    // The buffer is kept from picture to picture.
    std::lock_guard lock(mutex_);
    plane_.width = width;
    plane_.height = height;
    plane_.samples.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = src.row(height - 1 - y);
        uint16_t* out = plane_.samples.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x)
            out[x] = row[3 * x + 1];
    }
}

ToneContext::LuminancePlane ToneContext::GetLuminancePlane() const
{
    std::lock_guard lock(mutex_);
    return plane_;
}

int32_t ToneContext::ConvertPtr(const uint8_t* src, uint8_t* dst)
{
    if (src == nullptr || dst == nullptr)
        return Failed;
    std::unique_lock lock(mutex_);
    const TonePipeline pipeline = Pipeline();
    const int width = width_;
    const int height = height_;
    lock.unlock();
    KeepLuminancePlane(BottomUpRows(src, width), width, height);
    pipeline.Convert(BottomUpRows(src, width), BottomUpRows(dst, width), width, height);
    ConstDibRows result = BottomUpRows(static_cast<const uint8_t*>(dst), width);
    Converted(nullptr, nullptr, result, width, height);
    return Ok;
}

bool ToneContext::Fits(const Bitmap& b) const
{
    return !b.isNull() && b.bitCount() == 24 && b.width() == width_ && b.height() == height_;
}

int32_t ToneContext::Convert(Bitmap& src, Bitmap& dst)
{
    std::unique_lock lock(mutex_);
    if (!Fits(src))
        return SourceUnreadable;
    if (!Fits(dst))
        return DestinationNotWritten;
    const TonePipeline pipeline = Pipeline();
    lock.unlock();
    KeepLuminancePlane(RowsOf(static_cast<const Bitmap&>(src)), src.width(), src.height());
    pipeline.Convert(RowsOf(static_cast<const Bitmap&>(src)), RowsOf(dst), dst.width(), dst.height());
    Converted(&src, &dst, RowsOf(static_cast<const Bitmap&>(dst)), dst.width(), dst.height());
    return Ok;
}

int32_t ToneContext::ConvertBands(Bitmap& src, Bitmap& dst, int32_t bands, const BandRunner& run)
{
    std::unique_lock lock(mutex_);
    if (!Fits(src))
        return SourceUnreadable;
    if (!Fits(dst))
        return DestinationNotWritten;
    const TonePipeline pipeline = Pipeline();
    lock.unlock();
    const int width = dst.width();
    const int height = dst.height();
    const bool independent = !pipeline.EnhancementActive();
    // Enhanced bands read their neighbours' source rows: in place, one band
    // converts the picture in order.
    const int32_t count = independent || &src != &dst ? std::clamp(bands, 1, height) : 1;
    const ConstDibRows from = RowsOf(static_cast<const Bitmap&>(src));
    const DibRows to = RowsOf(dst);
    KeepLuminancePlane(from, width, height);
    run(count,
        [&](int32_t i) {
            // Top-down rows first .. end - 1 are DIB rows height - end .. height - first - 1.
            const auto first = static_cast<int>(static_cast<int64_t>(height) * i / count);
            const auto end = static_cast<int>(static_cast<int64_t>(height) * (i + 1) / count);
            pipeline.ConvertRows(from, to, width, height, height - end, height - first);
        },
        independent);
    // Converted in place, the source is gone: the dialog keeps converting
    // from the pictures it was given.
    const bool inPlace = &src == &dst;
    Converted(inPlace ? nullptr : &src, inPlace ? nullptr : &dst, RowsOf(static_cast<const Bitmap&>(dst)), width,
              height);
    return Ok;
}

int32_t ToneContext::ConvertStrip(Bitmap& src, Bitmap& dst)
{
    std::unique_lock lock(mutex_);
    const auto fitsStrip = [&](const Bitmap& b) {
        return !b.isNull() && b.bitCount() == 24 && b.width() == width_ && b.height() <= height_;
    };
    if (!fitsStrip(src))
        return SourceUnreadable;
    if (!fitsStrip(dst) || dst.height() != src.height())
        return DestinationNotWritten;
    // A dialog converts from the pictures it was handed last: it is handed
    // whole ones.
    if (dialog_)
        return Failed;
    const TonePipeline pipeline = Pipeline();
    lock.unlock();
    if (pipeline.EnhancementActive())
        return OutOfRange;
    const int rows = src.height();
    pipeline.ConvertRows(RowsOf(static_cast<const Bitmap&>(src)), RowsOf(dst), src.width(), rows, 0, rows);
    return Ok;
}

int32_t ToneContext::SetGain(int gain)
{
    int step = 0;
    switch (gain) {
    case 0: step = 1; break;
    case 6: step = 2; break;
    case 12: step = 3; break;
    default: return OutOfRange;
    }
    std::lock_guard lock(mutex_);
    curve_.SetGainStep(step);
    return Ok;
}

int32_t ToneContext::GainStep() const
{
    std::lock_guard lock(mutex_);
    return curve_.GainStep();
}

int32_t ToneContext::SetRGBGain(double red, double green, double blue)
{
    if (!InRange(red, 0, 255) || !InRange(green, 0, 255) || !InRange(blue, 0, 255))
        return OutOfRange;
    std::lock_guard lock(mutex_);
    params_.redGain = red;
    params_.greenGain = green;
    params_.blueGain = blue;
    return Ok;
}

void ToneContext::GetRGBGain(double& red, double& green, double& blue) const
{
    std::lock_guard lock(mutex_);
    red = params_.redGain;
    green = params_.greenGain;
    blue = params_.blueGain;
}

int32_t ToneContext::SetEnhance(int level)
{
    if (level != 0 && level != 2 && level != 4 && level != 6)
        return OutOfRange;
    std::lock_guard lock(mutex_);
    params_.enhanceIndex = static_cast<int16_t>(level / 2);
    EnhanceColumn(params_.enhanceIndex, params_.enhance);
    return Ok;
}

int32_t ToneContext::GetEnhance(int16_t& level) const
{
    std::lock_guard lock(mutex_);
    if (params_.enhanceIndex < 0 || params_.enhanceIndex > 3) {
        level = -1;
        return OutOfRange;
    }
    level = static_cast<int16_t>(params_.enhanceIndex * 2);
    return Ok;
}

int32_t ToneContext::SetGamma(int gamma)
{
    if (gamma != 0 && gamma != 2 && gamma != 4)
        return OutOfRange;
    std::lock_guard lock(mutex_);
    curve_.SelectCurve(gamma / 2 + 1);
    return Ok;
}

void ToneContext::ApplyLevels(const LutLevels& levels)
{
    curve_.SetLevels(levels.coefficient, levels.lower, levels.upper);
    curve_.Build();
}

int32_t ToneContext::SetLUT(int lower, int upper, double coefficient)
{
    // The ramp's table has 1024 entries; a level past it is refused.
    if (lower < 0 || lower > RawGamma2::maxLevel || upper < 0 || upper > RawGamma2::maxLevel)
        return OutOfRange;
    std::lock_guard lock(mutex_);
    ApplyLevels({static_cast<uint16_t>(lower), static_cast<uint16_t>(upper), static_cast<float>(coefficient)});
    return Ok;
}

LutLevels ToneContext::GetLUT() const
{
    std::lock_guard lock(mutex_);
    return {curve_.LowerLevel(), curve_.UpperLevel(), curve_.Coefficient()};
}

int32_t ToneContext::SetBrightCont(double brightness, double contrast)
{
    if (!InRange(brightness, -1, 1) || !InRange(contrast, 0, 255))
        return OutOfRange;
    std::lock_guard lock(mutex_);
    params_.brightOffset = TruncTo<int16_t>(brightness * 255);
    params_.contrast = contrast;
    return Ok;
}

void ToneContext::GetBrightCont(double& brightness, double& contrast) const
{
    std::lock_guard lock(mutex_);
    brightness = params_.brightOffset / 255.0;
    contrast = params_.contrast;
}

int16_t ToneContext::BrightOffset() const
{
    std::lock_guard lock(mutex_);
    return params_.brightOffset;
}

void ToneContext::SetBrightOffsetCont(int16_t offset, double contrast)
{
    std::lock_guard lock(mutex_);
    params_.brightOffset = offset;
    params_.contrast = contrast;
}

int32_t ToneContext::SetChroma(double chroma, double hue)
{
    if (!InRange(chroma, 0, 255))
        return OutOfRange;
    std::lock_guard lock(mutex_);
    params_.byGain = chroma;
    params_.chromaGain = chroma;
    params_.hue = hue;
    return Ok;
}

void ToneContext::GetChroma(double& chroma, double& hue) const
{
    std::lock_guard lock(mutex_);
    chroma = params_.chromaGain;
    hue = params_.hue;
}

int32_t ToneContext::SetFrameWB(const Bitmap& src)
{
    std::unique_lock lock(mutex_);
    if (!Fits(src))
        return SourceUnreadable;
    lock.unlock();
    const WhiteBalanceGains gains = FrameWhiteBalance(RowsOf(src), src.width(), src.height());
    lock.lock();
    params_.redGain = gains.red;
    params_.greenGain = gains.green;
    params_.blueGain = gains.blue;
    return Ok;
}

int32_t ToneContext::SetAreaWB(const Bitmap& src, int left, int bottomRow, int width, int height)
{
    std::unique_lock lock(mutex_);
    if (!Fits(src))
        return SourceUnreadable;
    lock.unlock();
    const WhiteBalanceGains gains =
        AreaWhiteBalance(RowsOf(src), src.width(), src.height(), left, bottomRow, width, height);
    lock.lock();
    params_.redGain = gains.red;
    params_.greenGain = gains.green;
    params_.blueGain = gains.blue;
    return Ok;
}

ToneState ToneContext::ResetState(const ToneSettings& s)
{
    ToneState state;
    state.params.redGain = s.red.base;
    state.params.greenGain = s.green.base;
    state.params.blueGain = s.blue.base;
    state.params.brightOffset = TruncTo<int16_t>(s.bright.base * 255);
    state.params.contrast = s.contrast.base;
    state.params.byGain = s.chroma.base;
    state.params.chromaGain = s.chroma.base;
    state.params.hue = std::trunc(s.hue.base);
    return state;
}

int32_t ToneContext::Reset(const ToneSettings& s)
{
    // Each value goes through its setter, so a base outside the setter's
    // range leaves that value as it was.
    SetRGBGain(s.red.base, s.green.base, s.blue.base);
    SetEnhance(0);
    SetLUT(0, 255, 1.0);
    SetBrightCont(s.bright.base, s.contrast.base);
    SetChroma(s.chroma.base, std::trunc(s.hue.base));
    if (ToneDialogLink* dialog = Dialog())
        dialog->ParametersReplaced(true);
    return Ok;
}

bool ToneContext::IsInitParam() const
{
    std::lock_guard lock(mutex_);
    return IsNeutral(params_, {curve_.LowerLevel(), curve_.UpperLevel(), curve_.Coefficient()});
}

int32_t ToneContext::ReadProfile(const std::string& path)
{
    {
        std::lock_guard lock(mutex_);
        ToneParams params = params_;
        LutLevels levels;
        const ProfileResult result = ReadToneProfile(path, params, levels);
        if (result != ProfileResult::Ok)
            return static_cast<int32_t>(result);
        params_ = params;
        ApplyLevels(levels);
        profilePath_ = path;
    }
    if (ToneDialogLink* dialog = Dialog())
        dialog->ParametersReplaced(false);
    return Ok;
}

int32_t ToneContext::WriteProfile(const std::string& path)
{
    const ToneState state = State();
    if (!WriteToneProfile(path, state.params, state.levels))
        return Failed;
    std::lock_guard lock(mutex_);
    profilePath_ = path;
    return Ok;
}

std::string ToneContext::ProfilePath() const
{
    std::lock_guard lock(mutex_);
    return profilePath_;
}

ToneState ToneContext::State() const
{
    std::lock_guard lock(mutex_);
    return {params_, {curve_.LowerLevel(), curve_.UpperLevel(), curve_.Coefficient()}, curve_.CurveType()};
}

void ToneContext::Restore(const ToneState& state)
{
    std::lock_guard lock(mutex_);
    params_ = state.params;
    ApplyLevels(state.levels);
    curve_.SetCurveType(state.curveKind);
}

void ToneContext::SetCurveKind(int32_t kind)
{
    std::lock_guard lock(mutex_);
    curve_.SetCurveType(kind);
}

void ToneContext::SetDialog(std::unique_ptr<ToneDialogLink> dialog)
{
    std::lock_guard lock(mutex_);
    dialog_ = std::move(dialog);
}

ToneDialogLink* ToneContext::Dialog() const
{
    std::lock_guard lock(mutex_);
    return dialog_.get();
}

} // namespace tone

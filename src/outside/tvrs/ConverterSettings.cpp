#include "outside/tvrs/ConverterObject.h"

#include <algorithm>
#include <utility>
#include <cstring>

// The image-quality members: the ones that shape the delivered image live in
// the renderer's settings, the "adjust" members compute plain values from
// the selected frame (the first frame before any is selected).

namespace tvrs {

using com::DISPATCH_METHOD;
using com::DISPATCH_PROPERTYGET;
using com::DISPATCH_PROPERTYPUT;
using com::Variant;

namespace {

using Key = std::pair<com::DISPID, com::DispatchFlags>;

void SetRef(Variant& slot, Variant value)
{
    if (Variant* target = slot.RefTarget())
        *target = std::move(value);
}

// 12-bit samples of a stored frame: one channel, or B, G, R.
struct Samples {
    std::vector<uint16_t> values;
    int channels = 1;
};

Samples ToSamples(std::span<const std::byte> frame, PixelFormat format)
{
    Samples s;
    const auto* p = reinterpret_cast<const uint8_t*>(frame.data());
    switch (format) {
    case PixelFormat::Mono8:
        for (std::byte b : frame)
            s.values.push_back(static_cast<uint16_t>(static_cast<uint8_t>(b) << 4));
        break;
    case PixelFormat::Mono16:
        for (size_t i = 0; i + 1 < frame.size(); i += 2)
            s.values.push_back(static_cast<uint16_t>((p[i] | (p[i + 1] << 8)) >> 4));
        break;
    case PixelFormat::Bgr24:
        s.channels = 3;
        for (std::byte b : frame)
            s.values.push_back(static_cast<uint16_t>(static_cast<uint8_t>(b) << 4));
        break;
    }
    return s;
}

} // namespace

void ConverterObject::AddSettingHandlers(std::map<Key, Handler>& h)
{
    // One get and one put per rendering setting of 16-bit width.
    const auto i2 = [&](com::DISPID dispid, int16_t RenderSettings::*field) {
        h[{dispid, DISPATCH_PROPERTYGET}] = [this, field](Args, Variant& r) { r = Variant(settings_.*field); };
        h[{dispid, DISPATCH_PROPERTYPUT}] = [this, field](Args a, Variant&) {
            settings_.*field = a[0].I2();
            ApplySettings();
        };
    };
    i2(30, &RenderSettings::gain);
    i2(31, &RenderSettings::gamma);
    i2(34, &RenderSettings::chroma);
    i2(70, &RenderSettings::chromaGainNum);
    i2(71, &RenderSettings::chromaGainDenom);
    i2(74, &RenderSettings::contrast);
    i2(75, &RenderSettings::brightness);
    i2(170, &RenderSettings::luminanceEncoding);
    i2(174, &RenderSettings::customMin);
    i2(175, &RenderSettings::customMax);
    i2(176, &RenderSettings::customGamma);
    h[{93, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) { r = Variant(settings_.angle); };
    h[{93, DISPATCH_PROPERTYPUT}] = [this](Args a, Variant&) {
        const int16_t angle = a[0].I2();
        if (angle != 0 && angle != 90 && angle != 180 && angle != 270)
            throw ConverterError(ErrorKind::Dispatch, kErrNotSupported, 0, "rotation " + std::to_string(angle));
        settings_.angle = angle;
        ApplySettings();
    };
    const auto r8 = [&](com::DISPID dispid, double RenderSettings::*field) {
        h[{dispid, DISPATCH_PROPERTYGET}] = [this, field](Args, Variant& r) { r = Variant(settings_.*field); };
        h[{dispid, DISPATCH_PROPERTYPUT}] = [this, field](Args a, Variant&) {
            settings_.*field = a[0].R8();
            ApplySettings();
        };
    };
    r8(83, &RenderSettings::wbRGain);
    r8(84, &RenderSettings::wbBGain);
    // The automatic balance (mode 5) has gains of its own; the custom gains
    // of the other modes stay beneath it and come back when it is left.
    h[{33, DISPATCH_PROPERTYPUT}] = [this](Args a, Variant&) {
        const int16_t mode = a[0].I2();
        const bool wasAuto = StoredValue(33, com::VT_I2).I2() == 5;
        values_[33] = a[0];
        if (wasAuto == (mode == 5))
            return;
        std::swap(settings_.wbRGain, gainsBeneath_.r);
        std::swap(settings_.wbBGain, gainsBeneath_.b);
        for (const com::DISPID id : {103, 104, 105}) {
            auto shown = values_.extract(id);
            auto kept = gainsBeneath_.three.extract(id);
            if (kept)
                values_.insert(std::move(kept));
            if (shown)
                gainsBeneath_.three.insert(std::move(shown));
        }
        ApplySettings();
    };
    // Binning (the program's cut-out windows halve the image with it).
    h[{216, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) { r = Variant(settings_.binning); };
    h[{216, DISPATCH_PROPERTYPUT}] = [this](Args a, Variant&) {
        settings_.binning = a[0].I4();
        ApplySettings();
    };
    h[{79, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        settings_.cutout = {a[0].I2(), a[1].I2(), a[2].I2(), a[3].I2()};
        ApplySettings();
    };
    h[{80, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        CutoutRect c = settings_.cutout;
        if (c.right < c.left && reader_.IsOpen())
            c = {0, 0, static_cast<int16_t>(Rec().header.width - 1), static_cast<int16_t>(Rec().header.height - 1)};
        SetRef(a[0], Variant(c.left));
        SetRef(a[1], Variant(c.top));
        SetRef(a[2], Variant(c.right));
        SetRef(a[3], Variant(c.bottom));
    };
    h[{56, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        awbX_ = a[0].I2();
        awbY_ = a[1].I2();
    };
    h[{57, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        SetRef(a[0], Variant(awbX_));
        SetRef(a[1], Variant(awbY_));
    };
    h[{85, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        awbW_ = a[0].I2();
        awbH_ = a[1].I2();
    };
    h[{86, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        SetRef(a[0], Variant(awbW_));
        SetRef(a[1], Variant(awbH_));
    };
    h[{206, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        const std::span<std::byte> out = a[1].Blob();
        const Variant* count = a[0].RefTarget();
        const int32_t capacity = count ? count->I4() : 0;
        const size_t n = std::min({static_cast<size_t>(std::max(capacity, 0)), kLutEntries, out.size() / 2});
        const Lut& lut = renderer_.EffectiveLut();
        std::memcpy(out.data(), lut.data(), n * 2);
        SetRef(a[0], Variant(static_cast<int32_t>(n)));
    };
    h[{207, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        const std::span<std::byte> in = a[1].Blob();
        if (a[0].I4() != static_cast<int32_t>(kLutEntries) || in.size() < kLutEntries * 2)
            throw ConverterError(ErrorKind::Dispatch, kErrNotSupported, 0, "the table must have 4096 entries");
        std::memcpy(settings_.table.data(), in.data(), kLutEntries * 2);
        for (uint16_t& v : settings_.table)
            v = std::min<uint16_t>(v, 4095);
        settings_.luminanceEncoding = 3;
        ApplySettings();
    };

    h[{63, DISPATCH_METHOD}] = [this](Args, Variant& r) {
        RequireOpen();
        const Samples s = ToSamples(LoadFrame(SelectedIndex()), Rec().header.format);
        const auto [lo, hi] = std::minmax_element(s.values.begin(), s.values.end());
        const int range = std::max(1, *hi - *lo);
        // Stretch the used range over the whole scale.
        settings_.contrast = static_cast<int16_t>(std::clamp(4095 * 100 / range, 100, 6400));
        const double mid = (*lo + *hi) / 2.0;
        settings_.brightness =
            static_cast<int16_t>(std::clamp((2048.0 - (mid - 2048.0) * settings_.contrast / 100.0 - 2048.0) / 4.0,
                                            -1024.0, 1024.0));
        ApplySettings();
        r = Variant(int32_t{1});
    };
    h[{67, DISPATCH_METHOD}] = [this](Args, Variant& r) {
        settings_.chroma = 100;
        values_[72] = Variant(int16_t{0});
        ApplySettings();
        r = Variant(int32_t{1});
    };
    h[{89, DISPATCH_METHOD}] = [this](Args, Variant&) {
        RequireOpen();
        const Header& hd = Rec().header;
        if (hd.format != PixelFormat::Bgr24) {
            settings_.wbRGain = settings_.wbBGain = 1.0;
            ApplySettings();
            return;
        }
        // Grey world over the sample area (the whole image when none is set).
        const Samples s = ToSamples(LoadFrame(SelectedIndex()), hd.format);
        const int32_t x0 = std::clamp<int32_t>(awbX_, 0, static_cast<int32_t>(hd.width) - 1);
        const int32_t y0 = std::clamp<int32_t>(awbY_, 0, static_cast<int32_t>(hd.height) - 1);
        const int32_t w = awbW_ > 0 ? std::min<int32_t>(awbW_, static_cast<int32_t>(hd.width) - x0)
                                    : static_cast<int32_t>(hd.width) - x0;
        const int32_t ht = awbH_ > 0 ? std::min<int32_t>(awbH_, static_cast<int32_t>(hd.height) - y0)
                                     : static_cast<int32_t>(hd.height) - y0;
        double sum[3] = {0, 0, 0};
        for (int32_t y = y0; y < y0 + ht; ++y)
            for (int32_t x = x0; x < x0 + w; ++x)
                for (int c = 0; c < 3; ++c)
                    sum[c] += s.values[(static_cast<size_t>(y) * hd.width + x) * 3 + c];
        settings_.wbBGain = sum[0] > 0 ? std::clamp(sum[1] / sum[0], 0.0, 8.0) : 1.0;
        settings_.wbRGain = sum[2] > 0 ? std::clamp(sum[1] / sum[2], 0.0, 8.0) : 1.0;
        values_[103] = Variant(settings_.wbRGain);
        values_[104] = Variant(1.0);
        values_[105] = Variant(settings_.wbBGain);
        ApplySettings();
    };
    h[{112, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        RequireOpen();
        const Samples s = ToSamples(LoadFrame(SelectedIndex()), Rec().header.format);
        const int16_t level = static_cast<int16_t>(*std::min_element(s.values.begin(), s.values.end()));
        values_[111] = Variant(level);
        SetRef(a[0], Variant(static_cast<int32_t>(level)));
    };
    h[{173, DISPATCH_METHOD}] = [this](Args, Variant& r) {
        RequireOpen();
        const Samples s = ToSamples(LoadFrame(SelectedIndex()), Rec().header.format);
        const auto [lo, hi] = std::minmax_element(s.values.begin(), s.values.end());
        const bool changed = settings_.customMin != *lo || settings_.customMax != *hi || settings_.customGamma != 100;
        settings_.customMin = static_cast<int16_t>(*lo);
        settings_.customMax = static_cast<int16_t>(std::max<int>(*hi, *lo + 1));
        settings_.customGamma = 100;
        ApplySettings();
        r = Variant(int32_t{changed ? 1 : 0});
    };
}

} // namespace tvrs

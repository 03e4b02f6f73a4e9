#include "app/ExposureColorParam.h"

#include "app/SettingsValues.h"
#include "formats/Bitmap.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

constexpr const char* kSection = "EXPOSURE_COLOR";

constexpr win::COLORREF kDefaultColours[16] = {
    0x000000, 0x393C39, 0x4A4808, 0x7B7920, 0x830808, 0xB43839, 0x730873, 0x8B248B,
    0x080883, 0x3938B4, 0x088508, 0x39B639, 0x08B2B4, 0x39E2E6, 0xCDCDCD, 0xFFFFFF,
};

// Elapsed milliseconds of a conversion, for the trace.
class TraceTimer {
public:
    explicit TraceTimer(const char* name) : name_(name), start_(std::chrono::steady_clock::now()) {}
    ~TraceTimer()
    {
        if (!IsDebugTraceEnabled(0))
            return;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
        DebugTraceFormat(0, "CExposureColorParam::%s(%d)\n", name_, static_cast<int>(ms.count()));
    }

private:
    const char* name_;
    std::chrono::steady_clock::time_point start_;
};

// Each entry holds the three bytes a pixel stores, so a pixel is written
// with one 3-byte copy.
void FalseColour24(Bitmap& bitmap, const std::array<uint32_t, 256>& lut)
{
    const int32_t width = bitmap.width();
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        uint8_t* p = bitmap.row(y);
        for (int32_t x = 0; x < width; ++x, p += 3) {
            const uint32_t value = lut[PixelBrightness(p[2], p[1], p[0])];
            std::memcpy(p, &value, 3);
        }
    }
}

void MarkOverExposure24(Bitmap& bitmap, uint32_t threshold)
{
    const int32_t width = bitmap.width();
    for (int32_t y = 0; y < bitmap.height(); ++y) {
        uint8_t* p = bitmap.row(y);
        for (int32_t x = 0; x < width; ++x, p += 3) {
            if (PixelBrightness(p[2], p[1], p[0]) >= threshold) {
                p[0] = 0;
                p[1] = 0;
                p[2] = 255;
            }
        }
    }
}

} // namespace

CExposureColorParam::CExposureColorParam()
{
    for (uint32_t i = 0; i < 16; ++i) {
        bounds_.push_back(i * 16 + 15);
        colours_.push_back(kDefaultColours[i]);
    }
}

bool CExposureColorParam::ReadIniFile(const std::string& path)
{
    iniPath_ = path;
    ReadIni();
    return true;
}

bool CExposureColorParam::ReadIni()
{
    const char* file = iniPath_.c_str();
    const int32_t count = win::GetPrivateProfileInt(kSection, "TABLE", static_cast<int32_t>(bandCount_), file);
    brightnessPartition_ = static_cast<uint32_t>(
        win::GetPrivateProfileInt(kSection, "BRIGHTNESS_PARTITION", static_cast<int32_t>(brightnessPartition_), file));
    bool complete = true;
    std::vector<win::COLORREF> colours;
    for (int32_t n = 1; n <= count; ++n) {
        const std::string text = win::GetProfileText(kSection, win::FormatString("ExPosureColor%d", n), {}, iniPath_, 4096);
        win::COLORREF colour = 0;
        // A text that reads as no number cannot give a colour: the set is
        // taken as incomplete, like a missing one.
        if (text.empty() || !ParseColorText(text, colour))
            complete = false;
        else
            colours.push_back(colour);
    }
    std::vector<uint32_t> bounds;
    for (int32_t n = 1; n <= count; ++n) {
        const int32_t bound = win::GetPrivateProfileInt(kSection, win::FormatString("ExPosurePitch%d", n).c_str(), -1, file);
        if (bound == -1)
            complete = false;
        else
            bounds.push_back(static_cast<uint32_t>(bound));
    }
    if (!bounds.empty() && bounds.back() == 255 && complete && count >= 0 &&
        static_cast<size_t>(count) == bounds.size() && static_cast<size_t>(count) == colours.size()) {
        bandCount_ = static_cast<uint32_t>(count);
        bounds_ = std::move(bounds);
        colours_ = std::move(colours);
    }
    MakeTable();
    return true;
}

bool CExposureColorParam::MakeTable()
{
    table_.clear();
    std::vector<win::COLORREF> list;
    int64_t previous = 0;
    for (size_t i = 0; i < bounds_.size() && i < colours_.size(); ++i) {
        if (i == 0)
            list.push_back(colours_[i]);
        // More entries than a table holds can never make one.
        for (int64_t n = static_cast<int64_t>(bounds_[i]) - previous; n > 0 && list.size() <= 256; --n)
            list.push_back(colours_[i]);
        previous = bounds_[i];
    }
    if (list.size() != 256)
        return false;
    table_ = std::move(list);
    for (size_t i = 0; i < 256; ++i) {
        const win::COLORREF c = table_[i];
        const uint8_t bytes[4] = {static_cast<uint8_t>((c >> 16) & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
                                  static_cast<uint8_t>(c & 0xFF), 0};
        std::memcpy(&pixelTable_[i], bytes, 4);
    }
    return true;
}

bool CExposureColorParam::GetBand(uint32_t band, uint32_t& low, uint32_t& high, win::COLORREF& colour) const
{
    if (bounds_.empty())
        return false;
    const size_t last = std::min<size_t>(band, bounds_.size());
    low = last == 0 ? 0 : bounds_[last - 1] + 1;
    high = band < bounds_.size() ? bounds_[band] : bounds_.back();
    if (band >= bandCount_ || low >= high)
        return false;
    if (low < table_.size())
        colour = table_[low];
    return true;
}

Bitmap CopyTo24Bit(const Bitmap& source)
{
    if (source.isNull())
        return {};
    Bitmap out;
    if (!out.allocate(source.width(), source.height(), 24))
        return {};
    const std::vector<uint32_t>& palette = source.palette();
    for (int32_t y = 0; y < source.height(); ++y) {
        const uint8_t* s = source.row(y);
        uint8_t* d = out.row(y);
        switch (source.bitCount()) {
        case 24: std::memcpy(d, s, static_cast<size_t>(source.width()) * 3); break;
        case 32:
            for (int32_t x = 0; x < source.width(); ++x, s += 4, d += 3)
                std::memcpy(d, s, 3);
            break;
        default:
            for (int32_t x = 0; x < source.width(); ++x, d += 3) {
                // An index beyond the colour table reads as a grey level.
                const uint32_t c = s[x] < palette.size() ? palette[s[x]] : s[x] * 0x010101u;
                d[0] = static_cast<uint8_t>(c & 0xFF);
                d[1] = static_cast<uint8_t>((c >> 8) & 0xFF);
                d[2] = static_cast<uint8_t>((c >> 16) & 0xFF);
            }
            break;
        }
    }
    return out;
}

Bitmap CExposureColorParam::ConvertExposureColor(const Bitmap& source) const
{
    const TraceTimer timer("ConvertExposureColor");
    Bitmap copy = CopyTo24Bit(source);
    if (!copy.isNull() && table_.size() == 256)
        FalseColour24(copy, pixelTable_);
    return copy;
}

void CExposureColorParam::ConvertExposureColorFast(Bitmap& bitmap) const
{
    if (bitmap.bitCount() != 24) {
        bitmap = ConvertExposureColor(bitmap);
        return;
    }
    const TraceTimer timer("ConvertExposureColor_Fast");
    if (table_.size() == 256)
        FalseColour24(bitmap, pixelTable_);
}

Bitmap CExposureColorParam::ConvertOverExposure(const Bitmap& source, uint32_t threshold)
{
    const TraceTimer timer("ConvertOverExposure");
    Bitmap copy = CopyTo24Bit(source);
    if (!copy.isNull())
        MarkOverExposure24(copy, threshold);
    return copy;
}

void CExposureColorParam::ConvertOverExposureFast(Bitmap& bitmap, uint32_t threshold)
{
    if (bitmap.bitCount() != 24) {
        bitmap = ConvertOverExposure(bitmap, threshold);
        return;
    }
    const TraceTimer timer("ConvertOverExposure_Fast");
    MarkOverExposure24(bitmap, threshold);
}

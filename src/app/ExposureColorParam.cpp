#include "app/ExposureColorParam.h"

#include "app/SettingsValues.h"
#include "formats/Bitmap.h"
#include "formats/ParallelBands.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The brightness in 16-bit steps: each weight split into its high and low
// byte, (256 h + l) >> 16 equals (h + (l >> 8)) >> 8 exactly, and neither
// sum passes 65535 for byte values.
uint8_t Brightness16(uint16_t red, uint16_t green, uint16_t blue)
{
    const auto high = static_cast<uint16_t>(red * 76 + green * 150 + blue * 29);
    const auto low = static_cast<uint16_t>(red * 139 + green * 70 + blue * 47);
    return static_cast<uint8_t>(static_cast<uint16_t>(high + (low >> 8)) >> 8);
}

// Each table entry holds the bytes a pixel stores (blue, green, red) in its
// low three bytes; four pixels are twelve bytes, written as one 8-byte and
// one 4-byte store.
inline void WriteFourPixels(uint8_t* p, const std::array<uint32_t, 256>& lut, const uint8_t* brightness)
{
    static_assert(std::endian::native == std::endian::little, "table entries are stored as little-endian words");
    const uint32_t c0 = lut[brightness[0]], c1 = lut[brightness[1]];
    const uint32_t c2 = lut[brightness[2]], c3 = lut[brightness[3]];
    const uint64_t first = c0 | (static_cast<uint64_t>(c1) << 24) | (static_cast<uint64_t>(c2) << 48);
    const uint32_t last = (c2 >> 16) | (c3 << 8);
    std::memcpy(p, &first, 8);
    std::memcpy(p + 8, &last, 4);
}

void FalseColourPixels(uint8_t* p, int32_t count, const std::array<uint32_t, 256>& lut)
{
    for (int32_t i = 0; i < count; ++i, p += 3) {
        const uint32_t value = lut[Brightness16(p[2], p[1], p[0])];
        std::memcpy(p, &value, 3);
    }
}

void MarkOverExposurePixels(uint8_t* p, int32_t count, uint32_t threshold)
{
    for (int32_t i = 0; i < count; ++i, p += 3) {
        if (PixelBrightness(p[2], p[1], p[0]) >= threshold) {
            p[0] = 0;
            p[1] = 0;
            p[2] = 255;
        }
    }
}

#if defined(__x86_64__)
// For each channel, the bytes of the three 16-byte loads of sixteen pixels
// that hold it; -128 clears a byte.
alignas(16) constexpr int8_t kPick[3][3][16] = {
    {{0, 3, 6, 9, 12, 15, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128},
     {-128, -128, -128, -128, -128, -128, 2, 5, 8, 11, 14, -128, -128, -128, -128, -128},
     {-128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, 1, 4, 7, 10, 13}},
    {{1, 4, 7, 10, 13, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128},
     {-128, -128, -128, -128, -128, 0, 3, 6, 9, 12, 15, -128, -128, -128, -128, -128},
     {-128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, 2, 5, 8, 11, 14}},
    {{2, 5, 8, 11, 14, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128},
     {-128, -128, -128, -128, -128, 1, 4, 7, 10, 13, -128, -128, -128, -128, -128, -128},
     {-128, -128, -128, -128, -128, -128, -128, -128, -128, -128, 0, 3, 6, 9, 12, 15}},
};

__attribute__((target("ssse3"))) inline __m128i PickChannel(__m128i a, __m128i b, __m128i c, int channel)
{
    const __m128i* masks = reinterpret_cast<const __m128i*>(kPick[channel]);
    return _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(a, _mm_load_si128(masks)),
                                     _mm_shuffle_epi8(b, _mm_load_si128(masks + 1))),
                        _mm_shuffle_epi8(c, _mm_load_si128(masks + 2)));
}

__attribute__((target("ssse3"))) inline __m128i Brightness8x16(__m128i r, __m128i g, __m128i b)
{
    const __m128i high = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(r, _mm_set1_epi16(76)),
                                                     _mm_mullo_epi16(g, _mm_set1_epi16(150))),
                                       _mm_mullo_epi16(b, _mm_set1_epi16(29)));
    const __m128i low = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(r, _mm_set1_epi16(139)),
                                                    _mm_mullo_epi16(g, _mm_set1_epi16(70))),
                                      _mm_mullo_epi16(b, _mm_set1_epi16(47)));
    return _mm_srli_epi16(_mm_add_epi16(high, _mm_srli_epi16(low, 8)), 8);
}

// The brightness of sixteen pixels (48 bytes): the bytes sorted into blue,
// green and red vectors with byte shuffles, then the 16-bit sums above.
__attribute__((target("ssse3"))) inline __m128i Brightness16Pixels(const uint8_t* p)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
    const __m128i blue = PickChannel(a, b, c, 0);
    const __m128i green = PickChannel(a, b, c, 1);
    const __m128i red = PickChannel(a, b, c, 2);
    const __m128i lo = Brightness8x16(_mm_unpacklo_epi8(red, zero), _mm_unpacklo_epi8(green, zero),
                                      _mm_unpacklo_epi8(blue, zero));
    const __m128i hi = Brightness8x16(_mm_unpackhi_epi8(red, zero), _mm_unpackhi_epi8(green, zero),
                                      _mm_unpackhi_epi8(blue, zero));
    return _mm_packus_epi16(lo, hi);
}

// The look-ups follow each sixteen pixels while they are still in the
// first-level cache.
__attribute__((target("ssse3"))) void FalseColourPixelsSsse3(uint8_t* p, int32_t count,
                                                            const std::array<uint32_t, 256>& lut)
{
    alignas(16) uint8_t brightness[16];
    int32_t i = 0;
    for (; i + 16 <= count; i += 16, p += 48) {
        _mm_store_si128(reinterpret_cast<__m128i*>(brightness), Brightness16Pixels(p));
        for (int k = 0; k < 16; k += 4)
            WriteFourPixels(p + 3 * k, lut, brightness + k);
    }
    FalseColourPixels(p, count - i, lut);
}

// For the 48 bytes of sixteen pixels: the pixel each byte belongs to, and
// the bytes of pure red (blue 0, green 0, red 255).
alignas(16) constexpr int8_t kSpread[3][16] = {
    {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
    {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10},
    {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15},
};
alignas(16) constexpr uint8_t kRed[3][16] = {
    {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0},
    {0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0},
    {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255},
};

// Sixteen pixels at a time: a byte mask of the pixels at or above the
// threshold, spread over their three bytes, selects red.
__attribute__((target("ssse3"))) void MarkOverExposurePixelsSsse3(uint8_t* p, int32_t count, uint32_t threshold)
{
    if (threshold > 255)
        return;
    const __m128i limit = _mm_set1_epi8(static_cast<char>(threshold));
    int32_t i = 0;
    for (; i + 16 <= count; i += 16, p += 48) {
        const __m128i y = Brightness16Pixels(p);
        const __m128i over = _mm_cmpeq_epi8(_mm_max_epu8(y, limit), y);
        if (_mm_movemask_epi8(over) == 0)
            continue;
        for (int v = 0; v < 3; ++v) {
            auto* at = reinterpret_cast<__m128i*>(p + 16 * v);
            const __m128i mask = _mm_shuffle_epi8(over, _mm_load_si128(reinterpret_cast<const __m128i*>(kSpread[v])));
            const __m128i red = _mm_load_si128(reinterpret_cast<const __m128i*>(kRed[v]));
            _mm_storeu_si128(at, _mm_or_si128(_mm_andnot_si128(mask, _mm_loadu_si128(at)), _mm_and_si128(mask, red)));
        }
    }
    MarkOverExposurePixels(p, count - i, threshold);
}
#endif

auto FalseColourRow()
{
#if defined(__x86_64__)
    if (__builtin_cpu_supports("ssse3"))
        return FalseColourPixelsSsse3;
#endif
    return FalseColourPixels;
}

auto OverExposureRow()
{
#if defined(__x86_64__)
    if (__builtin_cpu_supports("ssse3"))
        return MarkOverExposurePixelsSsse3;
#endif
    return MarkOverExposurePixels;
}

void FalseColour24(Bitmap& bitmap, const std::array<uint32_t, 256>& lut)
{
    const auto convertRow = FalseColourRow();
    for (int32_t y = 0; y < bitmap.height(); ++y)
        convertRow(bitmap.row(y), bitmap.width(), lut);
}

void MarkOverExposure24(Bitmap& bitmap, uint32_t threshold)
{
    const auto markRow = OverExposureRow();
    for (int32_t y = 0; y < bitmap.height(); ++y)
        markRow(bitmap.row(y), bitmap.width(), threshold);
}

// Row y of an 8-, 24- or 32-bit bitmap as B,G,R bytes.
void CopyRowTo24(const Bitmap& source, int32_t y, uint8_t* d)
{
    const uint8_t* s = source.row(y);
    switch (source.bitCount()) {
    case 24: std::memcpy(d, s, static_cast<size_t>(source.width()) * 3); break;
    case 32:
        for (int32_t x = 0; x < source.width(); ++x, s += 4, d += 3)
            std::memcpy(d, s, 3);
        break;
    default: {
        const std::vector<uint32_t>& palette = source.palette();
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
}

// Whether rows first .. end - 1 of `source` fit the 24-bit `out`.
bool RowsFit(const Bitmap& source, const Bitmap& out, int32_t first, int32_t end)
{
    return !source.isNull() && out.bitCount() == 24 && out.width() == source.width() &&
           out.height() == source.height() && first >= 0 && first <= end && end <= source.height();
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
    for (int32_t y = 0; y < source.height(); ++y)
        CopyRowTo24(source, y, out.row(y));
    return out;
}

void CExposureColorParam::ConvertExposureColor_Fast(const Bitmap& source, Bitmap& out, int32_t first,
                                                   int32_t end) const
{
    if (!RowsFit(source, out, first, end))
        return;
    const TraceTimer timer("ConvertExposureColor_Fast");
    const auto convertRow = FalseColourRow();
    const bool table = table_.size() == 256;
    ParallelBands::RunRows(end - first, [&](int32_t bandFirst, int32_t bandEnd) {
        for (int32_t y = first + bandFirst; y < first + bandEnd; ++y) {
            if (&source != &out)
                CopyRowTo24(source, y, out.row(y));
            if (table)
                convertRow(out.row(y), out.width(), pixelTable_);
        }
    });
}

void CExposureColorParam::ConvertOverExposure_Fast(const Bitmap& source, Bitmap& out, uint32_t threshold,
                                                  int32_t first, int32_t end)
{
    if (!RowsFit(source, out, first, end))
        return;
    const TraceTimer timer("ConvertOverExposure_Fast");
    const auto markRow = OverExposureRow();
    ParallelBands::RunRows(end - first, [&](int32_t bandFirst, int32_t bandEnd) {
        for (int32_t y = first + bandFirst; y < first + bandEnd; ++y) {
            if (&source != &out)
                CopyRowTo24(source, y, out.row(y));
            markRow(out.row(y), out.width(), threshold);
        }
    });
}

Bitmap CExposureColorParam::ConvertExposureColor(const Bitmap& source) const
{
    const TraceTimer timer("ConvertExposureColor");
    Bitmap copy = CopyTo24Bit(source);
    if (!copy.isNull() && table_.size() == 256)
        FalseColour24(copy, pixelTable_);
    return copy;
}

void CExposureColorParam::ConvertExposureColor_Fast(Bitmap& bitmap) const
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

void CExposureColorParam::ConvertOverExposure_Fast(Bitmap& bitmap, uint32_t threshold)
{
    if (bitmap.bitCount() != 24) {
        bitmap = ConvertOverExposure(bitmap, threshold);
        return;
    }
    const TraceTimer timer("ConvertOverExposure_Fast");
    MarkOverExposure24(bitmap, threshold);
}

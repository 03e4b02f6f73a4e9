#include "camera/docs/LiveComposition.h"

#include "camera/docs/StretchBitmapToDib.h"
#include "formats/ParallelBands.h"
#include "formats/Bitmap.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Fields of the live status record.
constexpr int kFrameNumber = 2;
constexpr int kTextItem = 3;
constexpr int kCameraStatus = 13;
constexpr int kMarkFlag = 14;
constexpr int kEventMark = 15;
constexpr int kSignal4 = 16;
constexpr int kSignal3 = 17;
constexpr int kSignal2 = 18;
constexpr int kSignal1 = 19;
constexpr int kShownFlag = 20;

constexpr win::COLORREF kMagenta = 0xFF00FF;
constexpr win::COLORREF kCyan = 0xFFFF00;

// The source as 24-bit pixels; null for a depth it cannot read.
const Bitmap* As24Bit(const Bitmap& source, Bitmap& converted)
{
    if (source.bitCount() == 24)
        return &source;
    if (source.bitCount() != 8 && source.bitCount() != 32)
        return nullptr;
    if (!converted.allocateForOverwrite(source.width(), source.height(), 24))
        return nullptr;
    const std::vector<uint32_t>& palette = source.palette();
    for (int32_t y = 0; y < source.height(); ++y) {
        const uint8_t* in = source.row(y);
        uint8_t* out = converted.row(y);
        for (int32_t x = 0; x < source.width(); ++x, out += 3) {
            if (source.bitCount() == 32) {
                std::memcpy(out, in + 4 * x, 3);
                continue;
            }
            const uint8_t index = in[x];
            // An 8-bit picture without a colour table is grey.
            const uint32_t rgb = index < palette.size() ? palette[index] : index * 0x010101u;
            out[0] = static_cast<uint8_t>(rgb);
            out[1] = static_cast<uint8_t>(rgb >> 8);
            out[2] = static_cast<uint8_t>(rgb >> 16);
        }
    }
    return &converted;
}

// Where the pixel (x, y) of a w x h picture lands: mirrored first, then
// turned clockwise.
struct Placement {
    int rotation;
    bool flipVertical;
    bool flipHorizontal;
    int32_t w;
    int32_t h;

    void Place(int32_t x, int32_t y, int32_t& ox, int32_t& oy) const
    {
        if (flipHorizontal)
            x = w - 1 - x;
        if (flipVertical)
            y = h - 1 - y;
        switch (rotation) {
        case 90: ox = h - 1 - y; oy = x; break;
        case 180: ox = w - 1 - x; oy = h - 1 - y; break;
        case 270: ox = y; oy = w - 1 - x; break;
        default: ox = x; oy = y; break;
        }
    }
    bool Turns() const { return rotation == 90 || rotation == 270; }
};

// The 24-bit colour of every 8-bit index: the colour table's, grey
// without one.
std::array<uint8_t, 256 * 3> IndexColours(const Bitmap& source)
{
    std::array<uint8_t, 256 * 3> colours{};
    const std::vector<uint32_t>& palette = source.palette();
    for (uint32_t index = 0; index < 256; ++index) {
        const uint32_t rgb = index < palette.size() ? palette[index] : index * 0x010101u;
        colours[3 * index] = static_cast<uint8_t>(rgb);
        colours[3 * index + 1] = static_cast<uint8_t>(rgb >> 8);
        colours[3 * index + 2] = static_cast<uint8_t>(rgb >> 16);
    }
    return colours;
}

// Every pixel of the source's rows first .. end - 1 (8, 24 or 32 bits) at
// its place in the 24-bit target, in one pass; a row that keeps its
// direction is walked with a fixed step.
void PlaceRows(const Bitmap& source, const Placement& place, Bitmap& target, int32_t first, int32_t end)
{
    const int32_t depth = source.bitCount() / 8;
    const std::array<uint8_t, 256 * 3> colours = depth == 1 ? IndexColours(source) : std::array<uint8_t, 256 * 3>{};
    // The same colours as little-endian words B, G, R, 0.
    std::array<uint32_t, 256> words{};
    for (size_t i = 0; depth == 1 && i < words.size(); ++i)
        words[i] = uint32_t(colours[3 * i]) | uint32_t(colours[3 * i + 1]) << 8 | uint32_t(colours[3 * i + 2]) << 16;
    const auto put = [&](const uint8_t* in, uint8_t* out) {
        if (depth == 1)
            std::memcpy(out, colours.data() + 3 * *in, 3);
        else
            std::memcpy(out, in, 3);
    };
    for (int32_t y = first; y < end; ++y) {
        const uint8_t* in = source.row(y);
        // Where the row's first pixel lands and how far the next one is.
        int32_t ox = 0;
        int32_t oy = 0;
        place.Place(0, y, ox, oy);
        if (!place.Turns()) {
            // The row stays a row, forwards or backwards.
            int32_t nextX = ox;
            int32_t nextY = oy;
            if (place.w > 1)
                place.Place(1, y, nextX, nextY);
            const ptrdiff_t step = place.w > 1 ? 3 * static_cast<ptrdiff_t>(nextX - ox) : 3;
            uint8_t* out = target.row(oy);
            if (step == 3 && depth == 3) {
                std::memcpy(out + 3 * ox, in, 3 * static_cast<size_t>(place.w));
                continue;
            }
            ptrdiff_t at = 3 * static_cast<ptrdiff_t>(ox);
            if (step == 3 && depth == 1) {
                // Four bytes a pixel, the fourth overwritten by the next
                // one; the last pixel's three alone.
                const int32_t last = place.w - 1;
                for (int32_t x = 0; x < last; ++x, at += 3)
                    std::memcpy(out + at, &words[in[x]], 4);
                std::memcpy(out + at, &words[in[last]], 3);
                continue;
            }
            for (int32_t x = 0; x < place.w; ++x, in += depth, at += step)
                put(in, out + at);
            continue;
        }
        for (int32_t x = 0; x < place.w; ++x, in += depth) {
            place.Place(x, y, ox, oy);
            put(in, target.row(oy) + 3 * ox);
        }
    }
}

// The rows in bands on the shared workers: every source pixel lands on its
// own target pixel, so the bands never write the same bytes.
void Place(const Bitmap& source, const Placement& place, Bitmap& target)
{
    const int32_t count = ParallelBands::CountFor(place.h);
    ParallelBands::Run(count, [&](int32_t band) {
        int32_t first = 0;
        int32_t end = 0;
        ParallelBands::BandRows(band, count, place.h, first, end);
        PlaceRows(source, place, target, first, end);
    });
}

void SetMarkers(const camsdk::CLiveData& live, const LiveComposition& how, SpiEventInfo& markers)
{
    const LiveMarkerSettings& s = how.settings;
    const std::string status = live.GetField(kCameraStatus);
    if (status == "ARM" || status == "REC" || status == "VIEW" || status == "PAUSE") {
        markers.SetText(s.liveTimeDisplay, live.GetField(kTextItem));
        markers.statusTextColor = kMagenta;
    } else if (status != "WAIT") {
        markers.SetText(s.liveTimeDisplay, live.GetField(kTextItem));
        markers.statusTextColor = kCyan;
    }
    markers.SetEventMark(s.irigLockEvent2, live.GetField(kEventMark));
    markers.SetSignal1(s.irigLockEvent2, live.GetField(kSignal1));
    const int debug = s.irigLockEvent2 & s.spiEventDebug;
    markers.SetSignal3(debug, live.GetField(kSignal3));
    markers.SetSignal4(debug, live.GetField(kSignal4));
    markers.SetSignal2(debug, live.GetField(kSignal2));
    const bool idle = status == "PLAY" || status == "LOOP" || status == "READY";
    const bool shown =
        live.GetField(kShownFlag) == "1" || live.GetField(kFrameNumber) == "0" || how.positionFlag != 0;
    markers.indicator.enabled = s.eventMarkDisplay;
    markers.indicator.value = live.GetField(kMarkFlag) == "1" && idle && shown ? "1" : "0";
    markers.UpdateColors();
}

} // namespace

std::shared_ptr<const Bitmap> ComposeLiveImage(const Bitmap& source, const camsdk::CLiveData& live,
                                               const LiveComposition& how, SpiEventInfo& markers)
{
    if (source.isNull())
        return nullptr;
    if (!Bitmap::isSupportedBitCount(source.bitCount()))
        return nullptr;
    // Colouring works on 24-bit pixels; without it the source's own pixels
    // are placed straight away.
    Bitmap converted;
    const Bitmap* pixels = how.colouring ? As24Bit(source, converted) : &source;
    if (!pixels)
        return nullptr;
    Bitmap coloured;
    if (how.colouring) {
        coloured = *pixels;
        how.colouring(coloured);
        pixels = &coloured;
    }
    const Placement place{how.rotation, how.flipVertical, how.flipHorizontal, pixels->width(), pixels->height()};
    auto composed = std::make_shared<Bitmap>();
    const int32_t outWidth = place.Turns() ? place.h : place.w;
    const int32_t outHeight = place.Turns() ? place.w : place.h;
    if (!composed->allocateForOverwrite(outWidth, outHeight, 24))
        return nullptr;
    Place(*pixels, place, *composed);
    if (how.scaledTarget)
        StretchBitmapToDib(*how.scaledTarget, *composed, how.fitHeight);
    markers.SetImageSize(outWidth, outHeight);
    if (how.drawMarkers) {
        SetMarkers(live, how, markers);
        if (how.markerPainter)
            how.markerPainter(*composed, markers);
    }
    return composed;
}

#include "camera/docs/LiveComposition.h"

#include "camera/docs/StretchBitmapToDib.h"
#include "formats/Bitmap.h"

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
    Bitmap converted;
    const Bitmap* pixels = As24Bit(source, converted);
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
    for (int32_t y = 0; y < place.h; ++y) {
        const uint8_t* in = pixels->row(y);
        for (int32_t x = 0; x < place.w; ++x) {
            int32_t ox = 0;
            int32_t oy = 0;
            place.Place(x, y, ox, oy);
            std::memcpy(composed->row(oy) + 3 * ox, in + 3 * x, 3);
        }
    }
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

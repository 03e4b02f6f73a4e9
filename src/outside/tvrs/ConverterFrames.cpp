#include "outside/tvrs/ConverterObject.h"
#include "outside/tvrs/DispatchTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// The frame members: selecting, reading the rendered image or the stored
// samples, the per-frame texts and flags, and the position data that links
// one part to the next.

namespace tvrs {

using com::DISPATCH_METHOD;
using com::DISPATCH_PROPERTYGET;
using com::Variant;

namespace {

using Key = std::pair<com::DISPID, com::DispatchFlags>;

void SetRef(Variant& slot, Variant value)
{
    if (Variant* target = slot.RefTarget())
        *target = std::move(value);
}

std::string TimeText(int64_t timeUs, bool finer)
{
    const CivilTime t = ToCivil(timeUs);
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d %03d %03d%s", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.ms, t.us, finer ? " 000" : "");
    return text;
}

[[noreturn]] void NoImage(int16_t block, int32_t frame)
{
    throw ConverterError(ErrorKind::Utility, kErrFileRead, 0,
                         "no image at block " + std::to_string(block) + " frame " + std::to_string(frame));
}

// Sample forms of the raw-sample query.
inline constexpr int16_t kFormRaw = 0;
inline constexpr int16_t kFormMono16 = 4;
inline constexpr int16_t kForm48Bit = 6;

} // namespace

void ConverterObject::AddFrameHandlers(std::map<Key, Handler>& h)
{
    h[{65, DISPATCH_PROPERTYGET}] = [this](Args, Variant& r) {
        RequireOpen();
        r = Variant(static_cast<int32_t>(MaxFrameBufferSize(Rec().header.width, Rec().header.height)));
    };
    h[{116, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        RequireOpen();
        const int32_t block = a[0].I4();
        const int32_t frame = a[1].I4();
        const int64_t i = block == static_cast<int16_t>(block) ? reader_.FindFrame(static_cast<int16_t>(block), frame) : -1;
        if (i < 0)
            NoImage(static_cast<int16_t>(block), frame);
        selected_ = i;
        currentBlock_ = static_cast<int16_t>(block);
    };
    h[{66, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        RequireOpen();
        const Header& hd = Rec().header;
        const std::span<std::byte> out = a[0].Blob();
        if (out.size() < GeometryOf(settings_, hd.format, hd.width, hd.height).TotalBytes())
            throw ConverterError(ErrorKind::Utility, kErrFrameRead, 0, "the frame buffer is too small");
        if (renderer_.IsPassThrough(hd.format)) {
            const size_t bits = renderer_.WriteHeader(hd.format, hd.width, hd.height, out);
            reader_.ReadFrameRows(SelectedIndex(), out.subspan(bits),
                                  GeometryOf(settings_, hd.format, hd.width, hd.height).stride,
                                  ContainerReader::RowOrder::BottomUp);
            return;
        }
        renderer_.Render(LoadFrame(SelectedIndex()), hd.format, hd.width, hd.height, out);
    };
    // The selected frame's rows top-down into a bitmap of the size and depth
    // the settings give it (24-bit colour, 8-bit grey): straight from the
    // file when the frame is shown as stored, else rendered into the rows;
    // 0, and nothing written, for a bitmap of another size or depth: the
    // caller then reads the packed bitmap (66). The depth is asked, not
    // guessed from the buffer: grey rows fit in a colour bitmap's buffer.
    h[{tvrs::kReadFrameRowsDispid, DISPATCH_METHOD}] = [this](Args a, Variant& r) {
        RequireOpen();
        const Header& hd = Rec().header;
        const RenderGeometry g = GeometryOf(settings_, hd.format, hd.width, hd.height);
        r = Variant(int32_t{0});
        if (a[1].I4() != g.width || a[2].I4() != g.height || a[3].I4() != g.bitCount)
            return;
        const std::span<std::byte> out = a[0].Blob();
        if (out.size() != g.stride * static_cast<size_t>(g.height))
            throw ConverterError(ErrorKind::Utility, kErrFrameRead, 0, "the rows are not the frame's size");
        if (renderer_.IsPassThrough(hd.format))
            reader_.ReadFrameRows(SelectedIndex(), out, g.stride, ContainerReader::RowOrder::TopDown);
        else
            renderer_.RenderRows(LoadFrame(SelectedIndex()), hd.format, hd.width, hd.height, out);
        r = Variant(int32_t{1});
    };
    h[{82, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        RequireOpen();
        const std::vector<std::byte> dib = RenderSelected();
        const Header& hd = Rec().header;
        const size_t bitsAt = 40 + GeometryOf(settings_, hd.format, hd.width, hd.height).paletteBytes;
        const std::span<std::byte> out = a[0].Blob();
        const size_t n = std::min({out.size(), static_cast<size_t>(std::max(a[1].I4(), 0)), dib.size() - bitsAt});
        std::memcpy(out.data(), dib.data() + bitsAt, n);
    };
    h[{55, DISPATCH_METHOD}] = [this](Args, Variant&) {
        RequireOpen();
        auto image = std::make_shared<const std::vector<std::byte>>(RenderSelected());
        pendingEvent_ = ConverterEvent{1, nextImage_++, std::move(image)};
    };
    h[{137, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        RequireOpen();
        const std::span<std::byte> out = a[0].Blob();
        const size_t bytes = static_cast<size_t>(Rec().header.FrameBytes());
        if (!out.empty()) {
            if (out.size() < bytes)
                throw ConverterError(ErrorKind::Utility, kErrFrameRead, 0, "the sample buffer is too small");
            reader_.ReadFrame(SelectedIndex(), out);
        }
        SetRef(a[2], Variant(static_cast<int32_t>(bytes)));
    };
    h[{179, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        RequireOpen();
        const Header& hd = Rec().header;
        const int16_t form = a[0].I2();
        const size_t pixels = size_t{hd.width} * hd.height;
        const bool colour = hd.format == PixelFormat::Bgr24;
        size_t bytes = 0;
        if (form == kFormRaw)
            bytes = static_cast<size_t>(hd.FrameBytes());
        else if (form == kFormMono16 && !colour)
            bytes = pixels * 2;
        else if (form == kForm48Bit && colour)
            bytes = pixels * 6;
        SetRef(a[1], Variant(static_cast<int32_t>(bytes)));
        const std::span<std::byte> out = a[2].Blob();
        if (out.empty() || bytes == 0)
            return;
        if (out.size() < bytes)
            throw ConverterError(ErrorKind::Utility, kErrFrameRead, 0, "the sample buffer is too small");
        const std::span<const std::byte> frame = LoadFrame(SelectedIndex());
        const auto* src = reinterpret_cast<const uint8_t*>(frame.data());
        auto* dst = reinterpret_cast<uint8_t*>(out.data());
        if (form == kFormRaw || hd.format == PixelFormat::Mono16) {
            std::memcpy(dst, src, bytes);
        } else if (form == kFormMono16) {
            for (size_t i = 0; i < pixels; ++i)
                dst[2 * i] = dst[2 * i + 1] = src[i];
        } else {
            // 16 bits per channel, red first.
            for (size_t i = 0; i < pixels; ++i) {
                for (int c = 0; c < 3; ++c)
                    dst[6 * i + 2 * c] = dst[6 * i + 2 * c + 1] = src[3 * i + 2 - c];
            }
        }
    };
    const auto entryOf = [this](int16_t block, int32_t frame) -> const IndexEntry& {
        RequireOpen();
        const int64_t i = reader_.FindFrame(block, frame);
        if (i < 0)
            NoImage(block, frame);
        return Rec().index[static_cast<size_t>(i)];
    };
    h[{142, DISPATCH_METHOD}] = [this, entryOf](Args a, Variant&) {
        const IndexEntry& e = entryOf(a[0].I2(), a[1].I4());
        const BlockRecord* block = nullptr;
        for (const BlockRecord& b : Rec().blocks)
            if (b.number == e.block)
                block = &b;
        char relative[48];
        std::snprintf(relative, sizeof relative, "%+.6f", (e.timeUs - block->timeUs) / 1e6);
        SetRef(a[2], Variant(TimeText(e.timeUs, false)));
        SetRef(a[3], Variant(std::string(relative)));
        SetRef(a[4], Variant(std::to_string(e.exposureNs) + "ns"));
    };
    const auto timeQuery = [entryOf](bool finer) {
        return [entryOf, finer](Args a, Variant&) {
            const IndexEntry& e = entryOf(a[0].I2(), a[1].I4());
            SetRef(a[2], Variant(TimeText(e.timeUs, finer)));
            SetRef(a[3], Variant(static_cast<int32_t>(e.exposureNs)));
            SetRef(a[4], Variant(int32_t{1'000'000'000}));
        };
    };
    h[{151, DISPATCH_METHOD}] = timeQuery(false);
    h[{196, DISPATCH_METHOD}] = timeQuery(true);
    h[{169, DISPATCH_METHOD}] = [entryOf](Args a, Variant&) {
        SetRef(a[2], Variant(static_cast<int16_t>(entryOf(a[0].I2(), a[1].I4()).flags)));
    };
    h[{177, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        RequireOpen();
        if (positionData_.empty()) {
            // The link record of a part: its recording, part number and the
            // position asked about.
            positionData_.resize(16);
            const uint64_t id = Rec().header.recordingId;
            std::memcpy(positionData_.data(), &id, 8);
            const int32_t frame = a[1].I4();
            const int16_t block = a[0].I2();
            const uint16_t part = static_cast<uint16_t>(Rec().header.partNumber);
            std::memcpy(positionData_.data() + 8, &frame, 4);
            std::memcpy(positionData_.data() + 12, &block, 2);
            std::memcpy(positionData_.data() + 14, &part, 2);
        }
        SetRef(a[2], Variant(static_cast<int16_t>(positionData_.size())));
        // The size query comes without a buffer.
        const std::span<std::byte> out = a[3].Blob();
        if (!out.empty())
            std::memcpy(out.data(), positionData_.data(), std::min(out.size(), positionData_.size()));
    };
    h[{178, DISPATCH_METHOD}] = [this](Args a, Variant&) {
        RequireOpen();
        const std::span<std::byte> in = a[3].Blob();
        const size_t n = std::min(in.size(), static_cast<size_t>(std::max<int16_t>(a[2].I2(), 0)));
        positionData_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
    };
}

} // namespace tvrs

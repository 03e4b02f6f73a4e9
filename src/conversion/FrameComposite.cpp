#include "conversion/FrameComposite.h"

#include <algorithm>
#include <cstring>

namespace conversion {
namespace {

int32_t RoundUp4(int32_t value)
{
    return (value + 3) / 4 * 4;
}

// Copies `from` (24-bit) into `to` (24-bit) with its top-left corner at
// (x, y), clipped to `to`.
void Blit(const Bitmap& from, Bitmap& to, int32_t x, int32_t y)
{
    const int32_t x0 = std::max(0, x), x1 = std::min(to.width(), x + from.width());
    if (x1 <= x0)
        return;
    for (int32_t row = std::max(0, y); row < std::min(to.height(), y + from.height()); ++row)
        std::memcpy(to.row(row) + 3 * x0, from.row(row - y) + 3 * (x0 - x), static_cast<size_t>(3 * (x1 - x0)));
}

} // namespace

int64_t Dib24Bytes(int32_t width, int32_t height)
{
    return 40 + static_cast<int64_t>(height) * ((static_cast<int64_t>(width) * 3 + 3) / 4 * 4);
}

std::shared_ptr<const Bitmap> To24Bit(const std::shared_ptr<const Bitmap>& frame, FramePool* pool)
{
    if (!frame || frame->isNull() || frame->bitCount() == 24)
        return frame;
    return To24Bit(frame->row(0), frame->stride(), frame->width(), frame->height(), frame->bitCount(),
                   frame->palette(), pool);
}

std::shared_ptr<const Bitmap> To24Bit(const uint8_t* top, std::ptrdiff_t step, int32_t width, int32_t height,
                                      int32_t bitCount, const std::vector<uint32_t>& palette, FramePool* pool)
{
    std::shared_ptr<Bitmap> out;
    if (pool) {
        out = pool->AcquireOrAllocate(width, height, 24);
    } else {
        out = std::make_shared<Bitmap>();
        if (!out->allocate(width, height, 24))
            out.reset();
    }
    if (!out)
        return nullptr;
    // A pooled bitmap's row padding still holds an earlier frame's bytes.
    if (const size_t pad = static_cast<size_t>(out->stride()) - 3 * static_cast<size_t>(width); pad != 0)
        for (int32_t y = 0; y < out->height(); ++y)
            std::memset(out->row(y) + 3 * width, 0, pad);
    if (bitCount == 32) {
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* in = top + y * step;
            uint8_t* px = out->row(y);
            for (int32_t x = 0; x < width; ++x, px += 3, in += 4)
                std::memcpy(px, in, 3);
        }
        return out;
    }
    // Through the colour table; an index beyond it is a grey level.
    uint8_t colours[256][3];
    for (size_t i = 0; i < 256; ++i) {
        const uint32_t c = i < palette.size() ? palette[i] : static_cast<uint32_t>(i * 0x010101u);
        colours[i][0] = static_cast<uint8_t>(c);
        colours[i][1] = static_cast<uint8_t>(c >> 8);
        colours[i][2] = static_cast<uint8_t>(c >> 16);
    }
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* in = top + y * step;
        uint8_t* px = out->row(y);
        for (int32_t x = 0; x < width; ++x, px += 3)
            std::memcpy(px, colours[in[x]], 3);
    }
    return out;
}

int64_t ConvExNormal::GetOutputSize(int32_t& width, int32_t& height) const
{
    width = width_;
    height = height_;
    return Dib24Bytes(width, height);
}

std::shared_ptr<const Bitmap> ConvExNormal::Compose(const std::shared_ptr<const Bitmap>& frame, int32_t)
{
    return frame;
}

namespace {

GraphImageSourceLookup& Lookup()
{
    static GraphImageSourceLookup lookup; // user-interface thread only
    return lookup;
}

} // namespace

void SetGraphImageSourceLookup(GraphImageSourceLookup lookup) { Lookup() = std::move(lookup); }

GraphImageSource* GraphImageSourceFor(CBNLightDoc& doc) { return Lookup() ? Lookup()(doc) : nullptr; }

ConvExWave::ConvExWave(int32_t imageWidth, int32_t imageHeight, GraphImageSource* graph, GraphPlacement placement,
                       double effectiveRecordRate)
    : imageWidth_(imageWidth), imageHeight_(imageHeight), graph_(graph), placement_(placement),
      rate_(effectiveRecordRate)
{
    UpdateGraphSize();
}

void ConvExWave::UpdateGraphSize()
{
    if (graph_)
        graph_->GetGraphImageSize(graphWidth_, graphHeight_);
}

bool ConvExWave::BeginCompose()
{
    if (graph_)
        graph_->BeginImageExport();
    return true;
}

bool ConvExWave::EndCompose()
{
    return graph_ && graph_->EndImageExport();
}

int64_t ConvExWave::GetOutputSize(int32_t& width, int32_t& height) const
{
    if (placement_ == GraphPlacement::Right) {
        width = RoundUp4(graphWidth_ + imageWidth_);
        height = RoundUp4(std::max(graphHeight_, imageHeight_));
    } else {
        width = RoundUp4(std::max(graphWidth_, imageWidth_));
        height = RoundUp4(graphHeight_ + imageHeight_);
    }
    return Dib24Bytes(width, height);
}

std::shared_ptr<const Bitmap> ConvExWave::Compose(const std::shared_ptr<const Bitmap>& frame, int32_t frameNumber)
{
    int32_t W = 0, H = 0;
    GetOutputSize(W, H);
    auto out = std::make_shared<Bitmap>();
    if (!out->allocate(W, H, 24))
        return nullptr;
    for (int32_t y = 0; y < H; ++y)
        std::memset(out->row(y), 180, static_cast<size_t>(3 * W));
    const bool right = placement_ == GraphPlacement::Right;
    if (const auto image = To24Bit(frame)) {
        if (right)
            Blit(*image, *out, 0, (H - image->height()) / 2);
        else
            Blit(*image, *out, (W - image->width()) / 2, 0);
    }
    if (graph_ && rate_ > 0) {
        std::shared_ptr<const Bitmap> rendered;
        {
            const std::lock_guard lock(graphLock_);
            rendered = graph_->RenderGraphImage(frameNumber * 1000.0 / rate_);
        }
        if (const auto picture = To24Bit(rendered)) {
            if (right)
                Blit(*picture, *out, W - picture->width(), (H - picture->height()) / 2);
            else
                Blit(*picture, *out, (W - picture->width()) / 2, H - picture->height());
        }
    }
    return out;
}

ConvExFactory::ConvExFactory(int kind, int32_t imageWidth, int32_t imageHeight, GraphImageSource* graph,
                             GraphPlacement placement, double effectiveRecordRate)
    : kind_(kind), imageWidth_(imageWidth), imageHeight_(imageHeight), graph_(graph), placement_(placement),
      rate_(effectiveRecordRate)
{
}

std::unique_ptr<ConvExBase> ConvExFactory::Create() const
{
    if (kind_ == 0)
        return std::make_unique<ConvExNormal>(imageWidth_, imageHeight_);
    if (kind_ == 1)
        return std::make_unique<ConvExWave>(imageWidth_, imageHeight_, graph_, placement_, rate_);
    return nullptr;
}

} // namespace conversion

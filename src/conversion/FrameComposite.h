#pragma once

// Turns the frame the conversion read into the frame it writes: unchanged
// (ConvExNormal), or side by side with the recording's wave graph at that
// frame's time (ConvExWave). Compose makes a new frame and keeps no state
// between frames; a conversion calls it from several workers at once.

#include "formats/FramePool.h"
#include "formats/Bitmap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

class CBNLightDoc;

namespace conversion {

// The picture of the wave graph, as the wave view exports it.
class GraphImageSource {
public:
    virtual ~GraphImageSource() = default;
    virtual bool BeginImageExport() = 0;
    // False when any chart failed.
    virtual bool EndImageExport() = 0;
    // False (sizes unchanged) without a graph view.
    virtual bool GetGraphImageSize(int32_t& width, int32_t& height) = 0;
    // The graph at `ms`; null when it cannot be drawn for that time.
    virtual std::shared_ptr<const Bitmap> RenderGraphImage(double ms) = 0;
};

// The graph source of a document's wave view, null without one; set by the
// wave panes, which sit above this folder. User-interface thread.
using GraphImageSourceLookup = std::function<GraphImageSource*(CBNLightDoc& doc)>;
void SetGraphImageSourceLookup(GraphImageSourceLookup lookup);
GraphImageSource* GraphImageSourceFor(CBNLightDoc& doc);

// 24-bit DIB bytes of a frame: 40 + height x (width x 3 rounded up to 4).
int64_t Dib24Bytes(int32_t width, int32_t height);

class ConvExBase {
public:
    virtual ~ConvExBase() = default;
    virtual bool BeginCompose() { return true; }
    virtual bool EndCompose() { return true; }
    // The output frame size; returns its 24-bit DIB byte size.
    virtual int64_t GetOutputSize(int32_t& width, int32_t& height) const = 0;
    // The frame to write for `frame`, which carries output number frameNumber.
    virtual std::shared_ptr<const Bitmap> Compose(const std::shared_ptr<const Bitmap>& frame, int32_t frameNumber) = 0;
    // Compose hands every frame back as it is.
    virtual bool KeepsFrames() const { return false; }
};

class ConvExNormal : public ConvExBase {
public:
    ConvExNormal(int32_t width, int32_t height) : width_(width), height_(height) {}
    int64_t GetOutputSize(int32_t& width, int32_t& height) const override;
    std::shared_ptr<const Bitmap> Compose(const std::shared_ptr<const Bitmap>& frame, int32_t frameNumber) override;
    bool KeepsFrames() const override { return true; }

private:
    int32_t width_;
    int32_t height_;
};

enum class GraphPlacement { Below = 0, Right = 1 };

class ConvExWave : public ConvExBase {
public:
    // The graph size is read here once and holds for the whole conversion.
    // The graph is asked for one picture at a time.
    ConvExWave(int32_t imageWidth, int32_t imageHeight, GraphImageSource* graph, GraphPlacement placement,
               double effectiveRecordRate);
    bool BeginCompose() override;
    bool EndCompose() override;
    int64_t GetOutputSize(int32_t& width, int32_t& height) const override;
    std::shared_ptr<const Bitmap> Compose(const std::shared_ptr<const Bitmap>& frame, int32_t frameNumber) override;

private:
    void UpdateGraphSize();

    int32_t imageWidth_;
    int32_t imageHeight_;
    GraphImageSource* graph_; // not owned
    std::mutex graphLock_;
    GraphPlacement placement_;
    double rate_;
    int32_t graphWidth_ = 0;
    int32_t graphHeight_ = 0;
};

// The composite of a conversion's kind: 0 plain, 1 wave.
class ConvExFactory {
public:
    ConvExFactory(int kind, int32_t imageWidth, int32_t imageHeight, GraphImageSource* graph,
                  GraphPlacement placement, double effectiveRecordRate);
    // Null for any other kind.
    std::unique_ptr<ConvExBase> Create() const;

private:
    int kind_;
    int32_t imageWidth_;
    int32_t imageHeight_;
    GraphImageSource* graph_;
    GraphPlacement placement_;
    double rate_;
};

// A 24-bit copy of an 8- or 32-bit frame (8-bit through its colour table,
// grey without one); the frame itself when it is 24-bit already. With a
// pool the copy is made in one of its bitmaps (a new one when all are held).
std::shared_ptr<const Bitmap> To24Bit(const std::shared_ptr<const Bitmap>& frame, FramePool* pool = nullptr);
// The same for 8- or 32-bit rows that lie elsewhere (a packed DIB's): row y
// from the top starts at top + y * step; `palette` is an 8-bit frame's
// colour table.
std::shared_ptr<const Bitmap> To24Bit(const uint8_t* top, std::ptrdiff_t step, int32_t width, int32_t height,
                                      int32_t bitCount, const std::vector<uint32_t>& palette, FramePool* pool);

} // namespace conversion

#pragma once

// The video export of the thumbnail layout: for every frame of the layout's
// range the panes are moved to its time, the layout picture (or only the
// panes' image areas, joined), with the displayed wave graph below it when
// asked, is scaled to the frame size and written to an AVI file
// (formats/VideoExportWriter.h). Run on a worker; the user-interface thread
// reads the progress and may ask it to stop. An export that wrote nothing
// leaves no file; a stopped one, or one whose file could take no further
// frame, keeps the frames written under the output's name marked
// "-incomplete" (foundation/IncompletePath.h), never under the output's own.

#include "formats/Bitmap.h"
#include "formats/CompVars.h"
#include "formats/VideoExportWriter.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CBNLightDoc;
class CThumbnailDoc;

// What the export dialog hands over at OK.
struct VideoExportRecord {
    std::string path;
    int32_t width = 640;
    int32_t height = 480;
    int32_t rate = 30;
    CompVars compressor = InitCompVars();
    bool includeGraph = false;
    bool playRangeOnly = true;
    bool keepAspect = true;
    bool imageAreaOnly = false;
};

// The layout window's wave graph as drawn at a time (ms), for a thread that
// is not the user-interface thread; null when it cannot be drawn.
using ExportGraphSource = std::function<std::shared_ptr<const Bitmap>(double milliseconds)>;
// The graph source of a document's wave view; none without one. Set by the
// wave panes, which sit above this folder. User-interface thread.
using ExportGraphLookup = std::function<ExportGraphSource(CBNLightDoc& doc)>;
void SetExportGraphLookup(ExportGraphLookup lookup);
ExportGraphSource ExportGraphFor(CBNLightDoc& doc);

// The export's picture at its own size: the layout picture, or the panes'
// image areas joined (1, 2 or 4 panes; any other count keeps the whole
// picture) when `imageAreaOnly`; with a graph, the graph joined below it,
// on 0xC0C0C0 (the image areas are first scaled, aspect kept, into the
// larger width and height of theirs and the graph's, and joined on black).
Bitmap ComposeExportImage(const CThumbnailDoc& doc, const Bitmap& picture, const VideoExportRecord& record,
                          const Bitmap* graph);
// That picture scaled into width x height, the aspect kept (centred on
// black) when `keepAspect`.
Bitmap ComposeExportFrame(const CThumbnailDoc& doc, const Bitmap& picture, const VideoExportRecord& record,
                          const Bitmap* graph = nullptr);

// What the user is told of an export that failed: the output, the cause
// when the file told one, the frames written of the total and where they
// were kept (or that nothing was kept).
std::string VideoExportFailureText(const std::string& path, VideoExportWriter::Failure failure, int32_t written,
                                   int32_t total, const std::string& kept);

class LayoutVideoExport {
public:
    enum class Result { Written, Stopped, Failed };
    using Failure = VideoExportWriter::Failure;

    // Without a graph source no graph is joined, whatever the record says.
    LayoutVideoExport(CThumbnailDoc& doc, VideoExportRecord record, ExportGraphSource graph = {});

    // Called on the worker after each frame but the last while frames are
    // to be shown (SetShowFrames): shows the layout's picture and returns
    // once it is shown, or soon after a stop. Set before Run.
    void SetFrameViewer(std::function<void()> viewer) { viewer_ = std::move(viewer); }
    // Any thread: whether the view follows the exported frames.
    void SetShowFrames(bool on) { showFrames_ = on; }

    // The whole export, on the calling thread; the layout goes back to the
    // position it had afterwards.
    Result Run();
    // Any thread: the export ends after the current frame.
    void Stop() { stop_ = true; }
    bool StopRequested() const { return stop_.load(); }
    int32_t Done() const { return done_.load(); }
    int32_t Total() const { return total_.load(); }
    // After a stopped or failed run: where its frames were kept; empty when
    // none were.
    const std::string& IncompletePath() const { return incompletePath_; }
    // After a failed run: why the file took no further frame (None when the
    // file could not be made or the layout gave no picture), and how many
    // frames it holds.
    Failure WriteFailure() const { return failure_; }
    int32_t FramesWritten() const { return written_; }
    // The file's largest size, when smaller than the AVI's own; before Run.
    void SetSizeLimit(int64_t bytes) { sizeLimit_ = bytes; }

private:
    CThumbnailDoc& doc_;
    VideoExportRecord record_;
    ExportGraphSource graph_;
    std::function<void()> viewer_;
    std::string incompletePath_;
    Failure failure_ = Failure::None;
    int32_t written_ = 0;
    int64_t sizeLimit_ = 0;
    std::atomic<bool> showFrames_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int32_t> done_{0};
    std::atomic<int32_t> total_{0};
};

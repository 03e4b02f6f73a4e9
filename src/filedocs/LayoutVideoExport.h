#pragma once

// The video export of the thumbnail layout: for every frame of the layout's
// range the panes are moved to its time, the layout picture (or only the
// panes' image areas, joined) is scaled to the frame size and written to an
// AVI file (formats/VideoExportWriter.h). Run on a worker; the user-interface
// thread reads the progress and may ask it to stop. A stopped or failed
// export leaves no file under the output's name.

#include "formats/Bitmap.h"
#include "formats/CompVars.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class CThumbnailDoc;

// What the export dialog hands over at OK.
struct VideoExportRecord {
    std::string path;
    int32_t width = 640;
    int32_t height = 480;
    int32_t rate = 30;
    CompVars compressor = InitCompVars();
    bool includeGraph = false; // no graph is shown under the layout in this program
    bool playRangeOnly = true;
    bool keepAspect = true;
    bool imageAreaOnly = false;
};

// The export's frame from the layout picture: the panes' image areas joined
// (1, 2 or 4 panes; any other count keeps the whole picture) when
// `imageAreaOnly`, then scaled into width x height, the aspect kept (centred
// on black) when `keepAspect`.
Bitmap ComposeExportFrame(const CThumbnailDoc& doc, const Bitmap& picture, const VideoExportRecord& record);

class LayoutVideoExport {
public:
    enum class Result { Written, Stopped, Failed };

    LayoutVideoExport(CThumbnailDoc& doc, VideoExportRecord record);

    // The whole export, on the calling thread; the layout goes back to the
    // position it had afterwards.
    Result Run();
    // Any thread: the export ends after the current frame.
    void Stop() { stop_ = true; }
    int32_t Done() const { return done_.load(); }
    int32_t Total() const { return total_.load(); }

private:
    CThumbnailDoc& doc_;
    VideoExportRecord record_;
    std::atomic<bool> stop_{false};
    std::atomic<int32_t> done_{0};
    std::atomic<int32_t> total_{0};
};

#pragma once

// The report run: for every listed frame the layout's panes move to it,
// one image per pane goes into a page of the report library, and the page
// becomes an image file or a page of one Word or PowerPoint document. Run
// on a worker: the user-interface thread reads the progress and may cancel.
// Filled pages are written on workers of their own while the next is
// filled (ReportPageWriter), a document's pages in their order.
// A document is written under a temporary name beside the target and takes
// the target's name only once it is complete; a cancelled or failed run
// leaves nothing under that name, and a cancelled image run removes the
// folder it made. Pages that fail are counted and reported.

#include "foundation/BlockFrame.h"
#include "options/OptionSettings.h"
#include "options/PagesmithApi.h"
#include "options/ReportFrameBatch.h"
#include "options/ReportRunTypes.h"
#include "options/ReportSettings.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Bitmap;
struct FrameRows;

// The layout the run steps through. Called from the run's worker.
class ReportLayoutSource {
public:
    virtual ~ReportLayoutSource() = default;
    // Panes shown: 1, 2 or 4.
    virtual int PaneCount() const = 0;
    virtual int32_t Rate() const = 0;
    virtual BlockFrame CurrentPosition() const = 0;
    // The frames the layout can show in a block (a block the layout lacks
    // has none: its first lies above its last).
    virtual int32_t FirstFrame(int16_t block) const = 0;
    virtual int32_t LastFrame(int16_t block) const = 0;
    virtual double FrameToTime(int32_t frame) const = 0;
    virtual int32_t TimeToFrame(double seconds) const = 0;
    // All panes to the position; false when a pane failed. Only what the
    // pages take need be shown.
    virtual bool MoveTo(const BlockFrame& position, double seconds) = 0;
    // The positions the next moves go to, in order: a layout whose
    // recordings read ahead has their frames made meanwhile.
    virtual void ExpectMoves(const std::vector<std::pair<BlockFrame, double>>& /*next*/) {}
    // The run's end: the layout back to the position it had, shown again
    // whole as its window shows it.
    virtual bool MoveBack(const BlockFrame& position, double seconds) { return MoveTo(position, seconds); }
    virtual bool HasPane(int pane) const = 0;
    // The pane's picture at the position last moved to; null when it has none.
    virtual std::shared_ptr<const Bitmap> PaneImage(int pane) const = 0;
    // The pane's frame as its recording's stored rows, where the last move
    // found every pane's frame so and read none of them; null elsewhere.
    // PaneImage still gives the picture (made of the rows where asked).
    virtual std::shared_ptr<const FrameRows> PaneRows(int /*pane*/) const { return nullptr; }
    // The pane's file name without folder and extension.
    virtual std::string PaneTitle(int pane) const = 0;
};

struct ReportRunInput {
    ReportExportSettings exportSettings;
    ReportFrameSettings frameSettings;
    _OPTION_REPORT_SETTINGS options;
    std::vector<ReportFrameEntry> entries;
    ReportTestTexts test;
    // A document's file, or the image folder (already made).
    std::string outputPath;
    // The workers that write image pages, several at once; 0 for as many
    // as the cores allow (ReportPageWorkers). A document has one.
    int imageWriters = 0;
};

// "A_B_00000025.bmp": the pane titles, then the frame or the time of the
// frame the entry falls on, then the format's extension. A position outside
// the first block names its block ("A_B_Block2_00000025.bmp"), so that the
// same frame of two blocks gives two files.
std::string MakeImageFileName(int32_t format, int32_t kind, int32_t rate, const BlockFrame& position,
                              const std::vector<std::string>& paneTitles);
// The frame of an entry on the layout's axis.
int32_t EntryFrame(const ReportFrameEntry& entry, const ReportLayoutSource& layout);
// A message naming the first entry that lies outside its block's frames; empty when all lie inside.
std::string CheckEntriesInRange(const std::vector<ReportFrameEntry>& entries, const ReportLayoutSource& layout);
// Every choice of the run into the report setting.
void FillReportSetting(const PagesmithApi& api, PGS_HANDLE setting, const ReportRunInput& input, int paneCount);

class ReportExportRun {
public:
    using Outcome = ReportRunResult::Outcome;
    using Result = ReportRunResult;

    ReportExportRun(const PagesmithApi& api, ReportLayoutSource& layout, ReportRunInput input);

    // The whole run on the calling thread; the layout goes back to the
    // position it had.
    Result Run();
    // Any thread: the run stops after the current page.
    void Cancel() { cancel_ = true; }
    int Done() const { return done_.load(); }
    int Total() const { return total_.load(); }

private:
    // The pages; the layout goes back to `saved` before the last of them
    // are written.
    bool ExportPages(PGS_HANDLE setting, PGS_HANDLE exporter, const BlockFrame& saved, Result& result);

    const PagesmithApi& api_;
    ReportLayoutSource& layout_;
    ReportRunInput input_;
    std::atomic<bool> cancel_{false};
    std::atomic<int> done_{0};
    std::atomic<int> total_{0};
};

#pragma once

// The thumbnail layout as the report run steps it. Made on the
// user-interface thread, it pins the layout and takes the panes once (pinned
// too) for the run, so a close of the layout's window waits for the run's
// end; and it decides once whether the pane images must be cut out of the
// layout's own composed picture: when an overlay is shown over the panes,
// the pane documents' pictures would lack it.

#include "filedocs/LayoutPanes.h"
#include "filedocs/ThumbnailDoc.h"
#include "options/ReportExportRun.h"

#include <array>
#include <memory>

class ThumbnailReportSource : public ReportLayoutSource {
public:
    explicit ThumbnailReportSource(CThumbnailDoc& layout);

    int PaneCount() const override { return panes_.ActiveCount(); }
    int32_t Rate() const override;
    BlockFrame CurrentPosition() const override;
    int32_t FirstFrame(int16_t block) const override;
    int32_t LastFrame(int16_t block) const override;
    double FrameToTime(int32_t frame) const override;
    int32_t TimeToFrame(double seconds) const override;
    // The panes alone are moved when the pages take their own pictures:
    // the layout's window keeps the picture it showed until MoveBack draws
    // it at the run's end (or, where every page read its frames from the
    // recordings' rows, takes the layout back to where its panes still are).
    bool MoveTo(const BlockFrame& position, double seconds) override;
    void ExpectMoves(const std::vector<std::pair<BlockFrame, double>>& next) override;
    bool MoveBack(const BlockFrame& position, double seconds) override;
    bool HasPane(int pane) const override { return panes_.Doc(pane) != nullptr; }
    // The picture taken by the last MoveTo, inside the synchronisation that
    // drew it: a step of the layout meanwhile shows on no page.
    std::shared_ptr<const Bitmap> PaneImage(int pane) const override;
    std::string PaneTitle(int pane) const override;
    // Where the last move found every pane's frame as its recording's
    // stored rows, those rows; the panes' documents read nothing for it.
    std::shared_ptr<const FrameRows> PaneRows(int pane) const override;

private:
    // The pane's picture as the layout shows it now.
    std::shared_ptr<const Bitmap> TakePicture(int pane) const;
    bool Move(const BlockFrame& position, double seconds, CThumbnailDoc::SyncDrawing drawing);

    std::shared_ptr<CThumbnailDoc> layout_;
    CThumbnailDoc::BusyHold busy_;
    LayoutPaneSnapshot panes_;
    bool composed_ = false;
    // Pictures of a move by rows are made only where one is asked for.
    mutable std::array<std::shared_ptr<const Bitmap>, LayoutPanesPort::kMaxPanes> pictures_;
    CThumbnailDoc::PaneRows rows_;
    bool byRows_ = false;
    // Where the layout was when the run began, and whether its panes have
    // been moved from the frames they showed there (or were elsewhere).
    BlockFrame start_;
    bool panesMoved_ = false;
};

// Whether the layout shows something over its panes that the pane
// documents' own pictures lack: the marks of its window's measurement
// dialog, the image overlay laying one pane over another, or a visible
// object in a pane's overlay list (the image overlay's areas among them).
// The pane documents keep no overlay list of their own, so the layout's
// lists hold every object drawn over a pane. UI thread.
bool NeedsComposedImage(const CThumbnailDoc* layout);

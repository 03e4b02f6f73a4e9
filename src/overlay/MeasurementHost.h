#pragma once

// What the measurement dialog reaches of the layout that shows the measured
// document (the document of the layout's first pane): its point and analysis
// lists and overlays, its frames, pane 0 of the layout view. The layout
// window implements it on the user-interface thread; tests give a fake.

#include "overlay/AutoTracker.h"
#include "overlay/OverlayListEdit.h"

#include <QImage>

#include <memory>
#include <optional>

class IMAnalysisList;
class IMTrackList;
class MeasureDocument;

class MeasurementHost {
public:
    virtual ~MeasurementHost() = default;
    virtual IMTrackList* GetTrackList() = 0;
    virtual IMAnalysisList* GetAnalysisList() = 0;
    // The overlays of the measured pane to change (OverlayListEdit.h: the
    // layout's workers draw them); an empty edit when there are none.
    virtual OverlayListEdit EditOverlayList() = 0;
    virtual const MeasureDocument* GetMeasureDocument() = 0;
    // The shown frame as the document's bitmap holds it (before trimming).
    virtual QImage GetCurrentImage() = 0;
    // Two image points' distance in view pixels of pane 0; negative without
    // a layout view.
    virtual double ViewDistance(double x1, double y1, double x2, double y2) = 0;
    // A view point in image pixels of pane 0; false outside every image.
    virtual bool ViewToImage(int vx, int vy, double& x, double& y) = 0;
    // The image view's drag flag: the user is dragging on the image.
    virtual bool IsDragging() = 0;
    // Paints pane 0 again.
    virtual void Redraw() = 0;
    virtual void SeekToTime(double milliseconds) = 0;

    // Tracking.
    virtual void StopPlayback() = 0;
    // The layout's selected range and shown frame as frame indexes of the
    // document; none without a layout.
    virtual std::optional<TrackRange> GetTrackRange() = 0;
    virtual std::shared_ptr<TrackFrameSource> OpenTrackFrames() = 0;
    virtual void SetViewUpdates(bool on) = 0;
    // Shows the frame with that index in the layout.
    virtual void ShowFrame(int32_t index) = 0;
};

#pragma once

// The measurement of a document shown in the layout: its point and analysis
// lists (made the first time the document is measured, kept while the
// document lives), the document as the measurement reads it, its frames for
// the tracking worker, and the marks the layout draws over its pane.
//
// The lists belong to the user-interface thread. The pane painter runs on
// the layout's drawing workers, so it never reads them: it draws the marks
// from an immutable copy that the user-interface thread publishes after each
// change (PublishMarks).

#include "docview/LiveBackParam.h"
#include "overlay/AutoTracker.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "overlay/MeasureMarkDrawing.h"
#include "overlay/OverlayObject.h"
#include "overlay/OverlayShape.h"

#include <QPainter>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CBNLightDoc;
class COverlayRect;
class OverlayList;

// What the pane painter draws of a measurement, as it was when published.
struct MeasureMarks {
    // Copies of the lists: the annotation macros of the pane read them too.
    std::shared_ptr<const IMTrackList> points;
    std::shared_ptr<const IMAnalysisList> analyses;
    // The path of each record of `points`, by index (empty for a fixed
    // point); the painter draws a track's path from the record without it.
    std::vector<TrackPath> paths;
    int32_t selectedId = -1;
    bool pointsVisible = true;
    bool selectedOnly = false;
    bool drawTracks = true;
    bool plusMarkOnly = false;
    bool axisVisible = true;
    bool referenceVisible = true;
    // The mouse in layout pixels while "Magnify" is ticked.
    std::optional<win::POINT> magnifierAt;
};

// The marks of a measurement as it is now, with the page's display choices
// left at their defaults.
std::shared_ptr<MeasureMarks> CopyMarks(const IMTrackList& points, const IMAnalysisList& analyses);

// The document as the measurement reads it: sizes, trimming and frames of
// its range. Any thread: it reads the document's published values only.
class DocMeasureAdapter : public MeasureDocument {
public:
    explicit DocMeasureAdapter(const CBNLightDoc& doc) : doc_(doc) {}
    win::SIZE GetImageSizePacked() const override;
    bool IsTrimmingEnabled() const override;
    GdiRect GetTrimmingRect() const override;
    int32_t GetFrameCount() const override;
    int32_t GetCurrentFrameIndex() const override;
    double GetFrameTimeMs(int32_t index) const override;

private:
    const CBNLightDoc& doc_;
};

struct DocMeasurement {
    explicit DocMeasurement(const CBNLightDoc& doc) : document(doc) {}
    IMTrackList points;
    IMAnalysisList analyses;
    DocMeasureAdapter document;
    // The boxes of the points and analyses while no pane list holds them
    // (the document's pane shows another recording).
    std::vector<std::unique_ptr<COverlayObject>> boxes;
};

// The document's measurement; made on the first call with `create` (its
// coordinate system starts at the image's bottom-left corner, one pixel one
// unit); null otherwise. User-interface thread.
DocMeasurement* MeasurementOf(CBNLightDoc* doc, bool create);
// A pane's list holds the measurement boxes of the document the pane shows:
// when it shows another one, the boxes of `leaving` go with it (deleted when
// it is gone or never measured) and those `coming` left there come back, so
// no box expands its macros over a recording they do not measure.
// User-interface thread, with the list's edit held.
void HandOverMeasurementBoxes(OverlayList& list, CBNLightDoc* leaving, CBNLightDoc* coming);
// Publishes what the painter draws for the document; null marks draw nothing.
void PublishMarks(const CBNLightDoc* doc, std::shared_ptr<const MeasureMarks> marks);
// What the painter draws for the document; null when nothing. Any thread.
std::shared_ptr<const MeasureMarks> PublishedMarks(const CBNLightDoc* doc);

// The marks over pane `pane`'s cell: track paths, crosses with their ids,
// the axis and the reference line; positions follow the frame the document
// shows (`currentIndex` in its range).
void DrawMeasureMarks(QPainter& painter, const LiveBackParam& layout, int pane, const MeasureMarks& marks,
                      const MeasureDocument& document);

// Where pane `pane` draws a measurement's annotation box with its expanded
// text: beside its point as the shown frame puts it (MeasureBoxPlacement.h);
// none for any other overlay.
std::optional<OverlayShape> MeasureBoxShape(QPainter& painter, const LiveBackParam& layout, int pane,
                                            const MeasureMarks& marks, const MeasureDocument& document,
                                            const COverlayRect& box, const std::string& text);

struct PaneCellInput;
// Gives the pane painter the marks of the pane's document, when published.
void AttachMeasureMarks(PaneCellInput& input, const CBNLightDoc* doc);

// The document's frames as it shows them, for the tracking worker: each read
// goes through a frame reader of the worker's own and changes nothing in the
// document. Pins the document while it lives (the run lets go at its end).
std::shared_ptr<TrackFrameSource> OpenDocTrackFrames(const std::shared_ptr<CBNLightDoc>& doc);

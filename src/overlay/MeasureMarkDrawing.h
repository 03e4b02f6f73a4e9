#pragma once

// The measurement marks over a layout pane: the paths of tracked points and
// the crosses and id labels of points. The painter paints the pane's cell,
// its top-left at (0, 0); positions are image pixels of the pane's document,
// mapped through the pane's placement (less the trimming origin while the
// document is trimmed).

#include "overlay/PaneMapping.h"
#include "platform/win/Types.h"

#include <QPainter>

#include <cstdint>
#include <vector>

class IMAnalysisData;
class IMPointData;
class IMTrackList;
class IMTrackData;
class MeasureDocument;
class PaneMapping;

// Segments between consecutive found results, where either end is in the
// cell (and in the trimming area while trimming).
void DrawTrackPath(QPainter& painter, int pane, const IMTrackData* track, const MeasureDocument* document,
                   const PaneMapping& mapping);
// A track's results as its path is drawn: the position of each frame slot
// and whether it holds a found result. A fraction of the records' size, so
// a painter that keeps it reads little on every paint.
struct TrackPath {
    std::vector<PaneMapping::ImagePosition> positions;
    std::vector<uint8_t> found;
};
TrackPath TrackPathOf(const IMTrackData& track);
// The same segments from the track's path, in the track's colour.
void DrawTrackPath(QPainter& painter, int pane, const TrackPath& path, win::COLORREF color,
                   const MeasureDocument* document, const PaneMapping& mapping);
// A 15-pixel cross at the point and, withLabel, its id beside it, on the
// side of the cross with room. 1 when the cross was drawn.
int DrawPointMarker(QPainter& painter, int pane, const IMPointData* point, bool bigLabel, bool swapColors,
                    bool withLabel, const MeasureDocument* document, const PaneMapping& mapping);
// The marker of the point where frame `index` shows it, as DrawPointMarker
// draws it once that frame is selected, leaving the record as it is: the
// layout draws from records other threads read too. A tracked point without
// results is drawn where it is.
int DrawPointMarkerAt(QPainter& painter, int pane, const IMPointData& point, int index, bool bigLabel,
                      bool swapColors, bool withLabel, const MeasureDocument* document, const PaneMapping& mapping);
// The lines of a visible and valid analysis in its colour, 1 pixel wide: A-B
// for a distance, A-B and C-B for an angle of three points, A-B and C-D for
// one of four; nothing for a brightness or when a point is missing or not
// found in frame `index`.
void DrawAnalysisLines(QPainter& painter, int pane, const IMAnalysisData& analysis, const IMTrackList& points,
                       int index, const MeasureDocument* document, const PaneMapping& mapping);
// Whether q (in the cell's coordinates) lies on the point's label.
bool HitPointLabel(const IMPointData& point, int pane, const win::POINT& q, const MeasureDocument* document,
                   const PaneMapping& mapping);

#pragma once

// Where the measurement's annotation boxes are drawn over a pane: each
// point's box beside its point and each analysis's beside its points (the
// vertex of a three-point angle, the middle of the others), where the shown
// frame puts them, on the side of the pane's picture with room, and as large
// as their text needs. The boxes keep no place of their own, so they follow
// their points from frame to frame.

#include "overlay/OverlayShape.h"
#include "overlay/PaneMapping.h"
#include "platform/win/Types.h"

#include <optional>
#include <string>

class COverlayRect;
class IMAnalysisList;
class IMTrackList;
class MeasureDocument;

// The box's shape in the cell's coordinates (cell size `cell`) for the
// expanded text; none when the overlay is no measurement box or its record
// is gone.
std::optional<OverlayShape> MeasureBoxInCell(const COverlayRect& box, const std::string& text,
                                             const IMTrackList& points, const IMAnalysisList* analyses, int32_t index,
                                             int pane, const MeasureDocument* document, const PaneMapping& mapping,
                                             const win::SIZE& cell);

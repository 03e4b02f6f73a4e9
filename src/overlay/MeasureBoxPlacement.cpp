#include "overlay/MeasureBoxPlacement.h"

#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "overlay/MeasurementOverlays.h"
#include "overlay/OverlayDrawing.h"
#include "overlay/OverlayRect.h"

#include <algorithm>
#include <vector>

namespace {

// Between the point and the box's near corner, clear of the point's cross
// and its id label.
constexpr int kBoxGap = 14;
// Inside the border, around the text.
constexpr int kBoxPadding = 3;

win::POINT TrimmingOrigin(const MeasureDocument* document)
{
    if (!document || !document->IsTrimmingEnabled())
        return {0, 0};
    const GdiRect trim = document->GetTrimmingRect();
    return {trim.left, trim.top};
}

// The image position the box stands beside.
std::optional<PaneMapping::ImagePosition> Anchor(const COverlayRect& box, const IMTrackList& points,
                                                 const IMAnalysisList* analyses, int32_t index)
{
    if (const std::optional<int32_t> id = PointIdOfOverlay(box.GetName())) {
        const IMPointData* point = points.FindById(*id);
        if (!point)
            return std::nullopt;
        const ShownPoint shown = PointShownAt(*point, index);
        return PaneMapping::ImagePosition{shown.x, shown.y};
    }
    const std::optional<uint32_t> id = AnalysisIdOfOverlay(box.GetName());
    if (!id || !analyses)
        return std::nullopt;
    const IMAnalysisData* analysis = nullptr;
    for (int i = 0; i < analyses->GetCount() && !analysis; ++i)
        if (analyses->GetAt(i)->id == *id)
            analysis = analyses->GetAt(i);
    if (!analysis)
        return std::nullopt;
    std::vector<PaneMapping::ImagePosition> at;
    for (const int32_t pointId : analysis->pointIds)
        if (const IMPointData* point = points.FindById(pointId)) {
            const ShownPoint shown = PointShownAt(*point, index);
            at.push_back({shown.x, shown.y});
        }
    if (at.empty())
        return std::nullopt;
    if (analysis->type == IMAnalysisAngle3 && at.size() == 3)
        return at[1];
    PaneMapping::ImagePosition middle;
    for (const auto& p : at) {
        middle.x += p.x / static_cast<double>(at.size());
        middle.y += p.y / static_cast<double>(at.size());
    }
    return middle;
}

} // namespace

std::optional<OverlayShape> MeasureBoxInCell(const COverlayRect& box, const std::string& text,
                                             const IMTrackList& points, const IMAnalysisList* analyses, int32_t index,
                                             int pane, const MeasureDocument* document, const PaneMapping& mapping,
                                             const win::SIZE& cell)
{
    const std::optional<PaneMapping::ImagePosition> anchor = Anchor(box, points, analyses, index);
    if (!anchor)
        return std::nullopt;
    const win::POINT t = TrimmingOrigin(document);
    const win::POINT p = mapping.ImageToCellPoint(pane, anchor->x - t.x, anchor->y - t.y);
    const win::SIZE textSize = box.fontSize > 0 ? MeasureTextBlock(text, box.fontSize) : win::SIZE{0, 0};
    const int edge = std::max(box.borderWidth, 0) + kBoxPadding;
    // A little more than the widest line: the box breaks its text between
    // words where a line does not fit.
    const int width = textSize.cx + 2 * edge + 4;
    const int height = textSize.cy + 2 * edge;
    // The room is the picture's part of the cell, where the user looks; the
    // whole cell when the picture is smaller than the box.
    const GdiRect cellRect = mapping.GetCellRect(pane);
    GdiRect room = mapping.GetImageRect(pane);
    room.Offset(-cellRect.left, -cellRect.top);
    room = GdiRect(std::max(room.left, 0), std::max(room.top, 0), std::min(room.right, cell.cx),
                   std::min(room.bottom, cell.cy));
    if (room.Width() < width)
        room.left = 0, room.right = cell.cx;
    if (room.Height() < height)
        room.top = 0, room.bottom = cell.cy;
    // Right of and below the point; left of or above it where the room ends.
    int left = p.x + kBoxGap;
    int top = p.y + kBoxGap;
    if (left + width > room.right)
        left = p.x - kBoxGap - width;
    if (top + height > room.bottom)
        top = p.y - kBoxGap - height;
    left = std::max(left, room.left);
    top = std::max(top, room.top);
    return OverlayShape(GdiRect(left, top, left + width, top + height));
}

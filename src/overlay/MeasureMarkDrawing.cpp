#include "overlay/MeasureMarkDrawing.h"

#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "overlay/OverlayDrawing.h"
#include "overlay/OverlayRaster.h"
#include "overlay/PaneMapping.h"
#include "overlay/RectHelpers.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr int kLabelMargin = 4;
constexpr int kLabelEdge = 30;
constexpr int kBigLabelHeight = 24;
constexpr int kLabelHeight = 20;
constexpr int kMarkerClipGrowth = 30;
constexpr int kFramedLabelWidth = 3;

int32_t Trunc(double v)
{
    return static_cast<int32_t>(std::clamp(std::trunc(v), double{INT32_MIN}, double{INT32_MAX}));
}

// The image's top-left in the full image: trimmed documents show their
// trimming area only.
win::POINT TrimmingOrigin(const MeasureDocument& document)
{
    if (!document.IsTrimmingEnabled())
        return {0, 0};
    const GdiRect trim = document.GetTrimmingRect();
    return {trim.left, trim.top};
}

// The label of a point marker at the cell point p.
GdiRect PlaceLabel(const win::POINT& p, const GdiRect& cell, const std::string& text, int height)
{
    const GdiRect measured = MeasureText({0, 0}, text, height);
    win::POINT topLeft = p;
    topLeft.x = p.x > cell.Width() - kLabelEdge ? p.x - (measured.Width() + kLabelMargin) : p.x + kLabelMargin;
    topLeft.y = p.y < kLabelEdge ? p.y + kLabelMargin : p.y - (measured.Height() + kLabelMargin);
    return GdiRect(topLeft.x, topLeft.y, topLeft.x + measured.Width(), topLeft.y + measured.Height());
}

// Where the point is shown at frame `index`; none where it was not found.
std::optional<PaneMapping::ImagePosition> ShownPosition(const IMPointData& point, int index)
{
    const ShownPoint shown = PointShownAt(point, index);
    return shown.valid ? std::optional(PaneMapping::ImagePosition{shown.x, shown.y}) : std::nullopt;
}

// Results mapped and drawn per chunk: the chunk's points and segments stay in
// the nearest cache, where a whole path's would be written out and read back.
constexpr size_t kPathChunk = 256;

// What a track's path is worked out in, kept by each drawing thread, so a
// paint neither allocates nor clears it.
struct PathScratch {
    TrackPath record;
    // Filled through a count held in a register: a vector's end, kept in
    // memory across its growth, would cost a store and a load per segment.
    std::array<LineBatch::Segment, kPathChunk> segments;
    std::array<PaneMapping::ImagePosition, kPathChunk> shifted;
    std::array<win::POINT, kPathChunk> mapped;
};

template <typename T>
void GrowTo(std::vector<T>& v, size_t count)
{
    if (v.size() < count)
        v.resize(count);
}

PathScratch& Scratch()
{
    thread_local PathScratch scratch;
    return scratch;
}

void DrawPath(QPainter& painter, int pane, std::span<const PaneMapping::ImagePosition> positions,
              std::span<const uint8_t> found, win::COLORREF color, const MeasureDocument& document,
              const PaneMapping& mapping)
{
    GdiRect cell = mapping.GetCellRect(pane);
    cell.Offset(-cell.left, -cell.top);
    const bool trimming = document.IsTrimmingEnabled();
    const GdiRect trim = document.GetTrimmingRect();
    const win::POINT t = TrimmingOrigin(document);
    PathScratch& scratch = Scratch();
    // Plain pointers: the segment loop then keeps them in registers instead
    // of finding the thread's scratch again for every segment.
    LineBatch::Segment* const segments = scratch.segments.data();
    PaneMapping::ImagePosition* const shifted = scratch.shifted.data();
    win::POINT* const mapped = scratch.mapped.data();
    // Each chunk starts at the last result of the one before, the start of
    // the segment between them.
    for (size_t first = 0; first + 1 < positions.size(); first += kPathChunk - 1) {
        const size_t n = std::min(kPathChunk, positions.size() - first);
        std::span<const PaneMapping::ImagePosition> image = positions.subspan(first, n);
        if (t.x != 0 || t.y != 0) {
            for (size_t k = 0; k < n; ++k)
                shifted[k] = {image[k].x - t.x, image[k].y - t.y};
            image = {shifted, n};
        }
        mapping.ImageToCellPoints(pane, image, {mapped, n});
        size_t count = 0;
        if (!trimming) {
            // Segments with both ends in the picture's part of the cell are
            // drawn along the way; of the others, those with an end in the
            // cell are drawn below.
            const size_t rest = LineBatch::DrawChain(painter, color, {mapped, n}, found.subspan(first, n),
                                                     cell.ToQRect(), {segments, kPathChunk});
            for (size_t k = 0; k < rest; ++k)
                if (cell.PtIn(segments[k].first) || cell.PtIn(segments[k].second))
                    segments[count++] = segments[k];
        } else {
            for (size_t k = 1; k < n; ++k) {
                const size_t i = first + k;
                const win::POINT from = mapped[k - 1];
                const win::POINT to = mapped[k];
                if (found[i - 1] && found[i] && (cell.PtIn(from) || cell.PtIn(to)) && from != to) {
                    const auto& a = positions[i - 1];
                    const auto& b = positions[i];
                    if (trim.PtIn(Trunc(a.x), Trunc(a.y)) || trim.PtIn(Trunc(b.x), Trunc(b.y)))
                        segments[count++] = {from, to};
                }
            }
        }
        LineBatch::Draw(painter, color, {segments, count});
    }
}

void FillTrackPath(const IMTrackData& track, TrackPath& path, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const auto& slot = track.frames[i];
        const bool found = slot && slot->status == IMTrackFound;
        path.found[i] = found;
        path.positions[i] = found ? PaneMapping::ImagePosition{slot->x, slot->y} : PaneMapping::ImagePosition{};
    }
}

} // namespace

TrackPath TrackPathOf(const IMTrackData& track)
{
    TrackPath path;
    path.positions.resize(track.frames.size());
    path.found.resize(track.frames.size());
    FillTrackPath(track, path, track.frames.size());
    return path;
}

void DrawTrackPath(QPainter& painter, int pane, const IMTrackData* track, const MeasureDocument* document,
                   const PaneMapping& mapping)
{
    if (!track || track->type != IMPointTrack || track->frames.size() < 2 || !document)
        return;
    const size_t count = track->frames.size();
    TrackPath& path = Scratch().record;
    GrowTo(path.positions, count);
    GrowTo(path.found, count);
    FillTrackPath(*track, path, count);
    DrawPath(painter, pane, {path.positions.data(), count}, {path.found.data(), count}, track->color, *document,
             mapping);
}

void DrawTrackPath(QPainter& painter, int pane, const TrackPath& path, win::COLORREF color,
                   const MeasureDocument* document, const PaneMapping& mapping)
{
    const size_t count = std::min(path.positions.size(), path.found.size());
    if (count < 2 || !document)
        return;
    DrawPath(painter, pane, {path.positions.data(), count}, {path.found.data(), count}, color, *document, mapping);
}

namespace {

// The cross and label of a point shown at image position (x, y).
int DrawMarkerAt(QPainter& painter, int pane, const IMPointData& point, double x, double y, bool bigLabel,
                 bool swapColors, bool withLabel, const MeasureDocument* document, const PaneMapping& mapping)
{
    win::POINT t{0, 0};
    if (document) {
        if (document->IsTrimmingEnabled() && !document->GetTrimmingRect().PtIn(Trunc(x), Trunc(y)))
            return 0;
        t = TrimmingOrigin(*document);
    }
    const GdiRect cellInView = mapping.GetCellRect(pane);
    const win::POINT p = mapping.ImageToCellPoint(pane, x - t.x, y - t.y);
    if (!cellInView.PtIn(p.x + cellInView.left, p.y + cellInView.top))
        return 0;
    GdiRect clip = mapping.GetImageRect(pane);
    clip.Offset(-cellInView.left, -cellInView.top);
    DrawCross15(painter, p, point.color, InflateRectCopy(clip, kMarkerClipGrowth));
    if (!withLabel)
        return 1;
    const std::string text = win::FormatString("%d", point.id);
    win::COLORREF textColor = InverseColor(point.color);
    win::COLORREF backColor = point.color;
    if (swapColors)
        std::swap(textColor, backColor);
    const int height = bigLabel ? kBigLabelHeight : kLabelHeight;
    const GdiRect label = PlaceLabel(p, cellInView, text, height);
    const win::POINT topLeft{label.left, label.top};
    if (bigLabel)
        DrawFramedTextLabel(painter, topLeft, text, textColor, backColor, textColor, kFramedLabelWidth, height);
    else
        DrawTextLabel(painter, topLeft, text, textColor, backColor, height);
    return 1;
}

} // namespace

int DrawPointMarker(QPainter& painter, int pane, const IMPointData* point, bool bigLabel, bool swapColors,
                    bool withLabel, const MeasureDocument* document, const PaneMapping& mapping)
{
    if (!point || !point->visible || (point->type == IMPointTrack && !point->validInFrame))
        return 0;
    return DrawMarkerAt(painter, pane, *point, point->x, point->y, bigLabel, swapColors, withLabel, document,
                        mapping);
}

int DrawPointMarkerAt(QPainter& painter, int pane, const IMPointData& point, int index, bool bigLabel,
                      bool swapColors, bool withLabel, const MeasureDocument* document, const PaneMapping& mapping)
{
    if (!point.visible)
        return 0;
    const std::optional<PaneMapping::ImagePosition> at = ShownPosition(point, index);
    return at ? DrawMarkerAt(painter, pane, point, at->x, at->y, bigLabel, swapColors, withLabel, document, mapping)
              : 0;
}

void DrawAnalysisLines(QPainter& painter, int pane, const IMAnalysisData& analysis, const IMTrackList& points,
                       int index, const MeasureDocument* document, const PaneMapping& mapping)
{
    if (!analysis.visible || !analysis.valid || analysis.type < IMAnalysisDistance ||
        analysis.type > IMAnalysisAngle4 || analysis.pointIds.size() != AnalysisPointCount(analysis.type))
        return;
    const win::POINT t = document ? TrimmingOrigin(*document) : win::POINT{0, 0};
    std::array<win::POINT, 4> p{};
    for (size_t i = 0; i < analysis.pointIds.size(); ++i) {
        const IMPointData* point = points.FindById(analysis.pointIds[i]);
        const std::optional<PaneMapping::ImagePosition> at =
            point ? ShownPosition(*point, index) : std::optional<PaneMapping::ImagePosition>();
        if (!at)
            return;
        p[i] = mapping.ImageToCellPoint(pane, at->x - t.x, at->y - t.y);
    }
    DrawLine(painter, p[0], p[1], analysis.color, 1);
    if (analysis.type == IMAnalysisAngle3)
        DrawLine(painter, p[2], p[1], analysis.color, 1);
    else if (analysis.type == IMAnalysisAngle4)
        DrawLine(painter, p[2], p[3], analysis.color, 1);
}

bool HitPointLabel(const IMPointData& point, int pane, const win::POINT& q, const MeasureDocument* document,
                   const PaneMapping& mapping)
{
    const win::POINT t = document ? TrimmingOrigin(*document) : win::POINT{0, 0};
    const win::POINT p = mapping.ImageToCellPoint(pane, point.x - t.x, point.y - t.y);
    return PlaceLabel(p, mapping.GetCellRect(pane), win::FormatString("%d", point.id), kLabelHeight).PtIn(q);
}

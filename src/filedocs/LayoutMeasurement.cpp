#include "filedocs/LayoutMeasurement.h"

#include "docview/BNLightDoc.h"
#include "docview/FrameReader.h"
#include "filedocs/FileCtrlDoc.h"
#include "filedocs/ThumbnailRender.h"
#include "overlay/MeasureBoxPlacement.h"
#include "overlay/MeasureMarkDrawing.h"
#include "overlay/MeasurementOptions.h"
#include "overlay/MeasurementOverlays.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayDrawing.h"
#include "overlay/PaneMapping.h"

#include <QImage>

#include <immintrin.h>

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

namespace {

struct Entry {
    std::weak_ptr<ui::Document> owner;
    std::unique_ptr<DocMeasurement> measurement;
    std::shared_ptr<const MeasureMarks> marks;
};

// Keyed by the document's address; an entry whose document is gone is
// dropped before its address can name another document.
std::mutex registryLock;
std::map<const CBNLightDoc*, Entry> registry;

void Prune()
{
    for (auto it = registry.begin(); it != registry.end();)
        it = it->second.owner.expired() ? registry.erase(it) : std::next(it);
}

int32_t Whole(double v) { return static_cast<int32_t>(std::clamp(std::trunc(v), -1e9, 1e9)); }

// The image position truncated to a pixel, then placed in the cell: the
// pane's scale maps into cell pixels already.
win::POINT ToCell(const CellScale& scale, double x, double y)
{
    const ImagePointF cell = scale(Whole(x), Whole(y));
    return {static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y)};
}

static_assert(sizeof(PaneMapping::ImagePosition) == 2 * sizeof(double) && sizeof(win::POINT) == 2 * sizeof(int32_t));

// Two positions at a time as ToCell maps each: the same truncation, bounds
// and sums in the same order, lane by lane, so the same pixels.
__attribute__((target("avx2"))) size_t MapToCellAvx2(const CellScale& scale, const PaneMapping::ImagePosition* image,
                                                     win::POINT* cell, size_t count)
{
    const __m256d low = _mm256_set1_pd(-1e9);
    const __m256d high = _mm256_set1_pd(1e9);
    const __m256d srcOrigin = _mm256_setr_pd(scale.srcLeft, scale.srcTop, scale.srcLeft, scale.srcTop);
    const __m256d srcSize = _mm256_setr_pd(scale.srcWidth, scale.srcHeight, scale.srcWidth, scale.srcHeight);
    const __m256d destOrigin = _mm256_setr_pd(scale.destLeft, scale.destTop, scale.destLeft, scale.destTop);
    const __m256d destSize = _mm256_setr_pd(scale.destWidth, scale.destHeight, scale.destWidth, scale.destHeight);
    size_t i = 0;
    for (; i + 2 <= count; i += 2) {
        __m256d v = _mm256_loadu_pd(&image[i].x);
        v = _mm256_round_pd(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
        v = _mm256_min_pd(_mm256_max_pd(v, low), high);
        v = _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(v, srcOrigin), destSize), srcSize);
        v = _mm256_add_pd(destOrigin, v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&cell[i]), _mm256_cvttpd_epi32(v));
    }
    return i;
}

// Many positions as ToCell maps each, with a valid scale: a track's path
// maps a thousand on every paint.
void MapToCell(const CellScale& scale, const PaneMapping::ImagePosition* image, win::POINT* cell, size_t count)
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    size_t i = avx2 ? MapToCellAvx2(scale, image, cell, count) : 0;
    for (; i < count; ++i)
        cell[i] = ToCell(scale, image[i].x, image[i].y);
}

class LayoutPaneMapping : public PaneMapping {
public:
    explicit LayoutPaneMapping(const LiveBackParam& layout) : layout_(layout) {}
    GdiRect GetCellRect(int pane) const override { return GdiRect::FromWin(layout_.GetCellRect(pane)); }
    GdiRect GetImageRect(int pane) const override
    {
        const PixelRect r = layout_.GetImageRect(pane);
        return GdiRect(r.left, r.top, r.right + 1, r.bottom + 1);
    }
    win::POINT ImageToCellPoint(int pane, double x, double y) const override
    {
        return ToCell(layout_.ImageToCellScale(pane), x, y);
    }
    // The pane's scale looked up once for all the positions.
    void ImageToCellPoints(int pane, std::span<const ImagePosition> image, std::span<win::POINT> cell) const override
    {
        const CellScale scale = layout_.ImageToCellScale(pane);
        if (!scale.valid) {
            std::fill(cell.begin(), cell.end(), win::POINT{0, 0});
            return;
        }
        MapToCell(scale, image.data(), cell.data(), std::min(image.size(), cell.size()));
    }

private:
    const LiveBackParam& layout_;
};

// `doc` is a pin: a close asked while the run reads waits for its end.
class DocFrames : public TrackFrameSource {
public:
    explicit DocFrames(std::shared_ptr<CBNLightDoc> doc)
        : doc_(std::move(doc)), first_(doc_->GetFirstFrame()), reader_(doc_->OpenFrameReader(true, 1))
    {
    }
    QImage ReadFrame(int32_t index) override
    {
        if (!reader_)
            return QImage();
        BlockFrame at = first_;
        at.frame += index;
        std::shared_ptr<const Bitmap> frame = reader_->Read(at);
        if (!frame || frame->isNull() || frame->bitCount() != 24)
            return QImage();
        // The image keeps the frame alive; no pixel is copied.
        auto* keep = new std::shared_ptr<const Bitmap>(frame);
        return QImage(frame->bits(), frame->width(), frame->height(), frame->stride(), QImage::Format_BGR888,
                      [](void* p) { delete static_cast<std::shared_ptr<const Bitmap>*>(p); }, keep);
    }
    // Every reader of the document keeps reader state of its own.
    std::shared_ptr<TrackFrameSource> OpenAnother() override { return std::make_shared<DocFrames>(doc_); }

private:
    std::shared_ptr<CBNLightDoc> doc_;
    BlockFrame first_;
    std::unique_ptr<FrameReader> reader_;
};

} // namespace

win::SIZE DocMeasureAdapter::GetImageSizePacked() const
{
    int32_t w = 0, h = 0;
    doc_.GetImageSize(w, h);
    return {w, h};
}

bool DocMeasureAdapter::IsTrimmingEnabled() const
{
    const auto* file = dynamic_cast<const CFileCtrlDoc*>(&doc_);
    return file && file->IsTrimEnabled();
}

GdiRect DocMeasureAdapter::GetTrimmingRect() const
{
    const auto* file = dynamic_cast<const CFileCtrlDoc*>(&doc_);
    return file ? GdiRect::FromWin(file->GetTrimRect()) : GdiRect();
}

int32_t DocMeasureAdapter::GetFrameCount() const
{
    return std::max(doc_.GetLastFrame().frame - doc_.GetFirstFrame().frame + 1, 0);
}

int32_t DocMeasureAdapter::GetCurrentFrameIndex() const { return doc_.GetCurFrame().frame - doc_.GetFirstFrame().frame; }

double DocMeasureAdapter::GetFrameTimeMs(int32_t index) const
{
    BlockFrame at = doc_.GetFirstFrame();
    at.frame += index;
    return GetFrameTime(at, doc_);
}

DocMeasurement* MeasurementOf(CBNLightDoc* doc, bool create)
{
    if (!doc)
        return nullptr;
    std::lock_guard lock(registryLock);
    Prune();
    auto it = registry.find(doc);
    if (it != registry.end())
        return it->second.measurement.get();
    std::weak_ptr<ui::Document> owner = doc->weak_from_this();
    if (!create || owner.expired())
        return nullptr;
    Entry& entry = registry[doc];
    entry.owner = owner;
    entry.measurement = std::make_unique<DocMeasurement>(*doc);
    // Lengths start in the unit the user last chose (IMACTUALCONV STDLEN_UNIT).
    InitTrackListForImage(entry.measurement->points, entry.measurement->document.GetImageSizePacked().cy,
                          MeasurementSettings().Load().unit);
    return entry.measurement.get();
}

void HandOverMeasurementBoxes(OverlayList& list, CBNLightDoc* leaving, CBNLightDoc* coming)
{
    DocMeasurement* left = MeasurementOf(leaving, false);
    for (int i = list.GetCount() - 1; i >= 0; --i) {
        const std::string name = list.GetAt(i)->GetName();
        if (!PointIdOfOverlay(name) && !AnalysisIdOfOverlay(name))
            continue;
        std::unique_ptr<COverlayObject> box = list.RemoveAt(i, left ? 0 : 1);
        if (left)
            left->boxes.insert(left->boxes.begin(), std::move(box));
    }
    if (DocMeasurement* back = MeasurementOf(coming, false)) {
        for (std::unique_ptr<COverlayObject>& box : back->boxes)
            list.Add(std::move(box));
        back->boxes.clear();
    }
}

void PublishMarks(const CBNLightDoc* doc, std::shared_ptr<const MeasureMarks> marks)
{
    std::lock_guard lock(registryLock);
    Prune();
    auto it = registry.find(doc);
    if (it != registry.end())
        it->second.marks = std::move(marks);
}

std::shared_ptr<const MeasureMarks> PublishedMarks(const CBNLightDoc* doc)
{
    std::lock_guard lock(registryLock);
    // A document made where a closed one was must not show that one's marks.
    Prune();
    auto it = registry.find(doc);
    return it != registry.end() ? it->second.marks : nullptr;
}

void DrawMeasureMarks(QPainter& painter, const LiveBackParam& layout, int pane, const MeasureMarks& marks,
                      const MeasureDocument& document)
{
    const LayoutPaneMapping mapping(layout);
    const int32_t index = document.GetCurrentFrameIndex();
    painter.save();
    const IMTrackList* points = marks.points.get();
    if (!points) {
        painter.restore();
        return;
    }
    double ox = 0, oy = 0, angle = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0;
    points->GetOrigin(ox, oy, angle);
    points->GetReference(x1, y1, x2, y2, length);
    if (marks.axisVisible) {
        const win::POINT o = mapping.ImageToCellPoint(pane, ox, oy);
        DrawAxisCross(painter, o.x, o.y, angle);
    }
    if (marks.referenceVisible && (x1 != x2 || y1 != y2))
        DrawLine(painter, mapping.ImageToCellPoint(pane, x1, y1), mapping.ImageToCellPoint(pane, x2, y2), 0x00FFFF, 1);
    for (int i = 0; marks.pointsVisible && i < points->GetCount(); ++i) {
        const IMPointData* point = points->GetAt(i);
        if (!point || !point->visible || (marks.selectedOnly && point->id != marks.selectedId))
            continue;
        // A tracked point is drawn where the shown frame puts it, which may
        // have moved on since the marks were published.
        if (marks.drawTracks && point->type == IMPointTrack) {
            if (static_cast<size_t>(i) < marks.paths.size())
                DrawTrackPath(painter, pane, marks.paths[static_cast<size_t>(i)], point->color, &document, mapping);
            else
                DrawTrackPath(painter, pane, static_cast<const IMTrackData*>(point), &document, mapping);
        }
        DrawPointMarkerAt(painter, pane, *point, index, point->id == marks.selectedId, false, !marks.plusMarkOnly,
                          &document, mapping);
    }
    for (int i = 0; marks.analyses && i < marks.analyses->GetCount(); ++i)
        DrawAnalysisLines(painter, pane, *marks.analyses->GetAt(i), *points, index, &document, mapping);
    painter.restore();
}

std::optional<OverlayShape> MeasureBoxShape(QPainter& painter, const LiveBackParam& layout, int pane,
                                            const MeasureMarks& marks, const MeasureDocument& document,
                                            const COverlayRect& box, const std::string& text)
{
    if (!marks.points)
        return std::nullopt;
    const QPaintDevice* cell = painter.device();
    const win::SIZE size = cell ? win::SIZE{cell->width(), cell->height()} : win::SIZE{0, 0};
    return MeasureBoxInCell(box, text, *marks.points, marks.analyses.get(), document.GetCurrentFrameIndex(), pane,
                            &document, LayoutPaneMapping(layout), size);
}

std::shared_ptr<MeasureMarks> CopyMarks(const IMTrackList& points, const IMAnalysisList& analyses)
{
    auto marks = std::make_shared<MeasureMarks>();
    auto pointsCopy = std::make_shared<IMTrackList>();
    double ox = 0, oy = 0, angle = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0;
    points.GetOrigin(ox, oy, angle);
    points.GetReference(x1, y1, x2, y2, length);
    pointsCopy->SetOrigin(ox, oy, angle);
    pointsCopy->SetReference(x1, y1, x2, y2, length);
    pointsCopy->SetUnit(points.GetUnit());
    pointsCopy->SetTestName(points.GetTestName());
    for (int i = 0; i < points.GetCount(); ++i) {
        const IMPointData* p = points.GetAt(i);
        if (p->type == IMPointTrack) {
            const auto& track = static_cast<const IMTrackData&>(*p);
            pointsCopy->Append(std::make_unique<IMTrackData>(track));
            marks->paths.push_back(TrackPathOf(track));
        } else {
            pointsCopy->Append(std::make_unique<IMPointData>(*p));
            marks->paths.emplace_back();
        }
    }
    pointsCopy->selectedId = points.selectedId;
    auto analysesCopy = std::make_shared<IMAnalysisList>();
    for (int i = 0; i < analyses.GetCount(); ++i) {
        const IMAnalysisData* a = analyses.GetAt(i);
        IMAnalysisData* copy = analysesCopy->Add(a->type, a->color);
        *copy = *a;
    }
    marks->points = std::move(pointsCopy);
    marks->analyses = std::move(analysesCopy);
    marks->selectedId = points.selectedId;
    return marks;
}

void AttachMeasureMarks(PaneCellInput& input, const CBNLightDoc* doc)
{
    if (!doc)
        return;
    input.marks = PublishedMarks(doc);
    if (input.marks)
        input.marksDocument = std::make_shared<DocMeasureAdapter>(*doc);
    if (input.marks && input.marks->magnifierAt)
        input.magnifierAt = input.marks->magnifierAt;
}

std::shared_ptr<TrackFrameSource> OpenDocTrackFrames(const std::shared_ptr<CBNLightDoc>& doc)
{
    return doc ? std::make_shared<DocFrames>(doc->Pin()) : nullptr;
}

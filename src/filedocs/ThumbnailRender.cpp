#include "filedocs/ThumbnailRender.h"

#include "docview/BNLightDoc.h"
#include "docview/PlaceholderImage.h"
#include "filedocs/LayoutMagnifier.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/RenderAreaBlend.h"
#include "foundation/FileKinds.h"
#include "formats/JpegCodec.h"
#include "foundation/PathHelpers.h"
#include "filedocs/LayoutAnnotations.h"
#include "overlay/OverlayDrawing.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The part of a frame of `frame` pixels, in the pixels of that frame
// decoded at width x height: each edge on the reduced pixel that covers it.
PixelRect ReducedPart(const PixelRect& part, win::SIZE frame, int32_t width, int32_t height)
{
    const auto scale = [](int32_t at, int32_t reduced, int32_t full) {
        return static_cast<int32_t>(static_cast<int64_t>(at) * reduced / full);
    };
    PixelRect reduced;
    reduced.left = scale(part.left, width, frame.cx);
    reduced.top = scale(part.top, height, frame.cy);
    reduced.right = std::max(reduced.left, std::min(width - 1, scale(part.right + 1, width, frame.cx) - 1));
    reduced.bottom = std::max(reduced.top, std::min(height - 1, scale(part.bottom + 1, height, frame.cy) - 1));
    return reduced;
}

constexpr int kTitleTextMargin = 3;
// Rows of a cell drawn before the render areas are blended into them.
constexpr int32_t kBlendRowsAtATime = 16;

// The 24-bit picture's pixels, for drawing into it.
QImage CanvasOf(Bitmap& picture)
{
    return QImage(picture.bits(), picture.width(), picture.height(), picture.stride(), QImage::Format_BGR888);
}

QRect ToQRect(const win::RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

bool IsSequenceFile(const std::string& path) { return IsBmpFile(path) || IsTiffFile(path) || IsJpegFile(path); }

void DrawTitleBox(QPainter& painter, const QRect& box, const QColor& fill, const std::string& text)
{
    painter.fillRect(box, ToQColor(kLayoutFrameColor));
    painter.fillRect(box.adjusted(1, 1, -1, -1), fill);
    const QRect inner = box.adjusted(kTitleTextMargin, kTitleTextMargin, -kTitleTextMargin, -kTitleTextMargin);
    const QString elided =
        painter.fontMetrics().elidedText(QString::fromStdString(text), Qt::ElideRight, std::max(0, inner.width()));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
}

// The pane's image: the part shown (source rectangle) into its place in the cell.
void DrawPaneImage(QPainter& painter, const LiveDrawCamParam& item, const Bitmap& image, bool smooth)
{
    if (!item.valid || image.isNull())
        return;
    const QImage source = PixelsOf(image);
    const PixelRect& s = item.srcRect;
    const PixelRect& d = item.destRect;
    const QRect from(s.left, s.top, s.Width(), s.Height());
    const QRect to(d.left, d.top, d.Width(), d.Height());
    const bool scaled = item.mode != LiveDrawCamParam::Actual && from.size() != to.size();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled && smooth);
    painter.drawImage(to, source, from);
}

// An overlay shape in cell pixels: image-bound shapes through the pane's
// placement, the others as they are.
OverlayShape ShapeInCell(const LiveBackParam& layout, int pane, const COverlayObject& object)
{
    if (!object.imageBound)
        return object.shape;
    std::array<win::POINT, 4> c = object.shape.Corners();
    for (win::POINT& p : c)
        p = layout.ImageToViewPoint(pane, p);
    return OverlayShape(c[0], c[1], c[2], c[3], object.shape.GetAngle());
}

// `placed`: where the box goes instead of its own shape (in cell pixels).
void DrawOverlayRect(QPainter& painter, const LiveBackParam& layout, int pane, const COverlayRect& object,
                     const std::string& text, const CBNLightDoc* testDoc,
                     const std::optional<OverlayShape>& placed = std::nullopt)
{
    const OverlayShape shape = placed ? *placed : ShapeInCell(layout, pane, object);
    // The selection handles reach past the shape.
    if (!shape.GetBoundingRect().ToQRect().adjusted(-50, -50, 50, 50).intersects(painter.viewport()))
        return;
    // The test document's shown picture, held while it is drawn.
    std::shared_ptr<const Bitmap> test;
    QImage testImage;
    if (testDoc) {
        test = testDoc->GetShownPicture()->Image();
        if (test && !test->isNull())
            testImage = PixelsOf(*test);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    DrawOverlayObject(painter, object, shape, text, testImage.isNull() ? nullptr : &testImage);
    painter.restore();
}

// Some overlay from `from` on is drawn with the layers.
bool HasVisibleOverlays(const OverlayList* overlays, int from)
{
    for (int i = from; overlays && i < overlays->GetCount(); ++i) {
        const auto* object = dynamic_cast<const COverlayRect*>(overlays->GetAt(i));
        if (object && object->visible)
            return true;
    }
    return false;
}

// What a render area of the image overlay draws: the source pane's picture,
// cut at its source area, into the area's shape at the area's opacity. An
// unturned area over a 24-bit source is blended straight into the picture's
// rows; others go through QPainter.
struct RenderAreaImage {
    const OverlaySource* source = nullptr; // null: nothing
    OverlayShape shape;
    bool straight = false;
};

RenderAreaImage RenderAreaImageOf(const LiveBackParam& layout, int pane, const COverlayRect& object,
                                  const std::array<OverlaySource, 4>& sources)
{
    const auto* area = dynamic_cast<const COverlayImageSuperimpose*>(&object);
    const int index = area && area->renderSource ? RenderAreaNameIndex(area->GetName()) : -1;
    if (index < 0 || object.alpha <= 0)
        return {};
    const OverlaySource& source = sources[static_cast<size_t>(index)];
    if (!source.image || source.image->isNull() || source.area.IsEmpty())
        return {};
    RenderAreaImage image{&source, ShapeInCell(layout, pane, object)};
    image.straight = image.shape.GetAngle() == 0 && source.image->bitCount() == 24;
    return image;
}

void DrawRenderAreaImage(QPainter& painter, Bitmap& picture, const win::RECT& cell, const LiveBackParam& layout,
                         int pane, const COverlayRect& object, const std::array<OverlaySource, 4>& sources)
{
    const RenderAreaImage image = RenderAreaImageOf(layout, pane, object, sources);
    if (!image.source)
        return;
    if (image.straight) {
        const win::POINT o = image.shape.GetPosition();
        BlendAreaInto(picture, GdiRect::FromWin(cell), {cell.left + o.x, cell.top + o.y},
                      static_cast<int32_t>(image.shape.GetWidth()), static_cast<int32_t>(image.shape.GetHeight()),
                      *image.source->image, image.source->area, object.alpha);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawImageInShape(painter, image.shape, PixelsOf(*image.source->image), image.source->area,
                     MakeRgba(0, 0, object.alpha, 0));
    painter.restore();
}

} // namespace

QImage PixelsOf(const Bitmap& bitmap)
{
    // Every index must have a colour.
    if (bitmap.bitCount() == 8) {
        QImage image(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(), QImage::Format_Indexed8);
        const std::vector<uint32_t>& palette = bitmap.palette();
        QList<QRgb> table;
        for (uint32_t i = 0; i < 256; ++i)
            table.append(0xFF000000u | (i < palette.size() ? palette[i] : i | i << 8 | i << 16));
        image.setColorTable(table);
        return image;
    }
    return QImage(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(),
                  bitmap.bitCount() == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
}

QColor ToQColor(win::COLORREF colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

uint32_t CharSum(const std::string& text)
{
    int32_t sum = 0;
    for (char c : text)
        sum += static_cast<signed char>(c);
    return static_cast<uint32_t>(sum);
}

win::COLORREF TitleColor(const std::string& testName)
{
    const uint32_t s = CharSum(testName);
    const uint32_t b = 240 - 15 * (s % 5);
    const auto rgb = [](uint32_t r, uint32_t g, uint32_t bl) { return r | (g << 8) | (bl << 16); };
    switch (s % 7) {
    case 0: return rgb(b, 255, 255);
    case 1: return rgb(255, b, 255);
    case 2: return rgb(255, 255, b);
    case 3: return rgb(b, b, 255);
    case 4: return rgb(255, b, b);
    case 5: return rgb(b, 255, b);
    default: return rgb(b, b, b);
    }
}

std::string LayoutTestName(const std::string& path)
{
    std::string folder = GetPathFolder(path);
    if (IsSequenceFile(path))
        folder = GetPathFolder(folder);
    return GetPathFileName(folder);
}

std::string LayoutFileText(const std::string& path)
{
    return IsSequenceFile(path) ? GetPathFileName(GetPathFolder(path)) : GetPathTitle(path);
}

Bitmap BuildBackground(const LiveBackParam& layout, int paneCount, const std::array<PaneTitle, 4>& titles,
                             bool showTitles)
{
    const int32_t width = std::max(1, layout.clientRect.right - layout.clientRect.left);
    const int32_t height = std::max(1, layout.clientRect.bottom - layout.clientRect.top);
    Bitmap picture(width, height, 24);
    QImage image = CanvasOf(picture);
    QPainter painter(&image);
    painter.fillRect(image.rect(), ToQColor(kLayoutBackground));
    DrawFramesAndTitles(painter, layout, paneCount, titles, showTitles);
    return picture;
}

void DrawFramesAndTitles(QPainter& painter, const LiveBackParam& layout, int paneCount,
                         const std::array<PaneTitle, 4>& titles, bool showTitles)
{
    for (int pane = 0; pane < std::min(paneCount, 4); ++pane) {
        const QRect cell = ToQRect(layout.GetCellRect(pane)).adjusted(-1, -1, 1, 1);
        painter.setPen(ToQColor(kLayoutFrameColor));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        const PaneTitle& title = titles[static_cast<size_t>(pane)];
        if (!showTitles || !title.present)
            continue;
        const QColor fill = ToQColor(TitleColor(title.testName));
        const QRect box = ToQRect(layout.GetTitleRect(pane));
        if (box.height() <= 0)
            continue;
        painter.setPen(Qt::black);
        DrawTitleBox(painter, box, fill, title.testName);
        painter.setPen(Qt::black);
        DrawTitleBox(painter, box.translated(box.width(), 0), fill, title.fileText);
    }
}

int32_t PaneDecodeScale(const LiveBackParam& layout, int pane)
{
    const LiveDrawCamParam* item = layout.GetItem(pane);
    if (!item || !item->valid || item->mode == LiveDrawCamParam::Actual)
        return 1;
    const PixelRect& s = item->srcRect;
    const PixelRect& d = item->destRect;
    if (d.Width() < 1 || d.Height() < 1)
        return 1;
    return JpegShownScale(s.Width(), s.Height(), d.Width(), d.Height());
}

PaneCellPainter::PaneCellPainter(const LiveBackParam& layout, int pane, PaneCellInput input)
    : layout_(layout), pane_(pane), input_(std::move(input))
{
    const win::SIZE size = layout.GetCellSize();
    const win::RECT r = layout.GetCellRect(pane);
    const LiveDrawCamParam* item = layout.GetItem(pane);
    if (r.left < 0 || r.top < 0 || !item)
        return;
    const int32_t width = std::max(1, static_cast<int32_t>(size.cx));
    const int32_t height = std::max(1, static_cast<int32_t>(size.cy));
    cell_ = {r.left, r.top, r.left + width, r.top + height};
    placed_ = *item;
    if (input_.placeholder || !input_.image || input_.image->isNull()) {
        // The placeholder keeps its own scale: its tile repeats over the
        // image area as it is, however large the pane's pictures are. Only
        // the part inside the cell is made (a zoomed image area may be far
        // larger).
        PixelRect& d = placed_.destRect;
        d.left = std::max(d.left, 0);
        d.top = std::max(d.top, 0);
        d.right = std::min(d.right, width - 1);
        d.bottom = std::min(d.bottom, height - 1);
        if (d.Width() < 1 || d.Height() < 1)
            placed_.valid = false;
        const int32_t w = std::max(1, d.Width());
        const int32_t h = std::max(1, d.Height());
        auto pattern = std::make_shared<Bitmap>();
        pattern->allocate(w, h, 24);
        input_.image = CreatePatternImageBitmap(std::move(pattern));
        placed_.srcRect = PixelRect{0, 0, w - 1, h - 1};
    }
    const Bitmap& image = *input_.image;
    const PixelRect framePart = placed_.srcRect;
    if (input_.frame.cx > 0 && input_.frame.cy > 0 && !image.isNull())
        placed_.srcRect = ReducedPart(framePart, input_.frame, image.width(), image.height());
    direct_ = image.bitCount() == 24 && placed_.valid;
    if (direct_) {
        const PixelRect& s = placed_.srcRect;
        const PixelRect& d = placed_.destRect;
        // Scaled or not as the frame's own pixels would be.
        const bool scaled = placed_.mode != LiveDrawCamParam::Actual &&
                            (s.Width() != d.Width() || s.Height() != d.Height() ||
                             framePart.Width() != d.Width() || framePart.Height() != d.Height());
        plan_ = std::make_unique<StretchPlan>(d, s, image.width(), image.height(), scaled && input_.smooth);
        if (!plan_->IsEmpty())
            imageArea_ = {std::max(cell_.left, cell_.left + d.left), std::max(cell_.top, cell_.top + d.top),
                          std::min(cell_.right, cell_.left + d.right + 1),
                          std::min(cell_.bottom, cell_.top + d.bottom + 1)};
    }
    ownLayers_ = input_.selected || input_.magnifierAt || (!direct_ && placed_.valid && !image.isNull()) ||
                 (input_.marks && input_.marksDocument) || input_.trimArea || input_.mappingArrow;
    layers_ = ownLayers_ || HasVisibleOverlays(input_.overlays, 0);
}

bool PaneCellPainter::ShowsOtherPanes(const OverlayList* overlays)
{
    for (int i = 0; overlays && i < overlays->GetCount(); ++i) {
        const auto* area = dynamic_cast<const COverlayImageSuperimpose*>(overlays->GetAt(i));
        if (area && area->visible && area->renderSource)
            return true;
    }
    return false;
}

void PaneCellPainter::SetOverlaySources(const std::array<OverlaySource, 4>& sources)
{
    overlaySources_ = sources;
    rowAreas_.clear();
    layersFrom_ = 0;
    // The areas in front go into the rows as long as nothing drawn with the
    // layers (the image itself, a tint, a frame, a turned area) comes before
    // them: the pixels stay those of drawing everything in the layers.
    const OverlayList* overlays = input_.overlays;
    for (; direct_ && overlays && layersFrom_ < overlays->GetCount(); ++layersFrom_) {
        const auto* object = dynamic_cast<const COverlayRect*>(overlays->GetAt(layersFrom_));
        if (!object || !object->visible)
            continue;
        const auto* area = dynamic_cast<const COverlayImageSuperimpose*>(object);
        if (!area || area->fillArea || area->showFrame)
            break;
        const RenderAreaImage image = RenderAreaImageOf(layout_, pane_, *object, overlaySources_);
        if (!image.source)
            continue;
        if (!image.straight)
            break;
        const win::POINT o = image.shape.GetPosition();
        RenderAreaRows rows(GdiRect::FromWin(cell_), {cell_.left + o.x, cell_.top + o.y},
                            static_cast<int32_t>(image.shape.GetWidth()), static_cast<int32_t>(image.shape.GetHeight()),
                            *image.source->image, image.source->area, object->alpha);
        if (!rows.IsEmpty())
            rowAreas_.push_back(std::move(rows));
    }
    layers_ = ownLayers_ || HasVisibleOverlays(overlays, layersFrom_);
}

PanePlacement PaneCellPainter::Placement() const
{
    PanePlacement placement;
    placement.cell = cell_;
    placement.imageArea = imageArea_;
    placement.source = placed_.srcRect;
    placement.dest = placed_.destRect;
    placement.mode = placed_.mode;
    placement.valid = placed_.valid && direct_;
    placement.smooth = input_.smooth;
    placement.placeholder = input_.placeholder || !input_.image || input_.image->isNull();
    if (input_.image)
        placement.image = {input_.image->width(), input_.image->height()};
    return placement;
}

bool LayoutCellContent::SamePlacement(const LayoutCellContent& other) const
{
    return known && other.known && blank == other.blank && (blank || placement == other.placement);
}

bool LayoutCellContent::SameImage(const LayoutCellContent& other) const
{
    if (!SamePlacement(other))
        return false;
    if (blank || placement.placeholder)
        return true;
    // Compared by owner: a picture gone meanwhile is told from any later one.
    const bool none = !frame.owner_before(std::weak_ptr<const ShownPicture>{}) &&
                      !std::weak_ptr<const ShownPicture>{}.owner_before(frame);
    return !none && !frame.owner_before(other.frame) && !other.frame.owner_before(frame);
}

void PaneCellPainter::DrawRows(Bitmap& picture, int32_t top, int32_t bottom, bool imageOnly) const
{
    const bool paint = picture.bitCount() == 32;
    if (picture.isNull() || (picture.bitCount() != 24 && !paint))
        return;
    const int32_t left = cell_.left;
    const int32_t right = std::min(cell_.right, picture.width());
    const int32_t first = std::max(top, cell_.top);
    const int32_t end = std::min({bottom, cell_.bottom, picture.height()});
    if (left >= right)
        return;
    const uint8_t fill[3] = {static_cast<uint8_t>(kLayoutBackground >> 16), static_cast<uint8_t>(kLayoutBackground >> 8),
                             static_cast<uint8_t>(kLayoutBackground)};
    const bool grey = fill[0] == fill[1] && fill[1] == fill[2];
    const uint32_t fill32 = 0xFF000000u | fill[0] | static_cast<uint32_t>(fill[1]) << 8 |
                            static_cast<uint32_t>(fill[2]) << 16;
    const auto fillRow = [&](int32_t y, int32_t from, int32_t to) {
        if (to <= from)
            return;
        uint8_t* row = picture.row(y);
        if (paint) {
            std::fill_n(reinterpret_cast<uint32_t*>(row) + from, to - from, fill32);
            return;
        }
        if (grey) {
            std::memset(row + 3 * static_cast<ptrdiff_t>(from), fill[0], 3 * static_cast<size_t>(to - from));
            return;
        }
        for (int32_t x = from; x < to; ++x)
            std::memcpy(row + 3 * static_cast<ptrdiff_t>(x), fill, 3);
    };
    // Blends outside the image need not be those drawn there before.
    imageOnly = imageOnly && rowAreas_.empty();
    const bool imageColumns = imageArea_.left < imageArea_.right;
    for (int32_t y = first; y < end && !imageOnly; ++y) {
        if (imageColumns && y >= imageArea_.top && y < imageArea_.bottom) {
            fillRow(y, left, std::min(right, imageArea_.left));
            fillRow(y, std::max(left, imageArea_.right), right);
        } else {
            fillRow(y, left, right);
        }
    }
    if (!direct_ || !plan_)
        return;
    const win::POINT origin{cell_.left, cell_.top};
    const win::RECT clip{left, cell_.top, right, cell_.bottom};
    if (rowAreas_.empty()) {
        plan_->Draw(*input_.image, picture, origin, clip, first, end);
        return;
    }
    // The areas are blended into a few rows at a time while those rows are
    // still in the cache (the source pictures are read in longer runs than
    // a row's). An image drawn one to one is not drawn first: its row is
    // the blends' base.
    AreaRowScratch scratch;
    const bool straight = plan_->IsStraight();
    for (int32_t y = first; y < end; ++y) {
        RowBase base;
        if (straight)
            base.pixels = plan_->StraightRow(*input_.image, picture, origin, clip, y, base.from, base.to);
        else if ((y - first) % kBlendRowsAtATime == 0)
            plan_->Draw(*input_.image, picture, origin, clip, y, std::min(end, y + kBlendRowsAtATime));
        if (paint)
            BlendAreasIntoRow(reinterpret_cast<uint32_t*>(picture.row(y)), y, picture.width(), rowAreas_, scratch,
                              base);
        else
            BlendAreasIntoRow(picture.row(y), y, picture.width(), rowAreas_, scratch, base);
    }
}

void PaneCellPainter::DrawMappingArrow(QPainter& painter) const
{
    painter.setOpacity(1.0);
    DrawArrow(painter, layout_.ImageToViewPoint(pane_, input_.mappingArrow->a),
              layout_.ImageToViewPoint(pane_, input_.mappingArrow->b), kMappingArrowColor);
}

void PaneCellPainter::DrawTrimmingArea(QPainter& painter, int32_t width, int32_t height) const
{
    // The area in the cell's pixels: shaded around, framed with handles.
    const win::POINT offset = layout_.GetCellOffset(pane_);
    GdiRect area = GdiRect::FromWin(layout_.ImageRectToView(pane_, *input_.trimArea));
    area.Offset(-offset.x, -offset.y);
    painter.setOpacity(1.0);
    DimOutside(painter, GdiRect(0, 0, width, height), area, kTrimShadeColor, kTrimShadeColor,
               MakeRgba(0, 0, kTrimShadeOpacity, 0));
    DrawRectSelection(painter, area);
}

void PaneCellPainter::DrawOverlayList(QPainter& painter, Bitmap& picture) const
{
    for (int i = layersFrom_; i < input_.overlays->GetCount(); ++i) {
        const auto* object = dynamic_cast<const COverlayRect*>(input_.overlays->GetAt(i));
        if (!object || !object->visible)
            continue;
        DrawRenderAreaImage(painter, picture, cell_, layout_, pane_, *object, overlaySources_);
        const std::string text = AnnotationTextToDraw(input_.annotations.get(), *object);
        // A measurement's box stands beside its point.
        std::optional<OverlayShape> placed;
        if (input_.marks && input_.marksDocument)
            placed = MeasureBoxShape(painter, layout_, pane_, *input_.marks, *input_.marksDocument, *object, text);
        DrawOverlayRect(painter, layout_, pane_, *object, text,
                        AnnotationTestDocToDraw(input_.annotations.get(), *object), placed);
    }
}

void PaneCellPainter::DrawMeasurementLayer(QPainter& painter) const
{
    DrawMeasureMarks(painter, layout_, pane_, *input_.marks, *input_.marksDocument);
}

void PaneCellPainter::DrawSelectedPaneFrame(QPainter& painter) const
{
    painter.setOpacity(1.0);
    QPen pen(ToQColor(kSelectedPaneColor), kSelectedPaneFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int half = kSelectedPaneFrameWidth / 2;
    const int cellWidth = cell_.right - cell_.left;
    const int cellHeight = cell_.bottom - cell_.top;
    painter.drawRect(QRect(half, half, cellWidth - 2 * half - 1, cellHeight - 2 * half - 1));
}

void PaneCellPainter::RenderPane(Bitmap& picture) const
{
    if (!layers_ || picture.isNull() || (picture.bitCount() != 24 && picture.bitCount() != 32))
        return;
    const int32_t width = std::min(cell_.right, picture.width()) - cell_.left;
    const int32_t height = std::min(cell_.bottom, picture.height()) - cell_.top;
    if (width <= 0 || height <= 0)
        return;
    // The cell's part of the picture, drawn in place. The views' format is
    // B, G, R, 255 in memory: Format_RGB32 on a little-endian processor.
    static_assert(std::endian::native == std::endian::little);
    const int32_t bytes = picture.bitCount() / 8;
    QImage cell(picture.row(cell_.top) + bytes * static_cast<ptrdiff_t>(cell_.left), width, height, picture.stride(),
                bytes == 4 ? QImage::Format_RGB32 : QImage::Format_BGR888);
    QPainter painter(&cell);
    if (!direct_)
        DrawPaneImage(painter, placed_, *input_.image, input_.smooth);
    if (input_.mappingArrow)
        DrawMappingArrow(painter);
    if (input_.trimArea)
        DrawTrimmingArea(painter, width, height);
    if (input_.overlays)
        DrawOverlayList(painter, picture);
    if (input_.marks && input_.marksDocument)
        DrawMeasurementLayer(painter);
    if (input_.selected)
        DrawSelectedPaneFrame(painter);
    if (input_.magnifierAt && input_.image && !input_.image->isNull()) {
        const win::POINT mouse = *input_.magnifierAt;
        const win::POINT offset = layout_.GetCellOffset(pane_);
        const std::optional<MagnifierPlacement> at =
            PlaceMagnifier(layout_.ViewToItemImagePoint(pane_, mouse), input_.image->width(),
                           input_.image->height(), {mouse.x - offset.x, mouse.y - offset.y},
                           cell_.right - cell_.left, cell_.bottom - cell_.top);
        if (at)
            DrawMagnifier(painter, *input_.image, *at);
    }
}

#include "filedocs/ThumbnailRender.h"

#include "docview/PlaceholderImage.h"
#include "foundation/FileKinds.h"
#include "foundation/PathHelpers.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayList.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kTitleTextMargin = 3;
constexpr int kSuperimposeTintOpacity = 30;

// A bitmap's own pixels as an image; 8-bit pixels through its colour table.
QImage PixelsOf(const Bitmap& bitmap)
{
    if (bitmap.bitCount() == 8) {
        QImage image(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(), QImage::Format_Indexed8);
        QList<QRgb> table;
        for (uint32_t entry : bitmap.palette())
            table.append(0xFF000000u | entry);
        image.setColorTable(table);
        return image;
    }
    return QImage(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(),
                  bitmap.bitCount() == 32 ? QImage::Format_RGB32 : QImage::Format_BGR888);
}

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

// One axis of a stretch: for each destination pixel the source pixel at or
// before its centre and the weight (0..256) of the next one.
struct Taps {
    std::vector<int32_t> index;
    std::vector<int32_t> weight;
};

Taps AxisTaps(int32_t from, int32_t count, int32_t to, bool smooth)
{
    Taps taps;
    taps.index.resize(static_cast<size_t>(to));
    taps.weight.resize(static_cast<size_t>(to));
    const double scale = static_cast<double>(count) / to;
    for (int32_t d = 0; d < to; ++d) {
        const double centre = smooth ? (d + 0.5) * scale - 0.5 : d * scale;
        const double clamped = std::clamp(centre, 0.0, static_cast<double>(count - 1));
        const auto base = static_cast<int32_t>(clamped);
        taps.index[static_cast<size_t>(d)] = from + base;
        const bool last = base + 1 >= count;
        taps.weight[static_cast<size_t>(d)] =
            smooth && !last ? static_cast<int32_t>((clamped - base) * 256.0 + 0.5) : 0;
    }
    return taps;
}

// Stretches the source rectangle of a 24-bit picture into the destination
// rectangle of a 24-bit cell: nearest pixel, or bilinear when smooth. The
// destination is clipped to the cell.
void StretchInto(QImage& cell, const PixelRect& d, const Bitmap& source, const PixelRect& s, bool smooth)
{
    const int32_t dw = d.Width();
    const int32_t dh = d.Height();
    const int32_t sw = std::min(s.Width(), source.width() - s.left);
    const int32_t sh = std::min(s.Height(), source.height() - s.top);
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || s.left < 0 || s.top < 0)
        return;
    const Taps xs = AxisTaps(s.left, sw, dw, smooth);
    const Taps ys = AxisTaps(s.top, sh, dh, smooth);
    const int32_t x0 = std::max(0, -d.left);
    const int32_t x1 = std::min(dw, cell.width() - d.left);
    for (int32_t y = std::max(0, -d.top); y < dh && d.top + y < cell.height(); ++y) {
        const auto sy = static_cast<size_t>(y);
        const uint8_t* row0 = source.row(ys.index[sy]);
        const uint8_t* row1 = ys.weight[sy] ? source.row(ys.index[sy] + 1) : row0;
        const int32_t wy = ys.weight[sy];
        uint8_t* out = cell.scanLine(d.top + y) + 3 * static_cast<size_t>(d.left + x0);
        for (int32_t x = x0; x < x1; ++x, out += 3) {
            const auto sx = static_cast<size_t>(x);
            const size_t i = 3 * static_cast<size_t>(xs.index[sx]);
            const int32_t wx = xs.weight[sx];
            if (!wx && !wy) {
                out[0] = row0[i];
                out[1] = row0[i + 1];
                out[2] = row0[i + 2];
                continue;
            }
            const size_t j = wx ? i + 3 : i;
            for (int c = 0; c < 3; ++c) {
                const int32_t top = row0[i + c] * (256 - wx) + row0[j + c] * wx;
                const int32_t bottom = row1[i + c] * (256 - wx) + row1[j + c] * wx;
                out[c] = static_cast<uint8_t>((top * (256 - wy) + bottom * wy + (1 << 15)) >> 16);
            }
        }
    }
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
QPolygon ShapeInCell(const LiveBackParam& layout, int pane, const COverlayObject& object)
{
    QPolygon polygon;
    for (const win::POINT& c : object.shape.Corners()) {
        const win::POINT p = object.imageBound ? layout.ImageToViewPoint(pane, c) : c;
        polygon << QPoint(p.x, p.y);
    }
    return polygon;
}

void DrawOverlayRect(QPainter& painter, const LiveBackParam& layout, int pane, const COverlayRect& object)
{
    const QPolygon shape = ShapeInCell(layout, pane, object);
    if (!shape.boundingRect().intersects(painter.viewport()))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (const auto* superimpose = dynamic_cast<const COverlayImageSuperimpose*>(&object)) {
        if (superimpose->fillArea) {
            painter.setOpacity(kSuperimposeTintOpacity / 255.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ToQColor(object.backColor));
            painter.drawPolygon(shape);
        }
        painter.restore();
        return;
    }
    if (object.alpha > 0) {
        painter.setOpacity(std::min(object.alpha, 255) / 255.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(object.backColor));
        painter.drawPolygon(shape);
        painter.setOpacity(1.0);
    }
    if (object.borderWidth > 0) {
        painter.setPen(QPen(ToQColor(object.borderColor), object.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(shape);
    }
    if (!object.text.empty() && object.fontSize > 0) {
        QFont font = painter.font();
        font.setPixelSize(object.fontSize);
        painter.setFont(font);
        painter.setPen(ToQColor(object.fontColor));
        const QRect box = shape.boundingRect().adjusted(object.borderWidth, object.borderWidth, -object.borderWidth,
                                                        -object.borderWidth);
        painter.drawText(box.normalized(), Qt::TextWordWrap, QString::fromStdString(object.text));
    }
    if (object.selected) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(shape);
    }
    painter.restore();
}

} // namespace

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

Bitmap BuildLayoutBackground(const LiveBackParam& layout, int paneCount, const std::array<PaneTitle, 4>& titles,
                             bool showTitles)
{
    const int32_t width = std::max(1, layout.clientRect.right - layout.clientRect.left);
    const int32_t height = std::max(1, layout.clientRect.bottom - layout.clientRect.top);
    Bitmap picture(width, height, 24);
    QImage image = CanvasOf(picture);
    QPainter painter(&image);
    painter.fillRect(image.rect(), ToQColor(kLayoutBackground));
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
    return picture;
}

void RenderPaneCell(const LiveBackParam& layout, int pane, const PaneCellInput& input, QImage& cell)
{
    const win::SIZE size = layout.GetCellSize();
    const QSize wanted(std::max(1, size.cx), std::max(1, size.cy));
    if (cell.size() != wanted || cell.format() != QImage::Format_BGR888)
        cell = QImage(wanted, QImage::Format_BGR888);
    cell.fill(ToQColor(kLayoutBackground));
    const LiveDrawCamParam* item = layout.GetItem(pane);
    if (!item)
        return;
    std::shared_ptr<const Bitmap> image = input.image;
    LiveDrawCamParam placed = *item;
    if (input.placeholder || !image || image->isNull()) {
        // The placeholder keeps its own scale: its tile repeats over the
        // image area as it is, however large the pane's pictures are. Only
        // the part inside the cell is made (a zoomed image area may be far
        // larger).
        PixelRect& d = placed.destRect;
        d.left = std::max(d.left, 0);
        d.top = std::max(d.top, 0);
        d.right = std::min(d.right, wanted.width() - 1);
        d.bottom = std::min(d.bottom, wanted.height() - 1);
        if (d.Width() < 1 || d.Height() < 1)
            placed.valid = false;
        const int32_t width = std::max(1, d.Width());
        const int32_t height = std::max(1, d.Height());
        auto pattern = std::make_shared<Bitmap>();
        pattern->allocate(width, height, 24);
        image = CreatePatternImageBitmap(std::move(pattern));
        placed.srcRect = PixelRect{0, 0, width - 1, height - 1};
    }
    // 24-bit pictures (nearly all) are stretched straight into the cell's rows.
    const bool direct = image->bitCount() == 24 && placed.valid;
    if (direct) {
        const bool scaled = placed.mode != LiveDrawCamParam::Actual &&
                            (placed.srcRect.Width() != placed.destRect.Width() ||
                             placed.srcRect.Height() != placed.destRect.Height());
        StretchInto(cell, placed.destRect, *image, placed.srcRect, scaled && input.smooth);
    }
    QPainter painter(&cell);
    if (!direct)
        DrawPaneImage(painter, placed, *image, input.smooth);
    if (input.overlays) {
        for (int i = 0; i < input.overlays->GetCount(); ++i) {
            const auto* object = dynamic_cast<const COverlayRect*>(input.overlays->GetAt(i));
            if (object && object->visible)
                DrawOverlayRect(painter, layout, pane, *object);
        }
    }
    if (input.selected) {
        painter.setOpacity(1.0);
        QPen pen(ToQColor(kSelectedPaneColor), kSelectedPaneFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int half = kSelectedPaneFrameWidth / 2;
        painter.drawRect(QRect(half, half, cell.width() - 2 * half - 1, cell.height() - 2 * half - 1));
    }
}

void PutPaneCell(Bitmap& picture, const LiveBackParam& layout, int pane, const QImage& cell)
{
    if (picture.isNull() || cell.isNull())
        return;
    const win::RECT r = layout.GetCellRect(pane);
    if (cell.isNull() || cell.format() != QImage::Format_BGR888 || r.left < 0 || r.top < 0)
        return;
    const int32_t width = std::min(cell.width(), picture.width() - r.left);
    for (int32_t y = 0; y < cell.height() && r.top + y < picture.height(); ++y)
        if (width > 0)
            std::memcpy(picture.row(r.top + y) + 3 * static_cast<size_t>(r.left), cell.constScanLine(y),
                        3 * static_cast<size_t>(width));
}

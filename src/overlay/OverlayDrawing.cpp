#include "overlay/OverlayDrawing.h"

#include "overlay/AngleGeometry.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayRaster.h"
#include "overlay/OverlayRect.h"
#include "overlay/RectHelpers.h"
#include "overlay/ShapeGeometry.h"
#include "overlay/SpiTextCache.h"

#include <QFontMetrics>
#include <QPolygon>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int kCrossSize = 15;
constexpr int kHandleSquareRadius = 8;
constexpr int kRectHandleRadius = 5;
constexpr int kSuperimposeTintAlpha = 30;

int BlendAlpha(uint32_t blend)
{
    return static_cast<int>((blend >> 16) & 0xFF);
}

QRect ToQ(const GdiRect& r)
{
    return r.ToQRect();
}

GdiRect Normalized(GdiRect r)
{
    r.Normalize();
    return r;
}

int32_t Trunc(double v)
{
    return static_cast<int32_t>(std::clamp(std::trunc(v), double{INT32_MIN}, double{INT32_MAX}));
}



// Whether the painter's device is wholly outside the rectangle.
bool OutsideDevice(const QPainter& painter, const GdiRect& r)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return true;
    return r.right < 0 || r.bottom < 0 || r.left >= device->width() || r.top >= device->height();
}

constexpr int kWrappedText = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The text as it fits a width by height box when broken between words: whole,
// or the longest head that fits with "..." after it.
// A carriage return ends a line as a line feed does: annotation texts keep
// it alone where their comment lines were taken out between.
QString LinesOf(const std::string& text)
{
    QString lines = QString::fromStdString(text);
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

QString FittedText(const std::string& text, const QFontMetrics& metrics, int width, int height)
{
    const QString whole = LinesOf(text);
    const auto fits = [&](const QString& candidate) {
        return metrics.boundingRect(0, 0, width, INT_MAX / 2, kWrappedText, candidate).height() <= height;
    };
    if (fits(whole))
        return whole;
    const QString dots = QStringLiteral("...");
    int low = 0;
    int high = static_cast<int>(whole.size());
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        if (fits(whole.left(mid) + dots))
            low = mid;
        else
            high = mid - 1;
    }
    return whole.left(low) + dots;
}

struct TextTile {
    PremultipliedTile image; // transparent around the glyphs
    QPoint offset; // of the image in the box: only the lines' area is kept
    int usedHeight = 0;
};

// An annotation's text is the same on most frames, and laying out wrapped
// text costs far more than drawing a picture of it; the tiles are kept per
// thread (painting runs on several) and forgotten all at once past a bound.
const TextTile& TransparentTextTile(const std::string& text, int height, int width, int boxHeight,
                                    win::COLORREF color)
{
    constexpr size_t kMaxTiles = 256;
    thread_local std::unordered_map<std::string, TextTile> tiles;
    std::string key = std::to_string(height) + '/' + std::to_string(width) + 'x' + std::to_string(boxHeight) + '/' +
                      std::to_string(color) + '/' + text;
    if (const auto found = tiles.find(key); found != tiles.end())
        return found->second;
    if (tiles.size() >= kMaxTiles)
        tiles.clear();
    TextTile tile;
    QImage image(width, boxHeight, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        image.fill(Qt::transparent);
        const auto font = SpiCachedFont(CreateLabelFont(height));
        QRect used;
        {
            QPainter painter(&image);
            painter.setFont(font->font);
            painter.setPen(QColorOf(color));
            painter.drawText(QRect(0, 0, width, boxHeight), kWrappedText,
                             FittedText(text, font->metrics, width, boxHeight), &used);
        }
        tile.usedHeight = std::max(1, used.height());
        const QRect kept = used.intersected(image.rect());
        tile.offset = kept.topLeft();
        if (!kept.isEmpty())
            tile.image = PremultipliedTile(image.copy(kept));
    }
    return tiles.emplace(std::move(key), std::move(tile)).first->second;
}

// A label (one line on its background) as a painter in its first state
// draws it into a 24-bit image, to copy where such a painter draws it
// again; null when the glyphs reach past the measured box, over whatever
// lies there. Kept and forgotten as the text tiles are.
const QImage& OpaqueLabelTile(const std::string& text, int height, const QSize& size, win::COLORREF color,
                              win::COLORREF back)
{
    constexpr size_t kMaxTiles = 256;
    thread_local std::unordered_map<std::string, QImage> tiles;
    std::string key = std::to_string(height) + '/' + std::to_string(color) + '/' + std::to_string(back) + '/' + text;
    if (const auto found = tiles.find(key); found != tiles.end())
        return found->second;
    if (tiles.size() >= kMaxTiles)
        tiles.clear();
    const auto font = SpiCachedFont(CreateLabelFont(height));
    const QString line = QString::fromStdString(text);
    const auto draw = [&](QImage& image, const QRect& box, const QColor& pen) {
        QPainter painter(&image);
        painter.setFont(font->font);
        painter.setPen(pen);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
    };
    // Black on white shows every pixel a glyph touches around the box.
    const int margin = height;
    const QRect box(QPoint(margin, margin), size);
    QImage probe(size + QSize(2 * margin, 2 * margin), QImage::Format_BGR888);
    bool inside = !probe.isNull();
    if (inside) {
        probe.fill(Qt::white);
        draw(probe, box, Qt::black);
    }
    for (int y = 0; y < probe.height() && inside; ++y)
        for (int x = 0; x < probe.width() && inside; ++x)
            inside = box.contains(x, y) || probe.pixel(x, y) == 0xFFFFFFFFu;
    QImage tile;
    if (inside)
        tile = QImage(size, QImage::Format_BGR888);
    if (!tile.isNull()) {
        tile.fill(QColorOf(back));
        draw(tile, tile.rect(), QColorOf(color));
    }
    return tiles.emplace(std::move(key), std::move(tile)).first->second;
}

// Whether the painter draws a text as a new painter on a new image does.
bool DrawsTextPlainly(const QPainter& painter)
{
    struct First {
        QPainter::RenderHints hints;
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        int dotsPerMeterX = 0;
        int dotsPerMeterY = 0;
    };
    static const First first = [] {
        QImage image(1, 1, QImage::Format_BGR888);
        const QPainter painter(&image);
        return First{painter.renderHints(), painter.layoutDirection(), image.dotsPerMeterX(), image.dotsPerMeterY()};
    }();
    const auto* image = dynamic_cast<const QImage*>(painter.device());
    return image && painter.renderHints() == first.hints && painter.backgroundMode() == Qt::TransparentMode &&
           painter.layoutDirection() == first.direction && image->devicePixelRatio() == 1.0 &&
           image->dotsPerMeterX() == first.dotsPerMeterX && image->dotsPerMeterY() == first.dotsPerMeterY;
}

bool AlongAnAxis(const win::POINT& a, const win::POINT& b)
{
    return a.x == b.x || a.y == b.y;
}

// Lines wider than a pixel off the axes, in QPainter's own rasterising.
void DrawWideSlanted(QPainter& painter, std::span<const QLine> lines, win::COLORREF color, int width)
{
    if (lines.empty() || DrawRememberedStroke(painter, lines, QColorOf(color), width))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColorOf(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    painter.restore();
}

} // namespace

uint32_t MakeRgba(int a, int b, int c, int d)
{
    return (static_cast<uint32_t>(a) & 0xFF) | (static_cast<uint32_t>(b) & 0xFF) << 8 |
           (static_cast<uint32_t>(c) & 0xFF) << 16 | (static_cast<uint32_t>(d) & 0xFF) << 24;
}

win::COLORREF InverseColor(win::COLORREF color)
{
    return ~color & 0xFFFFFF;
}

SiFont CreateLabelFont(int height)
{
    return SiFont{.height = height, .weight = 700, .italic = false, .faceName = "Arial"};
}

int DrawFrameRect(QPainter& painter, const GdiRect& rect, win::COLORREF color, int width)
{
    const GdiRect r = Normalized(rect);
    if (r.IsEmpty())
        return 1;
    if (width <= 1) {
        FrameRectNormalized(painter, r, color);
        return 1;
    }
    // A wide pen is centred on the one-pixel outline.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColorOf(color), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
    painter.restore();
    return 1;
}

void DrawLine(QPainter& painter, const win::POINT& a, const win::POINT& b, win::COLORREF color, int width)
{
    if (width <= 1) {
        LineBatch batch;
        batch.Add(a, b);
        batch.Draw(painter, color);
        return;
    }
    if (AlongAnAxis(a, b)) {
        // A square-capped wide line along an axis is a rectangle centred on it.
        const int half = width / 2;
        const QRect r(QPoint(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half),
                      QPoint(std::max(a.x, b.x) - half + width - 1, std::max(a.y, b.y) - half + width - 1));
        FillSolid(painter, r, QColorOf(color));
        return;
    }
    const QLine line(a.x, a.y, b.x, b.y);
    DrawWideSlanted(painter, {&line, 1}, color, width);
}

void DrawLineClipped(QPainter& painter, win::POINT a, win::POINT b, win::COLORREF color, int width,
                     const GdiRect& clip)
{
    for (win::POINT* p : {&a, &b}) {
        p->x = std::max(clip.left, std::min(p->x, clip.right));
        p->y = std::max(clip.top, std::min(p->y, clip.bottom));
    }
    DrawLine(painter, a, b, color, width);
}

int DrawShapeOutline(QPainter& painter, const OverlayShape& shape, win::COLORREF color, int width)
{
    // A turned shape's wide sides go to QPainter together, in their order
    // among the others.
    std::array<QLine, 4> slanted;
    size_t count = 0;
    for (int i = 0; i < 4; ++i) {
        const win::POINT a = shape.GetCorner(i);
        const win::POINT b = shape.GetCorner((i + 1) % 4);
        if (width > 1 && !AlongAnAxis(a, b)) {
            slanted[count++] = QLine(a.x, a.y, b.x, b.y);
            continue;
        }
        DrawWideSlanted(painter, {slanted.data(), count}, color, width);
        count = 0;
        DrawLine(painter, a, b, color, width);
    }
    DrawWideSlanted(painter, {slanted.data(), count}, color, width);
    return 1;
}

void DrawArrow(QPainter& painter, const win::POINT& from, const win::POINT& to, win::COLORREF color)
{
    const double length = PointDistance(from, to);
    // Coinciding ends have no direction to put a head on.
    if (length == 0)
        return;
    DrawLine(painter, from, to, color, 1);
    const double ux = (static_cast<double>(to.x) - from.x) / length;
    const double uy = (static_cast<double>(to.y) - from.y) / length;
    const double k = std::sqrt(15 / (ux * ux + uy * uy));
    const double baseX = std::trunc(to.x - ux * 15);
    const double baseY = std::trunc(to.y - uy * 15);
    DrawLine(painter, to, {Trunc(k * uy + baseX), Trunc(-k * ux + baseY)}, color, 1);
    DrawLine(painter, to, {Trunc(-k * uy + baseX), Trunc(k * ux + baseY)}, color, 1);
}

void FrameRectNormalized(QPainter& painter, GdiRect rect, win::COLORREF color)
{
    rect.Normalize();
    if (rect.IsEmpty())
        return;
    const QColor c = QColorOf(color);
    FillSolid(painter, QRect(rect.left, rect.top, rect.Width(), 1), c);
    if (rect.Height() > 1)
        FillSolid(painter, QRect(rect.left, rect.bottom - 1, rect.Width(), 1), c);
    if (rect.Height() > 2) {
        FillSolid(painter, QRect(rect.left, rect.top + 1, 1, rect.Height() - 2), c);
        if (rect.Width() > 1)
            FillSolid(painter, QRect(rect.right - 1, rect.top + 1, 1, rect.Height() - 2), c);
    }
}

void DrawRectNormalized(QPainter& painter, GdiRect rect)
{
    rect.Normalize();
    if (rect.IsEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (painter.pen().style() == Qt::NoPen || painter.pen().widthF() <= 1) {
        // A thin outline's rectangle ends one pixel inside the far edges.
        painter.drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    } else {
        painter.drawRect(ToQ(rect));
    }
    painter.restore();
}

void FillFrameRect(QPainter& painter, GdiRect rect, win::COLORREF border, win::COLORREF fill, int width)
{
    rect.Normalize();
    if (rect.IsEmpty())
        return;
    // The border and the inside never overlap, so a fill at a constant
    // alpha blends every pixel once.
    const int w = std::min({std::max(width, 0), (rect.Width() + 1) / 2, (rect.Height() + 1) / 2});
    if (w == 0 || border == fill) {
        // One colour throughout (a filled shape's border is its fill):
        // one rectangle, each row in one pass.
        FillSolid(painter, ToQ(rect), QColorOf(w == 0 ? fill : border));
        return;
    }
    const QColor b = QColorOf(border);
    FillSolid(painter, QRect(rect.left, rect.top, rect.Width(), w), b);
    FillSolid(painter, QRect(rect.left, rect.bottom - w, rect.Width(), w), b);
    const int middle = rect.Height() - 2 * w;
    if (middle > 0) {
        FillSolid(painter, QRect(rect.left, rect.top + w, w, middle), b);
        FillSolid(painter, QRect(rect.right - w, rect.top + w, w, middle), b);
    }
    const GdiRect inner(rect.left + w, rect.top + w, rect.right - w, rect.bottom - w);
    if (!inner.IsEmpty())
        FillSolid(painter, ToQ(inner), QColorOf(fill));
}

void DrawPolygon(QPainter& painter, std::span<const win::POINT> points, const QBrush& brush)
{
    if (points.empty())
        return;
    const QPen pen = painter.pen();
    const bool onePixelPen = pen.style() == Qt::SolidLine && pen.widthF() <= 1;
    const bool plainBrush = brush.style() == Qt::NoBrush || brush.style() == Qt::SolidPattern;
    if (onePixelPen && plainBrush && IsConvex(points)) {
        // Handles and outlines are small convex shapes: filled and outlined
        // without QPainter's path machinery.
        if (brush.style() == Qt::SolidPattern)
            FillConvex(painter, points, brush.color());
        const QColor c = pen.color();
        LineBatch outline;
        for (size_t i = 0; i < points.size(); ++i)
            outline.Add(points[i], points[(i + 1) % points.size()]);
        outline.Draw(painter, static_cast<win::COLORREF>(c.red() | c.green() << 8 | c.blue() << 16));
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(brush);
    const QPolygon polygon = ToPolygon(points);
    painter.drawPolygon(polygon, Qt::WindingFill);
    painter.restore();
}

void DrawHollowPolygon(QPainter& painter, std::span<const win::POINT> points)
{
    DrawPolygon(painter, points, Qt::NoBrush);
}

void DrawAxisCross(QPainter& painter, double x, double y, double angle)
{
    constexpr double kHalf = 10000;
    const auto axis = [&](double degrees, win::COLORREF color) {
        const double e = -DegToRad(degrees);
        const win::POINT a{Trunc(RoundHalfAway(x + std::cos(e) * kHalf)), Trunc(RoundHalfAway(y + std::sin(e) * kHalf))};
        const win::POINT b{Trunc(RoundHalfAway(x - std::cos(e) * kHalf)), Trunc(RoundHalfAway(y - std::sin(e) * kHalf))};
        DrawLine(painter, a, b, color, 1);
    };
    axis(angle, 0x0000FF);
    axis(angle + 90, 0x00FF00);
}

void DrawAxisCrossAt(QPainter& painter, const win::POINT& point, double angle)
{
    DrawAxisCross(painter, point.x, point.y, angle);
}

int DrawCrossClipped(QPainter& painter, const win::POINT& centre, win::COLORREF color, const GdiRect& clip,
                     const win::SIZE& size)
{
    const int hw = (size.cx - 1) / 2;
    const int hh = (size.cy - 1) / 2;
    DrawLineClipped(painter, {centre.x - hw, centre.y}, {centre.x + hw + 1, centre.y}, color, 1, clip);
    DrawLineClipped(painter, {centre.x, centre.y - hh}, {centre.x, centre.y + hh + 1}, color, 1, clip);
    return 1;
}

void DrawCross15(QPainter& painter, const win::POINT& centre, win::COLORREF color, const GdiRect& clip)
{
    DrawCrossClipped(painter, centre, color, clip, {kCrossSize, kCrossSize});
}

void DrawCross15Unclipped(QPainter& painter, const win::POINT& centre, win::COLORREF color)
{
    DrawCross15(painter, centre, color, GdiRect(-10000, -10000, 10000, 10000));
}

GdiRect MeasureText(const win::POINT& topLeft, const std::string& text, int height)
{
    // Labels are measured on every paint, to be placed and drawn; the kept
    // line holds the advance.
    const SiFont font = CreateLabelFont(height);
    const int width = SpiCachedLine(font, text, -1).width;
    return GdiRect(topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + SpiCachedFont(font)->height);
}

int DrawTextLabel(QPainter& painter, const win::POINT& topLeft, const std::string& text, win::COLORREF textColor,
                  win::COLORREF backColor, int height, GdiRect* measured)
{
    const GdiRect r = MeasureText(topLeft, text, height);
    if (measured)
        *measured = r;
    if (r.right < 0 || r.bottom < 0)
        return 0;
    if (OutsideDevice(painter, r))
        return r.Height();
    if (backColor != kTransparentBack && DrawsTextPlainly(painter)) {
        const QImage& tile = OpaqueLabelTile(text, height, QSize(r.Width(), r.Height()), textColor, backColor);
        if (!tile.isNull() && CopyOpaque(painter, QPoint(r.left, r.top), tile))
            return r.Height();
    }
    const auto font = SpiCachedFont(CreateLabelFont(height));
    painter.save();
    if (backColor != kTransparentBack)
        FillSolid(painter, ToQ(r), QColorOf(backColor));
    painter.setFont(font->font);
    painter.setPen(QColorOf(textColor));
    painter.drawText(ToQ(r), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(text));
    painter.restore();
    return r.Height();
}

int DrawFramedTextLabel(QPainter& painter, const win::POINT& topLeft, const std::string& text,
                        win::COLORREF textColor, win::COLORREF backColor, win::COLORREF frameColor, int frameWidth,
                        int height)
{
    GdiRect measured;
    const int drawn = DrawTextLabel(painter, topLeft, text, textColor, backColor, height, &measured);
    const int framed = DrawFrameRect(painter, measured, frameColor, frameWidth);
    return drawn != 0 && framed != 0 ? 1 : 0;
}

void MeasureTextAt(GdiRect& rect, const win::POINT& topLeft, const std::string& text, int height)
{
    const win::SIZE size = MeasureTextBlock(text, height);
    rect = GdiRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy);
}

win::SIZE MeasureTextBlock(const std::string& text, int height)
{
    const auto font = SpiCachedFont(CreateLabelFont(height));
    const QRect r = font->metrics.boundingRect(0, 0, INT_MAX / 2, INT_MAX / 2, kWrappedText, LinesOf(text));
    return {r.width(), r.height()};
}

int DrawTextInRect(QPainter& painter, const GdiRect& rect, const std::string& text, win::COLORREF textColor,
                   win::COLORREF backColor, int height)
{
    if (rect.right < 0 || rect.bottom < 0 || text.empty())
        return 0;
    const GdiRect r = Normalized(rect);
    if (r.IsEmpty() || OutsideDevice(painter, r))
        return 0;
    if (backColor == kTransparentBack) {
        const TextTile& tile = TransparentTextTile(text, height, r.Width(), r.Height(), textColor);
        tile.image.Draw(painter, QPoint(r.left, r.top) + tile.offset);
        return tile.usedHeight;
    }
    const auto font = SpiCachedFont(CreateLabelFont(height));
    const QRect box = ToQ(r);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setFont(font->font);
    painter.setPen(QColorOf(textColor));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColorOf(backColor));
    QRect used;
    painter.drawText(box, kWrappedText, FittedText(text, font->metrics, box.width(), box.height()), &used);
    painter.restore();
    return std::max(1, used.height());
}

int DrawTextInShape(QPainter& painter, const OverlayShape& shape, const std::string& text, win::COLORREF textColor,
                    win::COLORREF backColor, int height)
{
    const win::POINT far = shape.GetCorner(2);
    if (far.x < 0 || far.y < 0)
        return 0;
    const win::POINT o = shape.GetPosition();
    painter.save();
    painter.translate(o.x, o.y);
    // A positive angle turns counter-clockwise on the screen, whose y runs down.
    painter.rotate(-shape.GetAngle());
    const int drawn = DrawTextInRect(painter, GdiRect(0, 0, Trunc(shape.GetWidth()), Trunc(shape.GetHeight())), text,
                                     textColor, backColor, height);
    painter.restore();
    return drawn;
}

void DrawLabelBox(GdiRect& box, QPainter& painter, const GdiRect& clip, const GdiRect& room, const win::POINT& anchor,
                  win::COLORREF color, const std::string& text, int height)
{
    const int w = height * static_cast<int>(QString::fromStdString(text).size());
    const int h = height + 12;
    const win::POINT q = anchor;
    if (room.left > 0 && room.top > 0)
        box = GdiRect(q.x, q.y, q.x + w, q.y + h);
    else if (room.right > 0 && room.top > 0)
        box = GdiRect(q.x - w, q.y, q.x, q.y + h);
    else if (room.left > 0 && room.bottom > 0)
        box = GdiRect(q.x, q.y - h, q.x + w, q.y);
    else if (room.right > 0 && room.bottom > 0)
        box = GdiRect(q.x - w, q.y - h, q.x, q.y);
    else
        return;
    const QRect cut = ToQ(Normalized(box)).intersected(ToQ(Normalized(clip)));
    box = cut.isEmpty() ? GdiRect(0, 0, 0, 0) : GdiRect(cut.left(), cut.top(), cut.right() + 1, cut.bottom() + 1);
    if (cut.isEmpty())
        return;
    const auto font = SpiCachedFont(CreateLabelFont(height));
    painter.save();
    FillSolid(painter, cut, QColorOf(color));
    painter.setClipRect(cut, Qt::IntersectClip);
    painter.setFont(font->font);
    painter.setPen(QColorOf(InverseColor(color)));
    painter.drawText(cut, Qt::AlignCenter | Qt::TextSingleLine,
                     font->metrics.elidedText(QString::fromStdString(text), Qt::ElideRight, cut.width()));
    painter.restore();
}

void DrawFramedLabelBox(GdiRect& box, QPainter& painter, const GdiRect& clip, const GdiRect& room,
                        const win::POINT& anchor, win::COLORREF color, win::COLORREF frameColor,
                        const std::string& text, int height)
{
    DrawLabelBox(box, painter, clip, room, anchor, color, text, height);
    DrawFrameRect(painter, box, frameColor, 3);
}

int StretchCopyRect(QPainter& painter, const GdiRect& dest, const QImage& source, const GdiRect& sourceRect,
                    bool smooth, bool forceBitBlt)
{
    if (source.isNull())
        return 0;
    const int dW = dest.Width();
    const int dH = dest.Height();
    const int sW = sourceRect.Width();
    const int sH = sourceRect.Height();
    double originX = dest.left;
    double originY = dest.top;
    if (dW < 0 && sourceRect.left < 0 && sW != 0)
        originX -= std::trunc(std::abs(static_cast<double>(dW) / sW) * std::abs(sourceRect.left));
    if (dH < 0 && sourceRect.top < 0 && sH != 0)
        originY -= std::trunc(std::abs(static_cast<double>(dH) / sH) * std::abs(sourceRect.top));
    const bool plain = forceBitBlt || (dW == sW && dH == sH);
    const double fromW = plain ? dW : sW;
    const double fromH = plain ? dH : sH;
    if (fromW == 0 || fromH == 0 || dW == 0 || dH == 0)
        return 0;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth && !plain);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QTransform transform;
    transform.translate(originX, originY);
    transform.scale(dW / fromW, dH / fromH);
    painter.setTransform(transform, true);
    painter.drawImage(QRectF(0, 0, std::abs(fromW), std::abs(fromH)), source,
                      QRectF(sourceRect.left, sourceRect.top, std::abs(fromW), std::abs(fromH)));
    painter.restore();
    return 1;
}

int AlphaBlendRect(QPainter& painter, const GdiRect& dest, const QImage& source, const GdiRect& sourceRect,
                   uint32_t blend)
{
    const int alpha = BlendAlpha(blend);
    painter.save();
    painter.setOpacity(painter.opacity() * alpha / 255.0);
    const GdiRect target = Normalized(dest);
    const int result = StretchCopyRect(painter, target, source, sourceRect, true, false);
    painter.restore();
    return result;
}

void AlphaFillRect(QPainter& painter, GdiRect rect, win::COLORREF border, win::COLORREF fill, int width,
                   uint32_t blend)
{
    painter.save();
    painter.setOpacity(painter.opacity() * BlendAlpha(blend) / 255.0);
    FillFrameRect(painter, rect, border, fill, width);
    painter.restore();
}

void DimOutside(QPainter& painter, const GdiRect& o, const GdiRect& i, win::COLORREF border, win::COLORREF fill,
                uint32_t blend)
{
    const GdiRect bands[4] = {{o.left, o.top, i.left, o.bottom},
                              {i.left, o.top, i.right, i.top},
                              {i.left, i.bottom, i.right, o.bottom},
                              {i.right, o.top, o.right, o.bottom}};
    for (const GdiRect& band : bands)
        if (band.Width() > 0 && band.Height() > 0)
            AlphaFillRect(painter, band, border, fill, 1, blend);
}

int DrawAlphaCross(QPainter& painter, const win::POINT& centre, win::COLORREF color, const win::SIZE& size,
                   uint32_t blend)
{
    const int hw = (size.cx - 1) / 2;
    const int hh = (size.cy - 1) / 2;
    AlphaFillRect(painter, GdiRect(centre.x - hw, centre.y, centre.x + hw + 1, centre.y + 1), color, color, 1, blend);
    AlphaFillRect(painter, GdiRect(centre.x, centre.y - hh, centre.x + 1, centre.y + hh + 1), color, color, 1, blend);
    return 1;
}

int DrawBitmapParallelogram(QPainter& painter, const win::POINT& o, int w, int h, const QImage& source,
                            const GdiRect& sourceRect, double angle)
{
    const win::POINT p1 = PolarOffset(o, w, -angle);
    const win::POINT p2 = PolarOffset(o, h, 90 - angle);
    const win::POINT unit = IntUnitVector(SubtractPoints(p1, o));
    if (unit.y == 0 && (unit.x == 1 || unit.x == -1))
        return StretchCopyRect(painter, GdiRect(o.x, o.y, p1.x, p2.y), source, sourceRect, false, false);
    const double sW = sourceRect.Width();
    const double sH = sourceRect.Height();
    if (source.isNull() || sW == 0 || sH == 0)
        return 0;
    const QTransform transform((p1.x - o.x) / sW, (p1.y - o.y) / sW, (p2.x - o.x) / sH, (p2.y - o.y) / sH, o.x, o.y);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setTransform(transform, true);
    painter.drawImage(QRectF(0, 0, sW, sH), source, QRectF(sourceRect.left, sourceRect.top, sW, sH));
    painter.restore();
    return 1;
}

QImage RotateFlipBitmap(const QImage& source, double angle, bool mirrorX, bool mirrorY)
{
    if (source.isNull())
        return {};
    const int w = source.width();
    const int h = source.height();
    const int a = Trunc(NormalizeAngle(angle));
    const bool half = a % 180 == 0;
    const bool quarter = a == 90 || a == -90;
    const int destW = quarter ? h : w;
    const int destH = quarter ? w : h;
    QImage dest(destW, destH, QImage::Format_BGR888);
    if (dest.isNull())
        return {};
    dest.fill(Qt::black);
    win::POINT origin{0, 0};
    if (a == 90)
        origin = {0, w};
    else if (a == 180 || a == -180)
        origin = {w, h};
    else if (a == -90)
        origin = {h, 0};
    int gw = w;
    int gh = h;
    if (mirrorX) {
        origin.x = destW - origin.x;
        if (half)
            gw = -w;
        else if (quarter)
            gh = -h;
    }
    if (mirrorY) {
        origin.y = destH - origin.y;
        if (half)
            gh = -gh;
        else if (quarter)
            gw = -gw;
    }
    QPainter painter(&dest);
    DrawBitmapParallelogram(painter, origin, gw, gh, source, GdiRect(0, 0, w, h), a);
    return dest;
}

QImage RotateBitmap(const QImage& source, double angle)
{
    return RotateFlipBitmap(source, angle, false, false);
}

QImage FlipBitmapX(const QImage& source)
{
    return RotateFlipBitmap(source, 0, true, false);
}

QImage FlipBitmapY(const QImage& source)
{
    return RotateFlipBitmap(source, 0, false, true);
}

int DrawBitmapAtShape(QPainter& painter, const OverlayShape& shape, const QImage& source, const GdiRect& sourceRect)
{
    return DrawBitmapParallelogram(painter, shape.GetPosition(), Trunc(shape.GetWidth()), Trunc(shape.GetHeight()),
                                   source, sourceRect, shape.GetAngle());
}

void DrawRectSelection(QPainter& painter, const GdiRect& rect)
{
    FrameRectNormalized(painter, rect, 0);
    std::vector<win::POINT> handles;
    RectHandlePoints(rect, handles);
    for (size_t i = 0; i < handles.size(); ++i)
        if (i != OverlayHit::HitCentre)
            FillFrameRect(painter, SquareAroundPoint(handles[i], kRectHandleRadius), 0, 0xFFFFFF, 1);
}

void DrawShapeSelection(QPainter& painter, const OverlayShape& shape, bool withRotationHandle)
{
    if (withRotationHandle)
        DrawRotationHandle(painter, shape);
    DrawHollowPolygon(painter, shape.Corners());
    const std::vector<win::POINT> handles = HandlePoints(shape.Corners());
    for (size_t i = 0; i < handles.size(); ++i)
        if (i != OverlayHit::HitCentre)
            DrawPolygon(painter, HandleSquare(handles[i], kHandleSquareRadius, shape.GetAngle()), QBrush(Qt::white));
}

void DrawRotationHandle(QPainter& painter, const OverlayShape& shape)
{
    const win::POINT handle = shape.GetRotationHandlePoint();
    DrawLine(painter, Midpoint(shape.GetCorner(0), shape.GetCorner(1)), handle, 0, 1);
    DrawPolygon(painter, HandleSquare(handle, kHandleSquareRadius, shape.GetAngle()), QBrush(QColorOf(0x00FF00)));
}

int DrawImageInShape(QPainter& painter, const OverlayShape& shape, const QImage& source, const GdiRect& sourceRect,
                     uint32_t blend)
{
    painter.save();
    painter.setOpacity(painter.opacity() * BlendAlpha(blend) / 255.0);
    const int result = DrawBitmapParallelogram(painter, shape.GetPosition(), Trunc(shape.GetWidth()),
                                               Trunc(shape.GetHeight()), source, sourceRect, shape.GetAngle());
    painter.restore();
    return result;
}

void FillShape(QPainter& painter, const OverlayShape& shape, win::COLORREF border, win::COLORREF fill, int width,
               uint32_t blend)
{
    const GdiRect bounds = BoundingRectOfPoints(shape.Corners());
    if (bounds.Width() <= 0 || bounds.Height() <= 0)
        return;
    if (shape.GetAngle() == 0) {
        // Unturned, the filled picture would be copied one to one onto the
        // shape's own rectangle.
        const win::POINT o = shape.GetPosition();
        AlphaFillRect(painter, GdiRect(o.x, o.y, o.x + Trunc(shape.GetWidth()), o.y + Trunc(shape.GetHeight())), border,
                      fill, width, blend);
        return;
    }
    if (width < 1 || border == fill) {
        // One colour throughout: the turned picture would cover the shape's
        // parallelogram, which a polygon fills without a picture.
        const win::POINT o = shape.GetPosition();
        const win::POINT right = PolarOffset(o, Trunc(shape.GetWidth()), -shape.GetAngle());
        const win::POINT down = PolarOffset(o, Trunc(shape.GetHeight()), 90 - shape.GetAngle());
        const std::array<win::POINT, 4> corners = {o, right, {right.x + down.x - o.x, right.y + down.y - o.y}, down};
        painter.save();
        painter.setOpacity(painter.opacity() * BlendAlpha(blend) / 255.0);
        FillConvex(painter, corners, QColorOf(fill));
        painter.restore();
        return;
    }
    QImage tile(bounds.Width(), bounds.Height(), QImage::Format_RGB32);
    if (tile.isNull())
        return;
    {
        QPainter tilePainter(&tile);
        FillFrameRect(tilePainter, GdiRect(0, 0, bounds.Width(), bounds.Height()), border, fill, width);
    }
    DrawImageInShape(painter, shape, tile, GdiRect(0, 0, bounds.Width(), bounds.Height()), blend);
}

void DrawOverlayObject(QPainter& painter, const COverlayRect& object, const OverlayShape& shape,
                       const std::string& text, const QImage* testImage)
{
    if (const auto* area = dynamic_cast<const COverlayImageSuperimpose*>(&object)) {
        if (area->fillArea)
            FillShape(painter, shape, object.backColor, object.backColor, 0, MakeRgba(0, 0, kSuperimposeTintAlpha, 0));
        if (area->showFrame)
            DrawShapeSelection(painter, shape, area->rotatable != 0);
        return;
    }
    const uint32_t blend = MakeRgba(0, 0, object.alpha, 0);
    if (object.alpha > 0) {
        if (object.showTestImage && testImage && !testImage->isNull())
            DrawImageInShape(painter, shape, *testImage, GdiRect(0, 0, testImage->width(), testImage->height()), blend);
        else if (object.image && !object.image->isNull())
            DrawImageInShape(painter, shape, *object.image, GdiRect(0, 0, object.imageSize.cx, object.imageSize.cy),
                             blend);
        else
            FillShape(painter, shape, object.backColor, object.backColor, 1, blend);
    }
    if (object.borderWidth > 0)
        DrawShapeOutline(painter, shape, object.borderColor, object.borderWidth);
    if (!text.empty() && object.fontSize > 0)
        DrawTextInRect(painter, Normalized(shape.Inflated(-object.borderWidth).GetCornerRect()), text,
                       object.fontColor, kTransparentBack, object.fontSize);
    if (object.selected)
        DrawShapeSelection(painter, shape, object.rotatable != 0);
}

#include "overlay/OverlayDrawing.h"

#include "overlay/AngleGeometry.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayRect.h"
#include "overlay/PaneMapping.h"
#include "overlay/RectHelpers.h"
#include "overlay/ShapeGeometry.h"
#include "overlay/SpiTextCache.h"
#include "platform/win/Format.h"

#include <QLineF>
#include <QPolygon>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kLabelMargin = 4;
constexpr int kLabelEdge = 30;
constexpr int kBigLabelHeight = 24;
constexpr int kLabelHeight = 20;
constexpr int kCrossSize = 15;
constexpr int kMarkerClipGrowth = 30;
constexpr int kFramedLabelWidth = 3;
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

SiFont LabelFont(int height)
{
    return SiFont{.height = height, .weight = 700, .italic = false, .faceName = "Arial"};
}

// The pixels of a one-pixel GDI line: axis-parallel lines as rectangles, a
// slanted one stopping one step short of its end along its longer axis.
// Lines are gathered so that many segments cost one drawing call.
class LineBatch {
public:
    void Add(const win::POINT& from, const win::POINT& to)
    {
        if (from == to)
            return;
        if (from.y == to.y) {
            const int left = std::min(from.x, to.x + 1);
            const int right = std::max(from.x + 1, to.x + (to.x < from.x ? 1 : 0));
            rects_.push_back(QRect(std::min(left, right), from.y, std::abs(right - left), 1));
            return;
        }
        if (from.x == to.x) {
            const int top = std::min(from.y, to.y + 1);
            const int bottom = std::max(from.y + 1, to.y + (to.y < from.y ? 1 : 0));
            rects_.push_back(QRect(from.x, std::min(top, bottom), 1, std::abs(bottom - top)));
            return;
        }
        const double dx = static_cast<double>(to.x) - from.x;
        const double dy = static_cast<double>(to.y) - from.y;
        const double steps = std::max(std::abs(dx), std::abs(dy));
        lines_.push_back(QLineF(from.x, from.y, from.x + dx * (steps - 1) / steps, from.y + dy * (steps - 1) / steps));
    }
    void Draw(QPainter& painter, const QColor& color)
    {
        for (const QRect& r : rects_)
            painter.fillRect(r, color);
        if (!lines_.empty()) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(color, 0));
            painter.drawLines(lines_.data(), static_cast<int>(lines_.size()));
            painter.restore();
        }
        rects_.clear();
        lines_.clear();
    }

private:
    std::vector<QRect> rects_;
    std::vector<QLineF> lines_;
};

QPolygon ToPolygon(std::span<const win::POINT> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const win::POINT& p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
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

// Whether the painter's device is wholly outside the rectangle.
bool OutsideDevice(const QPainter& painter, const GdiRect& r)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return true;
    return r.right < 0 || r.bottom < 0 || r.left >= device->width() || r.top >= device->height();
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
        batch.Draw(painter, QColorOf(color));
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColorOf(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPoint(a.x, a.y), QPoint(b.x, b.y));
    painter.restore();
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
    for (int i = 0; i < 4; ++i)
        DrawLine(painter, shape.GetCorner(i), shape.GetCorner((i + 1) % 4), color, width);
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
    painter.fillRect(QRect(rect.left, rect.top, rect.Width(), 1), c);
    if (rect.Height() > 1)
        painter.fillRect(QRect(rect.left, rect.bottom - 1, rect.Width(), 1), c);
    if (rect.Height() > 2) {
        painter.fillRect(QRect(rect.left, rect.top + 1, 1, rect.Height() - 2), c);
        if (rect.Width() > 1)
            painter.fillRect(QRect(rect.right - 1, rect.top + 1, 1, rect.Height() - 2), c);
    }
}

void FillFrameRect(QPainter& painter, GdiRect rect, win::COLORREF border, win::COLORREF fill, int width)
{
    rect.Normalize();
    if (rect.IsEmpty())
        return;
    // The border and the inside never overlap, so a fill at a constant
    // alpha blends every pixel once.
    const int w = std::min({std::max(width, 0), (rect.Width() + 1) / 2, (rect.Height() + 1) / 2});
    if (w > 0) {
        const QColor b = QColorOf(border);
        painter.fillRect(QRect(rect.left, rect.top, rect.Width(), w), b);
        painter.fillRect(QRect(rect.left, rect.bottom - w, rect.Width(), w), b);
        const int middle = rect.Height() - 2 * w;
        if (middle > 0) {
            painter.fillRect(QRect(rect.left, rect.top + w, w, middle), b);
            painter.fillRect(QRect(rect.right - w, rect.top + w, w, middle), b);
        }
    }
    const GdiRect inner(rect.left + w, rect.top + w, rect.right - w, rect.bottom - w);
    if (!inner.IsEmpty())
        painter.fillRect(ToQ(inner), QColorOf(fill));
}

void DrawPolygon(QPainter& painter, std::span<const win::POINT> points, const QBrush& brush)
{
    if (points.empty())
        return;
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

GdiRect MeasureText(const win::POINT& topLeft, const std::string& text, int height)
{
    const auto font = SpiCachedFont(LabelFont(height));
    const int width = font->metrics.horizontalAdvance(QString::fromStdString(text));
    return GdiRect(topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + font->metrics.height());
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
    const auto font = SpiCachedFont(LabelFont(height));
    painter.save();
    if (backColor != kTransparentBack)
        painter.fillRect(ToQ(r), QColorOf(backColor));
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

int DrawTextInRect(QPainter& painter, const GdiRect& rect, const std::string& text, win::COLORREF textColor,
                   win::COLORREF backColor, int height)
{
    if (rect.right < 0 || rect.bottom < 0 || text.empty())
        return 0;
    const GdiRect r = Normalized(rect);
    if (r.IsEmpty() || OutsideDevice(painter, r))
        return 0;
    const auto font = SpiCachedFont(LabelFont(height));
    const QRect box = ToQ(r);
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    QString shown = QString::fromStdString(text);
    const auto fits = [&](const QString& candidate) {
        return font->metrics.boundingRect(box.x(), box.y(), box.width(), INT_MAX / 2, kFlags, candidate).height() <=
               box.height();
    };
    if (!fits(shown)) {
        // The longest head that fits with "..." after it.
        const QString dots = QStringLiteral("...");
        int low = 0;
        int high = static_cast<int>(shown.size());
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (fits(shown.left(mid) + dots))
                low = mid;
            else
                high = mid - 1;
        }
        shown = shown.left(low) + dots;
    }
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setFont(font->font);
    painter.setPen(QColorOf(textColor));
    if (backColor != kTransparentBack) {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QColorOf(backColor));
    }
    QRect used;
    painter.drawText(box, kFlags, shown, &used);
    painter.restore();
    return std::max(1, used.height());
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
    QImage tile(bounds.Width(), bounds.Height(), QImage::Format_RGB32);
    if (tile.isNull())
        return;
    {
        QPainter tilePainter(&tile);
        FillFrameRect(tilePainter, GdiRect(0, 0, bounds.Width(), bounds.Height()), border, fill, width);
    }
    DrawImageInShape(painter, shape, tile, GdiRect(0, 0, bounds.Width(), bounds.Height()), blend);
}

void DrawTrackPath(QPainter& painter, int pane, const IMTrackData* track, const MeasureDocument* document,
                   const PaneMapping& mapping)
{
    if (!track || track->type != IMPointTrack || track->frames.size() < 2 || !document)
        return;
    GdiRect cell = mapping.GetCellRect(pane);
    cell.Offset(-cell.left, -cell.top);
    const bool trimming = document->IsTrimmingEnabled();
    const GdiRect trim = document->GetTrimmingRect();
    const win::POINT t = TrimmingOrigin(*document);
    LineBatch batch;
    for (size_t i = 1; i < track->frames.size(); ++i) {
        const auto& a = track->frames[i - 1];
        const auto& b = track->frames[i];
        if (!a || !b || a->status != IMTrackFound || b->status != IMTrackFound)
            continue;
        const win::POINT pa = mapping.ImageToCellPoint(pane, a->x - t.x, a->y - t.y);
        const win::POINT pb = mapping.ImageToCellPoint(pane, b->x - t.x, b->y - t.y);
        if (!cell.PtIn(pa) && !cell.PtIn(pb))
            continue;
        if (trimming && !trim.PtIn(Trunc(a->x), Trunc(a->y)) && !trim.PtIn(Trunc(b->x), Trunc(b->y)))
            continue;
        batch.Add(pa, pb);
    }
    batch.Draw(painter, QColorOf(track->color));
}

int DrawPointMarker(QPainter& painter, int pane, const IMPointData* point, bool bigLabel, bool swapColors,
                    bool withLabel, const MeasureDocument* document, const PaneMapping& mapping)
{
    if (!point || !point->visible || (point->type == IMPointTrack && !point->validInFrame))
        return 0;
    win::POINT t{0, 0};
    if (document) {
        if (document->IsTrimmingEnabled() && !document->GetTrimmingRect().PtIn(Trunc(point->x), Trunc(point->y)))
            return 0;
        t = TrimmingOrigin(*document);
    }
    const GdiRect cellInView = mapping.GetCellRect(pane);
    const win::POINT p = mapping.ImageToCellPoint(pane, point->x - t.x, point->y - t.y);
    if (!cellInView.PtIn(p.x + cellInView.left, p.y + cellInView.top))
        return 0;
    GdiRect clip = mapping.GetImageRect(pane);
    clip.Offset(-cellInView.left, -cellInView.top);
    DrawCross15(painter, p, point->color, InflateRectCopy(clip, kMarkerClipGrowth));
    if (!withLabel)
        return 1;
    const std::string text = win::FormatString("%d", point->id);
    win::COLORREF textColor = InverseColor(point->color);
    win::COLORREF backColor = point->color;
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

bool HitPointLabel(const IMPointData& point, int pane, const win::POINT& q, const MeasureDocument* document,
                   const PaneMapping& mapping)
{
    const win::POINT t = document ? TrimmingOrigin(*document) : win::POINT{0, 0};
    const win::POINT p = mapping.ImageToCellPoint(pane, point.x - t.x, point.y - t.y);
    return PlaceLabel(p, mapping.GetCellRect(pane), win::FormatString("%d", point.id), kLabelHeight).PtIn(q);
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

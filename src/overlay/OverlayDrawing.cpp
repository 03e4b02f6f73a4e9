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

#include <QFontMetrics>
#include <QLineF>
#include <QPolygon>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <utility>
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

// Where a painter draws straight into an image's memory: no transform, no
// clip, plain source-over, one of the layouts' pixel formats. Fills and
// lines go there without QPainter, which converts every span of a 24-bit
// image to and fro and splits larger fills across threads.
struct DirectTarget {
    uchar* bits = nullptr;
    qsizetype stride = 0;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    int alpha = 255; // the painter's opacity
};

DirectTarget DirectTargetOf(QPainter& painter)
{
    auto* image = dynamic_cast<QImage*>(painter.device());
    if (!image || painter.hasClipping() || !painter.transform().isIdentity() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return {};
    int bytes = 0;
    if (image->format() == QImage::Format_BGR888)
        bytes = 3;
    else if (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
             image->format() == QImage::Format_ARGB32_Premultiplied)
        bytes = 4;
    if (bytes == 0)
        return {};
    return {image->bits(), image->bytesPerLine(), image->width(),
            image->height(), bytes, static_cast<int>(std::lround(std::clamp(painter.opacity(), 0.0, 1.0) * 255))};
}

// x / 255 for 0 <= x <= 255 * 255, rounded, without a division.
inline int Div255(int x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

QPolygon ToPolygon(std::span<const win::POINT> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const win::POINT& p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
}

// A rectangle of one colour at the target's opacity.
void FillSolidOn(const DirectTarget& t, const QRect& rect, const QColor& color)
{
    const QRect r = rect.intersected(QRect(0, 0, t.width, t.height));
    if (r.isEmpty() || t.alpha == 0)
        return;
    // 24-bit pixels are B, G, R in memory, 32-bit ones B, G, R, A.
    const int a = t.alpha;
    const int bpp = t.bytesPerPixel;
    const uchar pixel[4] = {static_cast<uchar>(color.blue()), static_cast<uchar>(color.green()),
                            static_cast<uchar>(color.red()), 0xFF};
    const int premultiplied[3] = {pixel[0] * a, pixel[1] * a, pixel[2] * a};
    const int keep = 255 - a;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar* p = t.bits + y * t.stride + static_cast<qsizetype>(r.left()) * bpp;
        uchar* const end = p + static_cast<qsizetype>(r.width()) * bpp;
        if (a == 255 && bpp == 3) {
            for (; p != end; p += 3)
                std::memcpy(p, pixel, 3);
            continue;
        }
        if (a == 255) {
            for (; p != end; p += 4)
                std::memcpy(p, pixel, 4);
            continue;
        }
        for (; p != end; p += bpp)
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uchar>(Div255(premultiplied[c] + p[c] * keep));
    }
}

// A rectangle of one colour at the painter's opacity.
void FillSolid(QPainter& painter, const QRect& rect, const QColor& color)
{
    const DirectTarget t = DirectTargetOf(painter);
    if (!t.bits) {
        painter.fillRect(rect, color);
        return;
    }
    FillSolidOn(t, rect, color);
}

// A convex polygon of one colour at the painter's opacity, each row filled
// between its edges' crossings of the row's centre line (the pixels whose
// centres lie inside, as QPainter fills without antialiasing).
void FillConvex(QPainter& painter, std::span<const win::POINT> points, const QColor& color)
{
    const DirectTarget t = DirectTargetOf(painter);
    const QPaintDevice* device = painter.device();
    if (points.size() < 3 || !device || !painter.transform().isIdentity()) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(ToPolygon(points));
        painter.restore();
        return;
    }
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](const win::POINT& a, const win::POINT& b) { return a.y < b.y; });
    const int top = std::max(minY->y, 0);
    const int bottom = std::min(maxY->y, device->height());
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (size_t i = 0; i < points.size(); ++i) {
            const win::POINT& a = points[i];
            const win::POINT& b = points[(i + 1) % points.size()];
            if ((a.y <= cy) == (b.y <= cy))
                continue;
            const double x = a.x + (cy - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right)
            continue;
        const double from = std::max(std::ceil(left - 0.5), -1.0);
        const double to = std::min(std::ceil(right - 0.5), static_cast<double>(device->width()) + 1);
        if (to <= from)
            continue;
        const QRect span(static_cast<int>(from), y, static_cast<int>(to - from), 1);
        if (t.bits)
            FillSolidOn(t, span, color);
        else
            painter.fillRect(span, color);
    }
}

// At most four points whose outline never turns the other way (collinear
// points allowed): a star of five or more can turn one way throughout.
bool IsConvex(std::span<const win::POINT> points)
{
    if (points.size() < 3 || points.size() > 4)
        return false;
    int sign = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const int64_t cross = CrossAt(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        if (s != 0 && sign != 0 && s != sign)
            return false;
        if (s != 0)
            sign = s;
    }
    return true;
}

// A premultiplied picture (a text's glyphs) over the painter's image.
void DrawPremultiplied(QPainter& painter, const QPoint& at, const QImage& tile)
{
    const DirectTarget t = DirectTargetOf(painter);
    if (!t.bits || tile.format() != QImage::Format_ARGB32_Premultiplied) {
        painter.drawImage(at, tile);
        return;
    }
    const QRect r = QRect(at, tile.size()).intersected(QRect(0, 0, t.width, t.height));
    const int opacity = t.alpha;
    const int bpp = t.bytesPerPixel;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(tile.constScanLine(y - at.y())) + (r.left() - at.x());
        uchar* p = t.bits + y * t.stride + static_cast<qsizetype>(r.left()) * bpp;
        for (int x = 0; x < r.width(); ++x, p += bpp) {
            QRgb c = s[x];
            if (c == 0)
                continue;
            if (opacity != 255)
                c = qRgba(Div255(qRed(c) * opacity), Div255(qGreen(c) * opacity), Div255(qBlue(c) * opacity),
                          Div255(qAlpha(c) * opacity));
            const int keep = 255 - qAlpha(c);
            p[0] = static_cast<uchar>(qBlue(c) + Div255(p[0] * keep));
            p[1] = static_cast<uchar>(qGreen(c) + Div255(p[1] * keep));
            p[2] = static_cast<uchar>(qRed(c) + Div255(p[2] * keep));
        }
    }
}

// Lines longer than this go through QPainter, which clips before it steps.
constexpr int64_t kMaxSteppedLength = int64_t{1} << 15;

// The pixels of one-pixel GDI lines, which exclude their end point, stepped
// the same way whatever the painter: straight into the image's memory where
// it allows (a track's path is thousands of segments), else as runs of
// pixels through QPainter, which then clips, turns and blends them.
class LineBatch {
public:
    void Add(const win::POINT& from, const win::POINT& to)
    {
        if (from != to)
            segments_.push_back({from, to});
    }
    void Draw(QPainter& painter, win::COLORREF color)
    {
        const DirectTarget target = DirectTargetOf(painter);
        const bool direct = target.bits && target.alpha == 255;
        const QPaintDevice* device = painter.device();
        // Without a transform nothing beyond the device can show.
        const QRect bounds = painter.transform().isIdentity() && device
                                 ? QRect(0, 0, device->width(), device->height())
                                 : QRect(-kMaxSteppedLength, -kMaxSteppedLength, 2 * kMaxSteppedLength,
                                         2 * kMaxSteppedLength);
        const uchar pixel[4] = {static_cast<uchar>((color >> 16) & 0xFF), static_cast<uchar>((color >> 8) & 0xFF),
                                static_cast<uchar>(color & 0xFF), 0xFF};
        std::vector<QRect> runs;
        std::vector<QLineF> unstepped;
        for (const auto& [from, to] : segments_) {
            if (!Step(from, to, bounds, [&](int64_t x, int64_t y, int64_t length) {
                    if (!direct) {
                        runs.emplace_back(static_cast<int>(x), static_cast<int>(y), static_cast<int>(length), 1);
                        return;
                    }
                    uchar* p = target.bits + y * target.stride + x * target.bytesPerPixel;
                    if (target.bytesPerPixel == 3) {
                        for (int64_t k = 0; k < length; ++k, p += 3) {
                            p[0] = pixel[0];
                            p[1] = pixel[1];
                            p[2] = pixel[2];
                        }
                    } else {
                        for (int64_t k = 0; k < length; ++k, p += 4)
                            std::memcpy(p, pixel, 4);
                    }
                }))
                unstepped.emplace_back(from.x, from.y, to.x, to.y);
        }
        segments_.clear();
        if (runs.empty() && unstepped.empty())
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColorOf(color));
        painter.drawRects(runs.data(), static_cast<int>(runs.size()));
        if (!unstepped.empty()) {
            painter.setPen(QPen(QColorOf(color), 0));
            painter.drawLines(unstepped.data(), static_cast<int>(unstepped.size()));
        }
        painter.restore();
    }

private:
    // Steps from a towards b (b excluded), handing on runs of pixels along x
    // that lie in bounds; false for a line too long to step.
    template <typename Run>
    static bool Step(const win::POINT& a, const win::POINT& b, const QRect& bounds, Run run)
    {
        const int64_t dx = std::abs(static_cast<int64_t>(b.x) - a.x);
        const int64_t dy = -std::abs(static_cast<int64_t>(b.y) - a.y);
        if (std::max(dx, -dy) > kMaxSteppedLength)
            return false;
        const int64_t left = bounds.left();
        const int64_t top = bounds.top();
        const int64_t right = left + bounds.width();
        const int64_t bottom = top + bounds.height();
        if (std::max(a.x, b.x) < left || std::max(a.y, b.y) < top || std::min(a.x, b.x) >= right ||
            std::min(a.y, b.y) >= bottom)
            return true;
        const int sx = a.x < b.x ? 1 : -1;
        const int sy = a.y < b.y ? 1 : -1;
        int64_t err = dx + dy;
        int64_t x = a.x;
        int64_t y = a.y;
        int64_t runStart = 0;
        int64_t runLength = 0;
        const auto flush = [&] {
            if (runLength > 0) {
                const int64_t from = std::max(runStart, left);
                const int64_t to = std::min(runStart + runLength, right);
                if (to > from)
                    run(from, y, to - from);
            }
            runLength = 0;
        };
        while (x != b.x || y != b.y) {
            const bool inRows = y >= top && y < bottom;
            if (inRows) {
                if (runLength == 0)
                    runStart = x;
                if (sx < 0 && runLength > 0)
                    runStart = x;
                ++runLength;
            }
            const int64_t e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                flush();
                err += dx;
                y += sy;
            }
        }
        flush();
        return true;
    }

    std::vector<std::pair<win::POINT, win::POINT>> segments_;
};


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

constexpr int kWrappedText = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The text as it fits a width by height box when broken between words: whole,
// or the longest head that fits with "..." after it.
QString FittedText(const std::string& text, const QFontMetrics& metrics, int width, int height)
{
    const QString whole = QString::fromStdString(text);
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
    QImage image; // premultiplied, transparent around the glyphs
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
    tile.image = QImage(width, boxHeight, QImage::Format_ARGB32_Premultiplied);
    if (!tile.image.isNull()) {
        tile.image.fill(Qt::transparent);
        const auto font = SpiCachedFont(LabelFont(height));
        QRect used;
        {
            QPainter painter(&tile.image);
            painter.setFont(font->font);
            painter.setPen(QColorOf(color));
            painter.drawText(QRect(0, 0, width, boxHeight), kWrappedText,
                             FittedText(text, font->metrics, width, boxHeight), &used);
        }
        tile.usedHeight = std::max(1, used.height());
        const QRect kept = used.intersected(tile.image.rect());
        tile.offset = kept.topLeft();
        tile.image = kept.isEmpty() ? QImage() : tile.image.copy(kept);
    }
    return tiles.emplace(std::move(key), std::move(tile)).first->second;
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
        batch.Draw(painter, color);
        return;
    }
    if (a.x == b.x || a.y == b.y) {
        // A square-capped wide line along an axis is a rectangle centred on it.
        const int half = width / 2;
        const QRect r(QPoint(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half),
                      QPoint(std::max(a.x, b.x) - half + width - 1, std::max(a.y, b.y) - half + width - 1));
        FillSolid(painter, r, QColorOf(color));
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColorOf(color), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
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
    FillSolid(painter, QRect(rect.left, rect.top, rect.Width(), 1), c);
    if (rect.Height() > 1)
        FillSolid(painter, QRect(rect.left, rect.bottom - 1, rect.Width(), 1), c);
    if (rect.Height() > 2) {
        FillSolid(painter, QRect(rect.left, rect.top + 1, 1, rect.Height() - 2), c);
        if (rect.Width() > 1)
            FillSolid(painter, QRect(rect.right - 1, rect.top + 1, 1, rect.Height() - 2), c);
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
        FillSolid(painter, QRect(rect.left, rect.top, rect.Width(), w), b);
        FillSolid(painter, QRect(rect.left, rect.bottom - w, rect.Width(), w), b);
        const int middle = rect.Height() - 2 * w;
        if (middle > 0) {
            FillSolid(painter, QRect(rect.left, rect.top + w, w, middle), b);
            FillSolid(painter, QRect(rect.right - w, rect.top + w, w, middle), b);
        }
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
        if (!tile.image.isNull())
            DrawPremultiplied(painter, QPoint(r.left, r.top) + tile.offset, tile.image);
        return tile.usedHeight;
    }
    const auto font = SpiCachedFont(LabelFont(height));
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
    // Each result is mapped once, as the end of one segment and the start of the next.
    win::POINT previous{};
    bool previousMapped = false;
    for (size_t i = 0; i < track->frames.size(); ++i) {
        const auto& b = track->frames[i];
        const bool found = b && b->status == IMTrackFound;
        const win::POINT pb = found ? mapping.ImageToCellPoint(pane, b->x - t.x, b->y - t.y) : win::POINT{};
        const auto& a = i > 0 ? track->frames[i - 1] : b;
        if (i > 0 && found && previousMapped && (cell.PtIn(previous) || cell.PtIn(pb)) &&
            (!trimming || trim.PtIn(Trunc(a->x), Trunc(a->y)) || trim.PtIn(Trunc(b->x), Trunc(b->y))))
            batch.Add(previous, pb);
        previous = pb;
        previousMapped = found;
    }
    batch.Draw(painter, track->color);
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

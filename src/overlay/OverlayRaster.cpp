#include "overlay/OverlayRaster.h"

#include "overlay/AngleGeometry.h"
#include "overlay/OverlayDrawing.h"

#include <QPaintDevice>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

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

// Lines longer than this go through QPainter, which clips before it steps.
constexpr int64_t kMaxSteppedLength = int64_t{1} << 15;

// Steps from a towards b (b excluded), handing on runs of pixels along x
// that lie in bounds; false for a line too long to step.
template <typename Run>
bool Step(const win::POINT& a, const win::POINT& b, const QRect& bounds, Run run)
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

} // namespace

QPolygon ToPolygon(std::span<const win::POINT> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const win::POINT& p : points)
        polygon << QPoint(p.x, p.y);
    return polygon;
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

void LineBatch::Draw(QPainter& painter, win::COLORREF color)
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

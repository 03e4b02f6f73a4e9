#include "overlay/OverlayRaster.h"

#include "overlay/AngleGeometry.h"
#include "overlay/OverlayDrawing.h"

#include <QPaintDevice>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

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

// The byte loops of the fills and text tiles, in 16-bit sums the compiler
// turns into vector code. Each is compiled twice on x86-64, the second time
// for AVX2 (twice the bytes an instruction), and picked once by the
// processor; both give the same bytes.

// Whole blocks of Block bytes: p[k] = (add[k] + p[k] keep[k]) / 255 as
// Div255 rounds (add holds the rounding half), the sum within 16 bits.
template <int Block>
[[gnu::always_inline]] inline void BlendBlocksBody(uchar* p, size_t blocks, const uint16_t* add,
                                                   const uint16_t* keep)
{
    for (; blocks > 0; --blocks, p += Block)
        for (int k = 0; k < Block; ++k) {
            auto x = static_cast<uint16_t>(add[k] + p[k] * keep[k]);
            x = static_cast<uint16_t>(x + (x >> 8));
            p[k] = static_cast<uchar>(x >> 8);
        }
}

// p[k] = add[k] + p[k] keep[k] / 255 as Div255 rounds (the product never
// passes 255 * 255).
[[gnu::always_inline]] inline void AddKeptBody(uchar* p, const uint8_t* add, const uint8_t* keep, size_t bytes)
{
    for (size_t k = 0; k < bytes; ++k) {
        auto x = static_cast<uint16_t>(p[k] * keep[k] + 128);
        x = static_cast<uint16_t>(x + (x >> 8));
        p[k] = static_cast<uchar>(add[k] + (x >> 8));
    }
}

template <int Block>
void BlendBlocksPlain(uchar* p, size_t blocks, const uint16_t* add, const uint16_t* keep)
{
    BlendBlocksBody<Block>(p, blocks, add, keep);
}

void AddKeptPlain(uchar* p, const uint8_t* add, const uint8_t* keep, size_t bytes)
{
    AddKeptBody(p, add, keep, bytes);
}

#if defined(__x86_64__)
template <int Block>
__attribute__((target("avx2"))) void BlendBlocksAvx2(uchar* p, size_t blocks, const uint16_t* add,
                                                     const uint16_t* keep)
{
    BlendBlocksBody<Block>(p, blocks, add, keep);
}

__attribute__((target("avx2"))) void AddKeptAvx2(uchar* p, const uint8_t* add, const uint8_t* keep, size_t bytes)
{
    AddKeptBody(p, add, keep, bytes);
}
#endif

template <int Block>
using BlendBlocksLoop = void (*)(uchar*, size_t, const uint16_t*, const uint16_t*);
using AddKeptLoop = void (*)(uchar*, const uint8_t*, const uint8_t*, size_t);

struct ByteLoops {
    BlendBlocksLoop<96> blend = BlendBlocksPlain<96>;
    AddKeptLoop addKept = AddKeptPlain;
};

const ByteLoops& Loops()
{
    static const ByteLoops loops = [] {
        ByteLoops l;
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx2"))
            l = {BlendBlocksAvx2<96>, AddKeptAvx2};
#endif
        return l;
    }();
    return loops;
}

// One colour at the target's opacity, laid over rows of pixels. The rows'
// bytes are worked through in blocks of 16 pixels of either size, the same
// sums for every byte, which the compiler turns into vector code; at full
// opacity the block is copied.
class SolidRows {
public:
    SolidRows(const DirectTarget& t, const QColor& color) : bpp_(t.bytesPerPixel), alpha_(t.alpha)
    {
        // 24-bit pixels are B, G, R in memory, 32-bit ones B, G, R, A; the
        // fourth byte is kept as it is (keep 255, add nothing) when blending.
        const uint8_t pixel[4] = {static_cast<uint8_t>(color.blue()), static_cast<uint8_t>(color.green()),
                                  static_cast<uint8_t>(color.red()), 0xFF};
        // One period of both pixel sizes is worked out and repeated: a box's
        // borders and turned rows are many small rectangles, each with its
        // own tables.
        for (int k = 0, c = 0; k < kPeriod; ++k, c = c + 1 == bpp_ ? 0 : c + 1) {
            copy_[k] = pixel[c];
            add_[k] = c < 3 ? static_cast<uint16_t>(pixel[c] * alpha_ + 128) : 128;
            keep_[k] = c < 3 ? static_cast<uint16_t>(255 - alpha_) : 255;
        }
        for (int k = kPeriod; k < kBlock; k += kPeriod) {
            std::memcpy(copy_ + k, copy_, kPeriod);
            std::memcpy(add_ + k, add_, kPeriod * sizeof(uint16_t));
            std::memcpy(keep_ + k, keep_, kPeriod * sizeof(uint16_t));
        }
    }

    void Fill(uchar* p, int pixels) const
    {
        if (alpha_ == 0 || pixels <= 0)
            return;
        size_t bytes = static_cast<size_t>(pixels) * static_cast<size_t>(bpp_);
        if (alpha_ != 255 && bytes >= kBlock) {
            const size_t blocks = bytes / kBlock;
            blend_(p, blocks, add_, keep_);
            p += blocks * kBlock;
            bytes -= blocks * kBlock;
        }
        for (; bytes >= kBlock; bytes -= kBlock, p += kBlock)
            Block(p, kBlock);
        if (alpha_ == 255 || bytes < kShortTail) {
            Block(p, bytes);
            return;
        }
        // A longer rest is blended as a whole block on a copy.
        uchar rest[kBlock] = {};
        std::memcpy(rest, p, bytes);
        Block(rest, kBlock);
        std::memcpy(p, rest, bytes);
    }

private:
    static constexpr int kPeriod = 12; // 4 pixels of 3 bytes, 3 of 4
    static constexpr int kBlock = 8 * kPeriod; // 32 pixels of 3 bytes, 24 of 4
    static constexpr size_t kShortTail = 12;

    BlendBlocksLoop<kBlock> blend_ = Loops().blend;

    void Block(uchar* p, size_t bytes) const
    {
        if (alpha_ == 255) {
            std::memcpy(p, copy_, bytes);
            return;
        }
        if (bytes == kBlock) {
            blend_(p, 1, add_, keep_);
            return;
        }
        for (size_t k = 0; k < bytes; ++k)
            p[k] = Blend(p[k], static_cast<int>(k));
    }

    // The colour's part (with Div255's rounding half added in) plus the
    // pixel's part, x / 255 rounded as Div255 rounds, in 16 bits: the sum
    // never passes 255 * 255 + 128.
    uchar Blend(uchar value, int k) const
    {
        uint16_t x = static_cast<uint16_t>(add_[k] + value * keep_[k]);
        x = static_cast<uint16_t>(x + (x >> 8));
        return static_cast<uchar>(x >> 8);
    }

    int bpp_;
    int alpha_;
    uchar copy_[kBlock];
    uint16_t add_[kBlock];
    uint16_t keep_[kBlock];
};

// A rectangle of one colour at the target's opacity.
void FillSolidOn(const DirectTarget& t, const SolidRows& rows, const QRect& rect)
{
    // Clamped here rather than by QRect's intersection, which is not
    // inlined: a turned fill hands over one rectangle per row.
    const int left = std::max(rect.left(), 0);
    const int right = std::min(rect.right() + 1, t.width);
    const int top = std::max(rect.top(), 0);
    const int bottom = std::min(rect.bottom() + 1, t.height);
    if (left >= right)
        return;
    for (int y = top; y < bottom; ++y)
        rows.Fill(t.bits + y * t.stride + static_cast<qsizetype>(left) * t.bytesPerPixel, right - left);
}

// Lines longer than this go through QPainter, which clips before it steps.
constexpr int64_t kMaxSteppedLength = int64_t{1} << 15;

// Where a GDI line from a is after n steps along its longer axis, of
// `major` steps in all: the shorter axis has moved floor((2 minor n + major)
// / (2 major)) pixels, the error term follows from both counts.
struct LineWalk {
    int64_t major = 0;
    int64_t minor = 0;

    int64_t MinorAt(int64_t n) const { return major == 0 ? 0 : (2 * minor * n + major) / (2 * major); }
    // The first step at which the shorter axis has moved `moved` pixels.
    int64_t FirstWithMinor(int64_t moved) const
    {
        if (moved <= 0)
            return 0;
        if (minor == 0)
            return std::numeric_limits<int64_t>::max();
        const int64_t num = major * (2 * moved - 1);
        return (num + 2 * minor - 1) / (2 * minor);
    }
};

// The steps n0 .. n1 - 1 of a line whose axis moves by s per step from
// `start` (along the longer axis) that lie in lo .. hi - 1.
std::pair<int64_t, int64_t> StepsAlong(int64_t start, int s, int64_t lo, int64_t hi)
{
    if (s > 0)
        return {lo - start, hi - start};
    return {start - hi + 1, start - lo + 1};
}

// The same for the shorter axis, which has moved walk.MinorAt(n) pixels.
std::pair<int64_t, int64_t> StepsAcross(const LineWalk& walk, int64_t start, int s, int64_t lo, int64_t hi)
{
    // The moved distance must lie in [from, to].
    const int64_t from = s > 0 ? lo - start : start - hi + 1;
    const int64_t to = s > 0 ? hi - 1 - start : start - lo;
    if (to < from || to < 0)
        return {0, 0};
    const int64_t last = walk.FirstWithMinor(to + 1);
    return {walk.FirstWithMinor(from), last};
}

// Steps from a towards b (b excluded), handing on runs of pixels along x
// that lie in bounds; false for a line too long to step. Only the steps
// that can lie in bounds are walked: a 20000-pixel axis crosses a pane.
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
    // Step moves along the longer axis on every step.
    const bool alongX = dx >= -dy;
    const LineWalk walk{alongX ? dx : -dy, alongX ? -dy : dx};
    const auto along = alongX ? StepsAlong(a.x, sx, left, right) : StepsAlong(a.y, sy, top, bottom);
    const auto across = alongX ? StepsAcross(walk, a.y, sy, top, bottom) : StepsAcross(walk, a.x, sx, left, right);
    const int64_t first = std::max({int64_t{0}, along.first, across.first});
    const int64_t end = std::min({walk.major, along.second, across.second});
    if (first >= end)
        return true;
    const int64_t moved = walk.MinorAt(first);
    int64_t x = alongX ? a.x + sx * first : a.x + sx * moved;
    int64_t y = alongX ? a.y + sy * moved : a.y + sy * first;
    int64_t err = dx + dy + (alongX ? first * dy + moved * dx : first * dx + moved * dy);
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
    for (int64_t n = first; n < end; ++n) {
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

// Step's pixels of a line that lies wholly in the target, without its
// clipping and runs: a path's thousands of short segments are mostly inside.
// The colour stays in registers (a store through the pixel pointer could
// otherwise change it), and each step's moves are sums, not branches.
// Step moves along the longer axis on every step (its error never leaves
// the half of the range that allows it), so only the other axis is decided.
template <int Bytes>
void PlotInside(const DirectTarget& t, const win::POINT& a, const win::POINT& b, uint32_t pixel)
{
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const qsizetype stepX = a.x < b.x ? Bytes : -Bytes;
    const qsizetype stepY = a.y < b.y ? t.stride : -t.stride;
    uchar* p = t.bits + a.y * t.stride + static_cast<qsizetype>(a.x) * Bytes;
    const auto put = [&] {
        // The pixel's bytes in memory order, whatever the machine's.
        if constexpr (Bytes == 3) {
            std::memcpy(p, &pixel, 2);
            std::memcpy(p + 2, reinterpret_cast<const uchar*>(&pixel) + 2, 1);
        } else {
            std::memcpy(p, &pixel, 4);
        }
    };
    int err = dx + dy;
    // b is reached after as many steps as the longer axis has pixels.
    if (dx >= -dy) {
        for (int n = dx; n > 0; --n) {
            put();
            const bool alongY = 2 * err <= dx;
            err += dy + (alongY ? dx : 0);
            p += stepX + (alongY ? stepY : 0);
        }
    } else {
        for (int n = -dy; n > 0; --n) {
            put();
            const bool alongX = 2 * err >= dy;
            err += dx + (alongX ? dy : 0);
            p += stepY + (alongX ? stepX : 0);
        }
    }
}

// PlotInside for the segments from `first` on while both their ends lie in
// the target; returns the index of the first one that does not (the
// segments' count when all do). A path's thousands of short segments are
// nearly all inside: their loop keeps its values in registers.
template <int Bytes>
size_t PlotWhileInside(const DirectTarget& t, std::span<const LineBatch::Segment> segments, size_t first,
                       uint32_t pixel)
{
    const auto width = static_cast<uint32_t>(t.width);
    const auto height = static_cast<uint32_t>(t.height);
    const auto inside = [&](const win::POINT& p) {
        return static_cast<uint32_t>(p.x) < width && static_cast<uint32_t>(p.y) < height;
    };
    for (size_t i = first; i < segments.size(); ++i) {
        const auto& [from, to] = segments[i];
        if (!inside(from) || !inside(to))
            return i;
        PlotInside<Bytes>(t, from, to, pixel);
    }
    return segments.size();
}

// The lines of a chain whose ends both lie inside the target (both within
// `width` x `height`), from pixel pointer to pixel pointer as PlotInside
// steps them: PlotInside's walk of a line ends on the pixel of its end
// point, which the next line then starts from without working out its
// place. Lines with an end outside go onto `rest`.
template <int Bytes>
size_t PlotChain(const DirectTarget& t, std::span<const win::POINT> points, std::span<const uint8_t> found,
                 uint32_t width, uint32_t height, uint32_t pixel, LineBatch::Segment* rest)
{
    const auto inside = [&](const win::POINT& p) {
        return static_cast<uint32_t>(p.x) < width && static_cast<uint32_t>(p.y) < height;
    };
    const auto at = [&](const win::POINT& p) {
        return t.bits + p.y * t.stride + static_cast<qsizetype>(p.x) * Bytes;
    };
    const auto put = [&](uchar* q) {
        if constexpr (Bytes == 3) {
            std::memcpy(q, &pixel, 2);
            std::memcpy(q + 2, reinterpret_cast<const uchar*>(&pixel) + 2, 1);
        } else {
            std::memcpy(q, &pixel, 4);
        }
    };
    size_t count = 0;
    win::POINT a = points[0];
    bool aInside = inside(a);
    // The pixel of a while it is inside.
    uchar* p = aInside ? at(a) : nullptr;
    for (size_t i = 1; i < points.size(); ++i) {
        const win::POINT b = points[i];
        const bool bInside = inside(b);
        if (found[i - 1] && found[i]) {
            if (aInside && bInside) {
                const int dx = std::abs(b.x - a.x);
                const int dy = -std::abs(b.y - a.y);
                const qsizetype stepX = a.x < b.x ? Bytes : -Bytes;
                const qsizetype stepY = a.y < b.y ? t.stride : -t.stride;
                int err = dx + dy;
                if (dx >= -dy) {
                    for (int n = dx; n > 0; --n) {
                        put(p);
                        const bool alongY = 2 * err <= dx;
                        err += dy + (alongY ? dx : 0);
                        p += stepX + (alongY ? stepY : 0);
                    }
                } else {
                    for (int n = -dy; n > 0; --n) {
                        put(p);
                        const bool alongX = 2 * err >= dy;
                        err += dx + (alongX ? dy : 0);
                        p += stepY + (alongX ? stepX : 0);
                    }
                }
                a = b;
                continue;
            }
            if (a != b)
                rest[count++] = {a, b};
        }
        a = b;
        aInside = bInside;
        if (bInside)
            p = at(b);
    }
    return count;
}

// One segment that does not lie wholly in the target, or any segment when
// the target cannot be drawn into straight: its runs inside the bounds go
// into the target or onto `runs` for QPainter, a line too long to step onto
// `unstepped`.
[[gnu::noinline]] void StepOne(const DirectTarget& target, bool direct, const uchar* pixel, const QRect& bounds,
                               const LineBatch::Segment& segment, std::vector<QRect>& runs,
                               std::vector<QLineF>& unstepped)
{
    const auto& [from, to] = segment;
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

// A premultiplied picture over the target, pixel by pixel at its opacity.
void DrawPremultipliedOn(const DirectTarget& t, const QPoint& at, const QImage& tile)
{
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
    FillSolidOn(t, SolidRows(t, color), rect);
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
    const std::optional<SolidRows> rows = t.bits ? std::optional<SolidRows>(std::in_place, t, color) : std::nullopt;
    const int width = device->width();
    const int top = std::max(minY->y, 0);
    const int bottom = std::min(maxY->y, device->height());
    // Each edge's ends as the crossings below take them, worked out once.
    struct Edge {
        double ax, ay, by, dx, dy;
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const win::POINT& a = points[i];
        const win::POINT& b = points[(i + 1) % points.size()];
        edges.push_back({static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.y),
                         static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y});
    }
    for (int y = top; y < bottom; ++y) {
        const double cy = y + 0.5;
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (const Edge& e : edges) {
            if ((e.ay <= cy) == (e.by <= cy))
                continue;
            const double x = e.ax + (cy - e.ay) * e.dx / e.dy;
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right)
            continue;
        const double from = std::max(std::ceil(left - 0.5), -1.0);
        const double to = std::min(std::ceil(right - 0.5), static_cast<double>(width) + 1);
        if (to <= from)
            continue;
        const QRect span(static_cast<int>(from), y, static_cast<int>(to - from), 1);
        if (rows)
            FillSolidOn(t, *rows, span);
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

PremultipliedTile::PremultipliedTile(QImage image) : image_(std::move(image))
{
    if (image_.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    rows_.resize(static_cast<size_t>(image_.height()));
    for (int y = 0; y < image_.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        Row& row = rows_[static_cast<size_t>(y)];
        row.first = 0;
        row.end = image_.width();
        while (row.first < row.end && s[row.first] == 0)
            ++row.first;
        while (row.end > row.first && s[row.end - 1] == 0)
            --row.end;
        row.offset = add_.size();
        for (int x = row.first; x < row.end; ++x) {
            const QRgb c = s[x];
            for (const int channel : {qBlue(c), qGreen(c), qRed(c)}) {
                add_.push_back(static_cast<uint8_t>(channel));
                keep_.push_back(static_cast<uint8_t>(255 - qAlpha(c)));
            }
        }
    }
}

void PremultipliedTile::Draw(QPainter& painter, const QPoint& at) const
{
    if (image_.isNull())
        return;
    const DirectTarget t = DirectTargetOf(painter);
    if (!t.bits || rows_.empty()) {
        painter.drawImage(at, image_);
        return;
    }
    if (t.bytesPerPixel != 3 || t.alpha != 255) {
        DrawPremultipliedOn(t, at, image_);
        return;
    }
    const QRect r = QRect(at, image_.size()).intersected(QRect(0, 0, t.width, t.height));
    const AddKeptLoop addKept = Loops().addKept;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const Row& row = rows_[static_cast<size_t>(y - at.y())];
        const int from = std::max(row.first, r.left() - at.x());
        const int to = std::min(row.end, r.right() + 1 - at.x());
        if (to <= from)
            continue;
        const size_t skip = row.offset + 3 * static_cast<size_t>(from - row.first);
        const uint8_t* add = add_.data() + skip;
        const uint8_t* keep = keep_.data() + skip;
        uchar* p = t.bits + y * t.stride + static_cast<qsizetype>(at.x() + from) * 3;
        // Byte by byte the sums of the general path.
        addKept(p, add, keep, 3 * static_cast<size_t>(to - from));
    }
}

bool DrawRememberedStroke(QPainter& painter, std::span<const QLine> lines, const QColor& color, int width)
{
    const DirectTarget t = DirectTargetOf(painter);
    const auto* image = dynamic_cast<const QImage*>(painter.device());
    if (!t.bits || t.alpha != 255 || color.alpha() != 255 || lines.empty() || width < 1 || !image ||
        image->devicePixelRatio() != 1.0)
        return false;
    // Square caps reach half the width past the ends, corners half a
    // diagonal: a margin of twice the width holds the whole stroke.
    QRect box;
    for (const QLine& line : lines)
        box |= QRect(line.p1(), line.p2()).normalized();
    const int margin = 2 * width + 2;
    box.adjust(-margin, -margin, margin, margin);
    if (!QRect(0, 0, t.width, t.height).contains(box))
        return false;
    struct Span {
        int y, x, length;
    };
    // Lines seen once are left to QPainter: lines that move on every frame
    // would pay for the picture of their pixels each time.
    struct Stroke {
        bool seen = false;
        std::vector<Span> spans;
    };
    constexpr size_t kMaxStrokes = 256;
    constexpr qsizetype kMaxBoxPixels = qsizetype{1} << 18;
    if (static_cast<qsizetype>(box.width()) * box.height() > kMaxBoxPixels)
        return false;
    thread_local std::unordered_map<std::string, Stroke> strokes;
    std::string key(sizeof(int) * (1 + 4 * lines.size()), '\0');
    std::memcpy(key.data(), &width, sizeof(int));
    for (size_t i = 0; i < lines.size(); ++i) {
        const int ends[4] = {lines[i].x1(), lines[i].y1(), lines[i].x2(), lines[i].y2()};
        std::memcpy(key.data() + sizeof(int) * (1 + 4 * i), ends, sizeof(ends));
    }
    auto found = strokes.find(key);
    if (found == strokes.end()) {
        if (strokes.size() >= kMaxStrokes)
            strokes.clear();
        strokes.emplace(std::move(key), Stroke{});
        return false;
    }
    if (!found->second.seen) {
        // QPainter strokes the lines onto a clear picture of the box, moved
        // by whole pixels, which moves every pixel it covers alike.
        QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
        if (mask.isNull())
            return false;
        mask.fill(Qt::transparent);
        {
            QPainter stroker(&mask);
            stroker.setRenderHint(QPainter::Antialiasing, false);
            stroker.translate(-box.left(), -box.top());
            stroker.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            stroker.drawLines(lines.data(), static_cast<int>(lines.size()));
        }
        std::vector<Span> spans;
        for (int y = 0; y < mask.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < mask.width();) {
                if (row[x] == 0) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < mask.width() && row[x] != 0)
                    ++x;
                spans.push_back({box.top() + y, box.left() + from, x - from});
            }
        }
        found->second = {true, std::move(spans)};
    }
    const SolidRows rows(t, color);
    for (const Span& span : found->second.spans)
        FillSolidOn(t, rows, QRect(span.x, span.y, span.length, 1));
    return true;
}

bool CopyOpaque(QPainter& painter, const QPoint& at, const QImage& tile)
{
    const DirectTarget t = DirectTargetOf(painter);
    if (!t.bits || t.bytesPerPixel != 3 || t.alpha != 255 || tile.format() != QImage::Format_BGR888)
        return false;
    const QRect r = QRect(at, tile.size()).intersected(QRect(0, 0, t.width, t.height));
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(t.bits + y * t.stride + static_cast<qsizetype>(r.left()) * 3,
                    tile.constScanLine(y - at.y()) + static_cast<qsizetype>(r.left() - at.x()) * 3,
                    static_cast<size_t>(r.width()) * 3);
    return true;
}

void LineBatch::Draw(QPainter& painter, win::COLORREF color)
{
    Draw(painter, color, segments_);
    segments_.clear();
}

void LineBatch::Draw(QPainter& painter, win::COLORREF color, std::span<const Segment> segments)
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
    uint32_t packed = 0;
    std::memcpy(&packed, pixel, 4);
    std::vector<QRect> runs;
    std::vector<QLineF> unstepped;
    // Both ends inside, the whole line is, and it is short enough to step.
    const bool plot = direct && std::max(target.width, target.height) <= kMaxSteppedLength;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (plot) {
            i = target.bytesPerPixel == 3 ? PlotWhileInside<3>(target, segments, i, packed)
                                          : PlotWhileInside<4>(target, segments, i, packed);
            if (i == segments.size())
                break;
        }
        StepOne(target, direct, pixel, bounds, segments[i], runs, unstepped);
    }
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

size_t LineBatch::DrawChain(QPainter& painter, win::COLORREF color, std::span<const win::POINT> points,
                            std::span<const uint8_t> found, const QRect& within, std::span<Segment> rest)
{
    const size_t n = std::min(points.size(), found.size());
    if (n < 2)
        return 0;
    const DirectTarget t = DirectTargetOf(painter);
    const int width = std::min(t.width, within.right() + 1);
    const int height = std::min(t.height, within.bottom() + 1);
    if (!t.bits || t.alpha != 255 || std::max(t.width, t.height) > kMaxSteppedLength || within.left() > 0 ||
        within.top() > 0 || width <= 0 || height <= 0) {
        size_t count = 0;
        for (size_t i = 1; i < n; ++i)
            if (found[i - 1] && found[i] && points[i - 1] != points[i])
                rest[count++] = {points[i - 1], points[i]};
        return count;
    }
    const uchar bytes[4] = {static_cast<uchar>((color >> 16) & 0xFF), static_cast<uchar>((color >> 8) & 0xFF),
                            static_cast<uchar>(color & 0xFF), 0xFF};
    uint32_t pixel = 0;
    std::memcpy(&pixel, bytes, 4);
    const auto w = static_cast<uint32_t>(width);
    const auto h = static_cast<uint32_t>(height);
    return t.bytesPerPixel == 3 ? PlotChain<3>(t, points.first(n), found.first(n), w, h, pixel, rest.data())
                                : PlotChain<4>(t, points.first(n), found.first(n), w, h, pixel, rest.data());
}

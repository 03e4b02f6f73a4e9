#pragma once

// Pixels of the overlay drawing put straight into the painter's image where
// the painter allows it (no transform, no clip, plain source-over, a 24- or
// 32-bit image), else handed to QPainter as the same rows and runs, so both
// give one picture. QPainter converts every span of a 24-bit image to and
// fro and splits larger fills across threads; a pane's overlays and a
// track's thousands of path segments are drawn on every frame.

#include "platform/win/Types.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

QPolygon ToPolygon(std::span<const win::POINT> points);
// A rectangle of one colour at the painter's opacity.
void FillSolid(QPainter& painter, const QRect& rect, const QColor& color);
// A convex polygon of one colour at the painter's opacity: in each row the
// pixels whose centres lie inside, as QPainter fills without antialiasing.
void FillConvex(QPainter& painter, std::span<const win::POINT> points, const QColor& color);
// Three or four points whose outline never turns the other way (collinear
// points allowed); a star of five or more can turn one way throughout.
bool IsConvex(std::span<const win::POINT> points);
// A premultiplied picture (a text's glyphs) laid over the painter's image,
// kept as the bytes a 24-bit image's rows take (each channel's colour to add
// and share of the pixel to keep), cut to each row's covered pixels: drawn
// on every frame, it then costs a pass of byte sums per row.
class PremultipliedTile {
public:
    PremultipliedTile() = default;
    explicit PremultipliedTile(QImage image);
    void Draw(QPainter& painter, const QPoint& at) const;

private:
    struct Row {
        int first = 0; // covered pixels first .. end - 1
        int end = 0;
        size_t offset = 0; // of the row's first covered pixel's bytes
    };
    QImage image_;
    std::vector<Row> rows_;
    std::vector<uint8_t> add_;
    std::vector<uint8_t> keep_;
};

// Lines of one opaque colour wider than a pixel, as QPainter strokes them
// without antialiasing (square caps, mitred joins), drawn from the pixels
// QPainter covers when it strokes the same lines at the same width, kept
// from the second time they are drawn on: a turned box's sides cost
// QPainter's stroking on every frame otherwise. False, with nothing drawn,
// for lines not seen before, and unless the painter draws straight into its
// image at full opacity and the lines lie inside it with room for the pen.
bool DrawRememberedStroke(QPainter& painter, std::span<const QLine> lines, const QColor& color, int width);

// A 24-bit picture copied into the painter's image where the painter allows
// it at full opacity; false (nothing drawn) otherwise.
bool CopyOpaque(QPainter& painter, const QPoint& at, const QImage& tile);

// One-pixel GDI lines, which exclude their end point, gathered so that many
// segments cost one pass, and stepped the same way whatever the painter.
class LineBatch {
public:
    using Segment = std::pair<win::POINT, win::POINT>;
    void Add(const win::POINT& from, const win::POINT& to)
    {
        if (from != to)
            segments_.push_back({from, to});
    }
    // Draws and forgets the lines gathered.
    void Draw(QPainter& painter, win::COLORREF color);
    // The same for segments gathered elsewhere; none of them of no length.
    static void Draw(QPainter& painter, win::COLORREF color, std::span<const Segment> segments);
    // The lines of a path, each from points[i - 1] to points[i] where
    // found[i - 1] and found[i] are both set, drawn as Draw draws them where
    // both ends lie in the painter's image and in `within`. Each line
    // starts where the one before it ended, so a walk of a thousand short
    // lines sets up little more than its steps. The other lines, and all of
    // them when the painter cannot be drawn into straight, go into `rest`
    // (room for points.size() - 1), for the caller to judge and draw; their
    // count is returned.
    static size_t DrawChain(QPainter& painter, win::COLORREF color, std::span<const win::POINT> points,
                            std::span<const uint8_t> found, const QRect& within, std::span<Segment> rest);

private:
    std::vector<Segment> segments_;
};

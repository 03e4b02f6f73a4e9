#pragma once

// Draws a chart snapshot with QPainter: plot areas, axes with ticks and
// labels, grid, lines, cursor and the two legend tables. The same routine
// paints the widget on the user-interface thread and the export pictures on
// the conversion workers; it reads nothing but the snapshot.

#include "wave/WaveChartModel.h"

#include <QImage>
#include <QRegion>

#include <memory>

class QFont;
class QPainter;

namespace wave {

void PaintChart(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);
// The two layers PaintChart draws: everything but the cursor and the
// legend, then those two, which alone follow the cursor.
void PaintChartBase(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);
void PaintChartOverlay(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);

// The cursor and the legend of a snapshot placed in its cell for the painter
// font `font`, once for both the area a cursor move changes and the paint.
class ChartOverlay {
public:
    ChartOverlay(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font);
    ChartOverlay(ChartOverlay&&) noexcept;
    ChartOverlay& operator=(ChartOverlay&&) noexcept;
    ~ChartOverlay();

    bool PlacedFor(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font) const;
    // Every pixel the paint may touch.
    const QRegion& Area() const;
    // Drawn inside the cell and the painter's clip.
    void Paint(QPainter& painter) const;

private:
    struct Place;
    std::unique_ptr<Place> place_;
};

// The chart alone in a picture of its own size.
QImage RenderChart(const ChartSnapshot& snapshot, int32_t width, int32_t height);
// The outline of a chart cell in the entry's colour (COLORREF), 4 pixels wide.
void DrawChartFrame(QPainter& painter, const ChartRect& rect, uint32_t colour);
QColor ColorRefToQColor(uint32_t colour);

} // namespace wave

#pragma once

// Draws a chart snapshot with QPainter: plot areas, axes with ticks and
// labels, grid, lines, cursor and the two legend tables. The same routine
// paints the widget on the user-interface thread and the export pictures on
// the conversion workers; it reads nothing but the snapshot.

#include "wave/WaveChartModel.h"

#include <QImage>
#include <QRegion>

class QFont;
class QPainter;

namespace wave {

void PaintChart(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);
// The two layers PaintChart draws: everything but the cursor and the
// legend, then those two, which alone follow the cursor. The overlay
// answers the area it drew in, as ChartOverlayArea does.
void PaintChartBase(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);
QRegion PaintChartOverlay(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);
// Every pixel the overlay of the snapshot may touch when drawn with the
// painter font `font`, so that a cursor move repaints only its old and new
// places.
QRegion ChartOverlayArea(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font);
// The chart alone in a picture of its own size.
QImage RenderChart(const ChartSnapshot& snapshot, int32_t width, int32_t height);
// The outline of a chart cell in the entry's colour (COLORREF), 4 pixels wide.
void DrawChartFrame(QPainter& painter, const ChartRect& rect, uint32_t colour);
QColor ColorRefToQColor(uint32_t colour);

} // namespace wave

#include "wave/ui/WaveGraphPrint.h"

#include "wave/WaveChartDrawer.h"

#include <QPainter>

#include <algorithm>

namespace wave {

namespace {

// The chart is laid out at this width in the drawer's pixels, whose fonts
// and margins are sized for a screen, then scaled onto the page.
constexpr int kLogicalWidth = 1000;
constexpr int kLogicalHeight = 600;

} // namespace

bool PrintChart(QPaintDevice& printer, const ChartSnapshot& snapshot)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    const double scale = std::min(page.width() / double(kLogicalWidth), page.height() / double(kLogicalHeight));
    painter.scale(scale, scale);
    PaintChart(painter, snapshot, {0, 0, kLogicalWidth - 1, kLogicalHeight - 1});
    return painter.end();
}

} // namespace wave

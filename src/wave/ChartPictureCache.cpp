#include "wave/ChartPictureCache.h"

#include "wave/WaveChartDrawer.h"

#include <QPainter>

#include <utility>

namespace wave {

namespace {

bool SameGrid(const std::vector<GroupGrid>& a, const std::vector<GroupGrid>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].mode != b[i].mode || a[i].xInterval != b[i].xInterval || a[i].yInterval != b[i].yInterval)
            return false;
    }
    return true;
}

} // namespace

bool ChartPictureCache::Kept::Holds(const ChartSnapshot& s, const ChartRect& cell) const
{
    const ChartView& a = s.view;
    const ChartView& b = drawn.view;
    return !picture.isNull() && s.data == drawn.data && picture.width() == cell.Width() &&
           picture.height() == cell.Height() && a.x0 == b.x0 && a.x1 == b.x1 && a.yRanges == b.yRanges &&
           a.legendOn == b.legendOn && a.nanoseconds == b.nanoseconds && a.legendTopRight == b.legendTopRight &&
           SameGrid(a.grid, b.grid);
}

void ChartPictureCache::Paint(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell)
{
    if (cell.Width() <= 0 || cell.Height() <= 0 || !snapshot.data)
        return;
    if (!kept_[0].Holds(snapshot, cell)) {
        std::swap(kept_[0], kept_[1]);
        if (!kept_[0].Holds(snapshot, cell)) {
            kept_[0].picture = QImage(cell.Width(), cell.Height(), QImage::Format_RGB32);
            QPainter layer(&kept_[0].picture);
            layer.setFont(painter.font());
            PaintChartBase(layer, snapshot, {0, 0, cell.Width() - 1, cell.Height() - 1});
            kept_[0].drawn = snapshot;
        }
    }
    painter.drawImage(QPoint(cell.left, cell.top), kept_[0].picture);
    PaintChartOverlay(painter, snapshot, cell);
}

} // namespace wave

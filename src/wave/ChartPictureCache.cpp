#include "wave/ChartPictureCache.h"

#include <QPainter>

#include <utility>

namespace wave {

namespace {

QRect CellRect(const ChartRect& cell) { return QRect(cell.left, cell.top, cell.Width(), cell.Height()); }

} // namespace

// The cursor, the legend and its texts are not in the picture.
bool ChartPictureCache::Kept::Holds(const ChartSnapshot& s, const ChartRect& cell, const QFont& f) const
{
    const ChartView& a = s.view;
    const ChartView& b = drawn.view;
    return !picture.isNull() && s.data == drawn.data && picture.width() == cell.Width() &&
           picture.height() == cell.Height() && a.x0 == b.x0 && a.x1 == b.x1 && a.yRanges == b.yRanges &&
           a.grid == b.grid && f == font;
}

const ChartOverlay& ChartPictureCache::Placed(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font)
{
    if (!next_ || !next_->PlacedFor(snapshot, cell, font))
        next_.emplace(snapshot, cell, font);
    return *next_;
}

QRegion ChartPictureCache::Changed(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font)
{
    if (!snapshot.data || !paintedCell_ || *paintedCell_ != cell || !shown_ ||
        !kept_[0].Holds(snapshot, cell, font))
        return CellRect(cell);
    return shown_->Area() + Placed(snapshot, cell, font).Area();
}

void ChartPictureCache::Paint(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell)
{
    Paint(painter, snapshot, cell, CellRect(cell));
}

void ChartPictureCache::Paint(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell,
                              const QRegion& region)
{
    if (cell.Width() <= 0 || cell.Height() <= 0 || !snapshot.data)
        return;
    const QRect whole = CellRect(cell);
    const QRegion area = region & whole;
    // A region beside the cell leaves what the device shows of it, and so
    // where its overlay lies, as it was.
    if (area.isEmpty())
        return;
    const QFont font = painter.font();
    if (!kept_[0].Holds(snapshot, cell, font)) {
        std::swap(kept_[0], kept_[1]);
        if (!kept_[0].Holds(snapshot, cell, font)) {
            // The older picture's memory is drawn over whole, not made anew.
            if (kept_[0].picture.size() != QSize(cell.Width(), cell.Height()))
                kept_[0].picture = QImage(cell.Width(), cell.Height(), QImage::Format_RGB32);
            QPainter layer(&kept_[0].picture);
            layer.setFont(font);
            PaintChartBase(layer, snapshot, {0, 0, cell.Width() - 1, cell.Height() - 1});
            kept_[0].drawn = snapshot;
            kept_[0].font = font;
        }
    }
    // Rectangle by rectangle: a cursor move copies a few thin strips of the
    // picture, not all of it.
    for (const QRect& r : area)
        painter.drawImage(r.topLeft(), kept_[0].picture, r.translated(-cell.left, -cell.top));
    const bool partial = area.rectCount() > 1 || area.boundingRect() != whole;
    painter.save();
    if (partial)
        painter.setClipRegion(area, Qt::IntersectClip);
    Placed(snapshot, cell, font).Paint(painter);
    painter.restore();
    shown_ = std::move(next_);
    next_.reset();
    paintedCell_ = cell;
}

} // namespace wave

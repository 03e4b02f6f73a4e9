#pragma once

// A chart's picture without its cursor and legend, kept between paints: a
// cursor move (every frame while playing) repaints only the cursor's and the
// legend's old and new places, from the kept picture and the cursor layer;
// anything else the picture shows draws it anew. The picture before the last
// change is kept too, so undoing a zoom draws no lines.

#include "wave/WaveChartDrawer.h"
#include "wave/WaveChartModel.h"

#include <QFont>
#include <QImage>
#include <QRegion>

#include <optional>

class QPainter;

namespace wave {

class ChartPictureCache {
public:
    // What painting the snapshot changes on the device of the last paint,
    // drawn with the painter font `font`: the whole cell unless the kept
    // picture shows the snapshot, else the overlay's old and new areas.
    // The overlay placed here is the one the paint that follows draws.
    QRegion Changed(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font);
    // Paints inside `region` only; the device is taken to show the last
    // paint everywhere else.
    void Paint(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell, const QRegion& region);
    void Paint(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);
    void Clear() { *this = {}; }

private:
    struct Kept {
        QImage picture;
        ChartSnapshot drawn;
        QFont font;
        bool Holds(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font) const;
    };
    const ChartOverlay& Placed(const ChartSnapshot& snapshot, const ChartRect& cell, const QFont& font);

    Kept kept_[2]; // the last drawn first
    // Where the last paint went and its overlay; the overlay to paint next.
    std::optional<ChartRect> paintedCell_;
    std::optional<ChartOverlay> shown_, next_;
};

} // namespace wave

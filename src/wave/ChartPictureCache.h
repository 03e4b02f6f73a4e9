#pragma once

// A chart's picture without its cursor and legend, kept between paints: a
// cursor move (every frame while playing) draws the kept picture and the
// cursor layer only; anything else the picture shows draws it anew. The
// picture before the last change is kept too, so undoing a zoom draws no
// lines.

#include "wave/WaveChartModel.h"

#include <QImage>

class QPainter;

namespace wave {

class ChartPictureCache {
public:
    void Paint(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);
    void Clear() { kept_[0] = kept_[1] = {}; }

private:
    struct Kept {
        QImage picture;
        ChartSnapshot drawn;
        bool Holds(const ChartSnapshot& snapshot, const ChartRect& cell) const;
    };
    Kept kept_[2]; // the last drawn first
};

} // namespace wave

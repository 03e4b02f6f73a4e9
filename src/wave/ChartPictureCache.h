#pragma once

// A chart's picture without its cursor and legend, kept between paints: a
// cursor move (every frame while playing) draws the kept picture and the
// cursor layer only; anything else the picture shows draws it anew.

#include "wave/WaveChartModel.h"

#include <QImage>

class QPainter;

namespace wave {

class ChartPictureCache {
public:
    void Paint(QPainter& painter, const ChartSnapshot& snapshot, const ChartRect& cell);
    void Clear() { picture_ = QImage(); }

private:
    bool Holds(const ChartSnapshot& snapshot, const ChartRect& cell) const;

    QImage picture_;
    ChartSnapshot drawn_;
};

} // namespace wave

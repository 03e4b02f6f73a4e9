#pragma once

// The wave graph as a conversion composes it beside each frame: the charts
// taken as snapshots on the user-interface thread when the conversion
// starts, drawn at each frame's time into a picture of their own on any
// worker, several at once. Nothing here reaches a widget.

#include "formats/Bitmap.h"
#include "wave/WaveChartModel.h"
#include "wave/WaveRowTable.h"

#include <memory>
#include <vector>

class QPainter;

namespace wave {

// The point of a chart at a time, clamped to its points.
int32_t PointAtTime(const ChartData& data, double ms);

class WaveGraphExport {
public:
    struct Chart {
        ChartSnapshot snapshot;
        uint32_t frameColour = 0; // COLORREF of the entry, drawn around the cell
    };
    // With rows (a camera-synchronised view), every chart's cursor goes to
    // the list row nearest the time, as on screen.
    WaveGraphExport(std::vector<Chart> charts, int32_t width, int32_t height, bool singleColumn,
                    std::shared_ptr<const WaveRowTable> rows = nullptr);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // The charts with their cursors at `ms`; null without charts.
    std::shared_ptr<const Bitmap> RenderBitmap(double ms) const;
    // Chart i painted into a cell, its cursor and legend at `ms`.
    void CaptureImage(QPainter& painter, int chart, const ChartRect& cell, double ms) const;
    // Chart i alone at `ms` in a picture of the export's size; null for a
    // chart that is not there.
    std::shared_ptr<const Bitmap> CaptureImageDib(int chart, double ms) const;

private:
    // A black picture of the export's size; null without memory.
    std::shared_ptr<Bitmap> NewBitmap() const;

    std::vector<Chart> charts_;
    int32_t width_, height_;
    bool singleColumn_;
    std::shared_ptr<const WaveRowTable> rows_;
};

} // namespace wave

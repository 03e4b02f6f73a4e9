#include "wave/WaveGraphExport.h"

#include "wave/WaveChartDrawer.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wave {

int32_t PointAtTime(const ChartData& data, double ms)
{
    if (data.GetPointCount() == 0)
        return 0;
    const double at = data.rate == 0 ? 0 : data.rate * ms / 1000.0;
    const double rounded = at < 0 ? std::ceil(at - 0.5) : std::floor(at + 0.5);
    const double point = rounded - data.first;
    return static_cast<int32_t>(std::clamp(point, 0.0, static_cast<double>(data.GetPointCount() - 1)));
}

WaveGraphExport::WaveGraphExport(std::vector<Chart> charts, int32_t width, int32_t height, bool singleColumn,
                                 std::shared_ptr<const WaveRowTable> rows)
    : charts_(std::move(charts)), width_(std::max(width, 1)), height_(std::max(height, 1)), singleColumn_(singleColumn),
      rows_(rows && rows->RowCount() > 0 ? std::move(rows) : nullptr)
{
}

std::shared_ptr<Bitmap> WaveGraphExport::NewBitmap() const
{
    auto bitmap = std::make_shared<Bitmap>();
    if (!bitmap->allocate(width_, height_, 24))
        return nullptr;
    QImage(bitmap->bits(), width_, height_, bitmap->stride(), QImage::Format_BGR888).fill(Qt::black);
    return bitmap;
}

void WaveGraphExport::CaptureImage(QPainter& painter, int chart, const ChartRect& cell, double ms) const
{
    ChartSnapshot at = charts_[chart].snapshot;
    const int32_t last = std::max(at.data->GetPointCount() - 1, 0);
    at.view.cursorPoint = rows_ ? static_cast<int32_t>(std::min<size_t>(rows_->GetRowAtTime(ms), last))
                                : PointAtTime(*at.data, ms);
    at.view.legendPoint = at.view.cursorPoint;
    // The capture puts the cursor at its time, shown whatever the chart on
    // screen shows of it.
    at.view.cursorShown = true;
    PaintChart(painter, at, cell);
}

std::shared_ptr<const Bitmap> WaveGraphExport::CaptureImageDib(int chart, double ms) const
{
    if (chart < 0 || chart >= static_cast<int>(charts_.size()))
        return nullptr;
    std::shared_ptr<Bitmap> bitmap = NewBitmap();
    if (!bitmap)
        return nullptr;
    QImage image(bitmap->bits(), width_, height_, bitmap->stride(), QImage::Format_BGR888);
    QPainter painter(&image);
    CaptureImage(painter, chart, {0, 0, width_ - 1, height_ - 1}, ms);
    painter.end();
    return bitmap;
}

std::shared_ptr<const Bitmap> WaveGraphExport::RenderBitmap(double ms) const
{
    const int count = static_cast<int>(charts_.size());
    if (count <= 1)
        return CaptureImageDib(0, ms);
    std::shared_ptr<Bitmap> bitmap = NewBitmap();
    if (!bitmap)
        return nullptr;
    QImage image(bitmap->bits(), width_, height_, bitmap->stride(), QImage::Format_BGR888);
    QPainter painter(&image);
    const std::vector<ChartRect> outer = GraphLayout(width_, height_, count, 0, 0, singleColumn_);
    const std::vector<ChartRect> inner = GraphLayout(width_, height_, count, 3, 3, singleColumn_);
    for (int i = 0; i < count && i < static_cast<int>(inner.size()); ++i) {
        CaptureImage(painter, i, inner[i], ms);
        DrawChartFrame(painter, outer[i], charts_[i].frameColour);
    }
    painter.end();
    return bitmap;
}

} // namespace wave

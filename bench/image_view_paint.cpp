// Painting a 1024 x 1024 frame the way the image view does (display
// rectangles from the zoom through the view base's geometry, the bitmap
// wrapped without a copy, nearest-pixel drawing) against a bare QPainter::drawImage of the same frame into the
// same place, at 1/1 and at the zoom that fits an 800 x 600 view. The view's
// own work per paint should stay within a few percent of the bare draw.

#include "docview/PosInViewGeometry.h"
#include "docview/ui/PosInViewPlacement.h"
#include "formats/Bitmap.h"
#include "formats/ui/BitmapImage.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

constexpr int kFrame = 1024;

Bitmap Frame()
{
    Bitmap b(kFrame, kFrame, 24);
    for (int y = 0; y < kFrame; ++y)
        for (int x = 0; x < kFrame * 3; ++x)
            b.row(y)[x] = static_cast<uint8_t>(x ^ y);
    return b;
}

PosInViewGeometry ViewOf(win::SIZE client, bool fit)
{
    PosInViewGeometry g;
    g.SetImageSize({kFrame, kFrame});
    g.SetClientSize(client);
    if (fit)
        g.FitToWindow(client);
    return g;
}

// The view's paint: wrap the frame, work out the rectangles, draw.
void ViewPaint(benchmark::State& state, win::SIZE client, bool fit)
{
    const Bitmap frame = Frame();
    PosInViewGeometry g = ViewOf(client, fit);
    const PosInViewPlacement placement(g);
    QImage target(client.cx, client.cy, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        ui::PaintViewFrame(painter, placement, BitmapImage(frame));
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The same pixels drawn by a bare drawImage with the rectangles worked out once.
void BarePaint(benchmark::State& state, win::SIZE client, bool fit)
{
    const Bitmap frame = Frame();
    const QImage image = BitmapImage(frame);
    win::RECT source;
    win::RECT dest;
    ViewOf(client, fit).Control().GetDisplayRects(source, dest);
    const QRect from = QRectOf(source);
    const QRect to = QRectOf(dest);
    QImage target(client.cx, client.cy, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(to, image, from);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_ViewPaintActualSize(benchmark::State& state) { ViewPaint(state, {kFrame, kFrame}, false); }
void BM_BarePaintActualSize(benchmark::State& state) { BarePaint(state, {kFrame, kFrame}, false); }
void BM_ViewPaintFit(benchmark::State& state) { ViewPaint(state, {800, 600}, true); }
void BM_BarePaintFit(benchmark::State& state) { BarePaint(state, {800, 600}, true); }

BENCHMARK(BM_ViewPaintActualSize)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BarePaintActualSize)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewPaintFit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BarePaintFit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

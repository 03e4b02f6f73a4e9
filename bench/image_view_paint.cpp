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

#include <chrono>
#include <cstring>
#include <vector>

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

// The 32-bit frame and the memory both the paint and its anchor copy it
// into, made once for the process. Two fresh pairs of 4 MiB buffers copy at
// speeds up to a tenth apart, the same in every repetition of a pair, by
// where their pages fall in the caches; with memory of their own the paint
// and the copy were compared as much by that luck as by their code.
struct Frame32 {
    Bitmap frame{kFrame, kFrame, 32};
    std::vector<uchar> store = std::vector<uchar>(static_cast<size_t>(kFrame) * kFrame * 4 + 8192);
    Frame32()
    {
        for (int y = 0; y < kFrame; ++y)
            for (int x = 0; x < kFrame * 4; ++x)
                frame.row(y)[x] = static_cast<uint8_t>(x % 4 == 3 ? 255 : (x ^ y));
    }
    // The target's first byte, `phase` bytes past the store's first page.
    uchar* Target(int phase)
    {
        return store.data() + (4096 - reinterpret_cast<uintptr_t>(store.data()) % 4096) % 4096 + phase;
    }
};

Frame32& SharedFrame32()
{
    static Frame32 shared;
    return shared;
}

// The view's 1:1 paint of a 32-bit frame (a page-aligned bitmap, as every
// frame bitmap is) into a target whose rows lie `targetPhase` bytes past a
// page (16 is where the heap puts a window's backing store, 64 the first
// distance past the ones where the string moves stall, 0 and 2048 two whole
// cache lines apart), against its anchor: a plain copy of the same 4 MiB
// from the same frame into the same memory, page-aligned. This machine's
// memory moves between speeds about a fifth apart as work on the other
// cores starts and stops (the same copy at 122-133 or 150-162 us, for
// seconds at a time): compared as medians of repetitions of their own, the
// paint and the copy often came from different speeds. So each iteration
// paints once and copies once, one right after the other (which first
// alternating), each timed alone: the time is the paint's, with the copy's
// (copy_us) and the ratio of the two sums of the repetition beside it.
void ViewPaint32AgainstCopy(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int targetPhase = static_cast<int>(state.range(0));
    Frame32& shared = SharedFrame32();
    const Bitmap& frame = shared.frame;
    PosInViewGeometry g = ViewOf({kFrame, kFrame}, false);
    const PosInViewPlacement placement(g);
    QImage target(shared.Target(targetPhase), kFrame, kFrame, kFrame * 4, QImage::Format_ARGB32_Premultiplied);
    const size_t bytes = static_cast<size_t>(kFrame) * kFrame * 4;
    uchar* copyTarget = shared.Target(0);
    const auto paint = [&] {
        const auto start = Clock::now();
        {
            QPainter painter(&target);
            ui::PaintViewFrame(painter, placement, BitmapImage(frame));
        }
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    const auto copy = [&] {
        const auto start = Clock::now();
        std::memcpy(copyTarget, frame.bits(), bytes);
        benchmark::DoNotOptimize(copyTarget);
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double paints = 0, copies = 0;
    bool paintFirst = true;
    for (auto _ : state) {
        double painted = 0, copied = 0;
        if (paintFirst) {
            painted = paint();
            copied = copy();
        } else {
            copied = copy();
            painted = paint();
        }
        paintFirst = !paintFirst;
        state.SetIterationTime(painted);
        paints += painted;
        copies += copied;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["copy_us"] = 1e6 * copies / n;
    state.counters["ratio"] = copies > 0 ? paints / copies : 0;
    state.counters["source_mod_4096"] = static_cast<double>(reinterpret_cast<uintptr_t>(frame.bits()) % 4096);
}

void BM_ViewPaintActualSize(benchmark::State& state) { ViewPaint(state, {kFrame, kFrame}, false); }
void BM_BarePaintActualSize(benchmark::State& state) { BarePaint(state, {kFrame, kFrame}, false); }
void BM_ViewPaintFit(benchmark::State& state) { ViewPaint(state, {800, 600}, true); }
void BM_BarePaintFit(benchmark::State& state) { BarePaint(state, {800, 600}, true); }

// Many short repetitions, the figure their median.
BENCHMARK(ViewPaint32AgainstCopy)->Name("BM_ViewPaint32ActualSize")->ArgName("target_phase")->Arg(0)->Arg(16)->Arg(64)->Arg(2048)->Unit(benchmark::kMicrosecond)->Repetitions(21)->MinTime(0.05)->UseManualTime()->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewPaintActualSize)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BarePaintActualSize)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewPaintFit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BarePaintFit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

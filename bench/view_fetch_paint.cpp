// The view's part of showing a 1024x1024 frame: fetching the document's
// published picture and drawing it 1:1, as the image view does on a paint,
// against a bare drawImage of a 32-bit image of the same size. The document
// is a shown one: a painting receiver stands for its view, so the picture is
// published in the format the paint draws without converting; the third
// case draws the 24-bit picture itself, as a view that converts on every
// paint would.

#include "filedocs/AviDoc.h"
#include "formats/ui/BitmapImage.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include "BenchPlayback.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>


namespace {

constexpr int kSide = bench::kMovieSide;

QImage Target() { return QImage(kSide, kSide, QImage::Format_ARGB32_Premultiplied); }

void Draw(QImage& target, const QImage& image)
{
    QPainter painter(&target);
    painter.drawImage(QPoint(0, 0), image);
}

// Where the picture and the target lie against a page: a copy whose target
// lies 1 to 63 bytes past its source modulo 4096 runs several times slower
// on some processors (AMD's with fast string moves among them), so a figure
// is read with these.
void Phases(benchmark::State& state, const uint8_t* source, const QImage& target)
{
    state.counters["source_mod_4096"] = source ? static_cast<double>(reinterpret_cast<uintptr_t>(source) % 4096) : -1;
    state.counters["target_mod_4096"] = static_cast<double>(reinterpret_cast<uintptr_t>(target.constBits()) % 4096);
}

// Fetch and draw through the document, of `paint` (the view's format) or
// of the 24-bit picture.
void ViewFetchAndDraw(benchmark::State& state, bool paint)
{
    outside::RegisterOutsideClasses();
    CAviDoc doc;
    if (!doc.OnOpenDocument(bench::MoviePath<4>())) {
        state.SkipWithError("the movie did not open");
        return;
    }
    const auto view = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 0x8064);
    doc.AddFrameReceiver(view, /*pacesPlayer=*/true, /*paints=*/true);
    doc.LoadFrame(BlockFrame(0, 1));
    QImage target = Target();
    for (auto _ : state) {
        const ShownPicturePtr shown = doc.GetShownPicture();
        const std::shared_ptr<const Bitmap>& bitmap = paint && shown->paint ? shown->paint : shown->image;
        Draw(target, BitmapImage(*bitmap));
        benchmark::DoNotOptimize(target.constBits());
    }
    Phases(state, doc.GetShownPicture()->paint ? doc.GetShownPicture()->paint->bits() : nullptr, target);
    doc.OnCloseDocument();
}

void BM_BareDrawImage32(benchmark::State& state)
{
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QImage target = Target();
    for (auto _ : state) {
        Draw(target, image);
        benchmark::DoNotOptimize(target.constBits());
    }
    Phases(state, image.constBits(), target);
}

void BM_ViewFetchAndDraw(benchmark::State& state) { ViewFetchAndDraw(state, true); }
void BM_ViewFetchAndDraw24(benchmark::State& state) { ViewFetchAndDraw(state, false); }

BENCHMARK(BM_BareDrawImage32)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewFetchAndDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewFetchAndDraw24)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// The cut-out dialog's preview on a 4096 x 2160 frame at 400 %: making the
// scaled preview (once per frame, scale or magnification) against one drag
// step (a pointer move while the frame is dragged, and the paint it asks
// for). Anchor: the making, in the same run; a drag step should cost at
// most a fifth of it.

#include "conversion/CutOutImgGeometry.h"
#include "conversion/ui/CustomCutOutImg.h"
#include "conversion/ui/CutOutPreview.h"
#include "formats/Bitmap.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

namespace {

std::shared_ptr<const Bitmap> Frame()
{
    auto b = std::make_shared<Bitmap>(4096, 2160, 24);
    for (int y = 0; y < 2160; ++y)
        for (int x = 0; x < 4096 * 3; ++x)
            b->row(y)[x] = static_cast<uint8_t>(x ^ y);
    return b;
}

conversion::CutOutImgGeometry At400()
{
    conversion::CutOutImgGeometry g(conversion::StandardCutOutLimits(), 4096, 2160, {640, 480}, {-1728, -840}, 100,
                                    0);
    while (g.ZoomIn()) {
    }
    return g;
}

void MakePreview(benchmark::State& state)
{
    const std::shared_ptr<const Bitmap> frame = Frame();
    const conversion::CutOutImgGeometry g = At400();
    for (auto _ : state) {
        QImage preview = conversion::MakeCutOutPreview(*frame, g.PreviewSourceRect(), 800, false, false,
                                                       QColor(192, 192, 192));
        benchmark::DoNotOptimize(preview.constBits());
    }
}
BENCHMARK(MakePreview)->Unit(benchmark::kMillisecond);

void DragStep(benchmark::State& state)
{
    const std::shared_ptr<const Bitmap> frame = Frame();
    conversion::CCustomCutOutImg dialog([frame] { return frame; }, {640, 480}, {-1728, -840}, 100, 0, 0, {});
    auto* zoomIn = qobject_cast<QPushButton*>(dialog.Control(conversion::CCustomCutOutImg::kZoomIn));
    for (int i = 0; i < 3; ++i)
        zoomIn->click();
    QImage target(800, 800, QImage::Format_ARGB32_Premultiplied);
    // The first paint makes the preview; the drag reuses it.
    dialog.render(&target, {}, QRegion(0, 0, 800, 800), {});
    const QPointF from(400, 400);
    QMouseEvent hover(QEvent::MouseMove, from, from, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &hover);
    QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    int step = 0;
    for (auto _ : state) {
        const QPointF at(400 + (step++ % 40) - 20, 400);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        dialog.render(&target, {}, QRegion(0, 0, 800, 800), {});
        benchmark::DoNotOptimize(target.constBits());
    }
    // At 400 % the frame covers the whole preview: a grey corner means the
    // step drew no picture and measured nothing worth comparing.
    if (QColor(target.pixel(10, 10)) == QColor(192, 192, 192))
        state.SkipWithError("the preview was not drawn");
    QMouseEvent release(QEvent::MouseButtonRelease, from, from, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &release);
}
BENCHMARK(DragStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

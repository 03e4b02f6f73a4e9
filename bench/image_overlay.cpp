// One layout pane of 1024 x 1024 with the image overlay's four render areas,
// each laying another pane's 1024 x 1024 picture over the whole image at 50 %,
// beside the pane's own image alone (its rows drawn by
// PaneCellPainter::DrawRows). Goal: the pane with the four areas costs at most
// 1.5 times its own image. OverlayShare times both in every iteration of the
// same run, so a busy machine slows both alike.

#include "BenchGuiApp.h"
#include "BenchAgainstImage.h"
#include "docview/LiveBackParam.h"
#include "filedocs/ThumbnailRender.h"
#include "formats/Bitmap.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayList.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kSize = 1024;

std::shared_ptr<Bitmap> Noise(uint32_t seed)
{
    auto image = std::make_shared<Bitmap>(kSize, kSize, 24);
    for (int32_t y = 0; y < kSize; ++y)
        for (int32_t x = 0; x < 3 * kSize; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image->row(y)[x] = static_cast<uint8_t>(seed >> 24);
        }
    return image;
}

struct Scene {
    Scene()
    {
        EnsureGuiApplication();
        layout.showTitles = 0;
        layout.clientRect = {0, 0, kSize + 2, kSize + 2};
        layout.Layout(1, {win::SIZE{kSize, kSize}, {}, {}, {}}, 0, 0);
        picture = Bitmap(layout.clientRect.right, layout.clientRect.bottom, 24);
        const char* names[] = {"ImageSuperimposeRenderTopLeft", "ImageSuperimposeRenderTopRight",
                               "ImageSuperimposeRenderBottomLeft", "ImageSuperimposeRenderBottomRight"};
        for (int k = 0; k < 4; ++k) {
            auto area = std::make_unique<COverlayImageSuperimpose>(names[k]);
            area->imageBound = 1;
            area->visible = 1;
            area->renderSource = 1;
            area->alpha = 127;
            area->shape = OverlayShape(GdiRect(0, 0, kSize - 1, kSize - 1));
            areas.Add(std::move(area));
            sources[static_cast<size_t>(k)] = {Noise(100 + k), GdiRect(0, 0, kSize - 1, kSize - 1)};
        }
        const std::shared_ptr<Bitmap> image = Noise(7);
        plain = std::make_unique<PaneCellPainter>(layout, 0, PaneCellInput{.image = image});
        withAreas = std::make_unique<PaneCellPainter>(layout, 0, PaneCellInput{.image = image, .overlays = &areas});
        withAreas->SetOverlaySources(sources);
    }

    void DrawImage() { plain->DrawRows(picture, 0, picture.height()); }
    void DrawWithAreas()
    {
        withAreas->DrawRows(picture, 0, picture.height());
        withAreas->DrawLayers(picture);
    }

    LiveBackParam layout;
    OverlayList areas;
    std::array<OverlaySource, 4> sources;
    Bitmap picture;
    std::unique_ptr<PaneCellPainter> plain;
    std::unique_ptr<PaneCellPainter> withAreas;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void PaneImage(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.DrawImage();
        benchmark::DoNotOptimize(scene.picture.row(0));
    }
}
BENCHMARK(PaneImage)->Unit(benchmark::kMillisecond);

void PaneWithFourAreas(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.DrawWithAreas();
        benchmark::DoNotOptimize(scene.picture.row(0));
    }
}
BENCHMARK(PaneWithFourAreas)->Unit(benchmark::kMillisecond);

void OverlayShare(benchmark::State& state)
{
    Scene& scene = TheScene();
    bench::TimeAgainstImage(
        state, [&] { scene.DrawImage(); }, [&] {
            scene.DrawWithAreas();
            benchmark::DoNotOptimize(scene.picture.row(0));
        },
        "overlaid", bench::Against::Ratio);
}
BENCHMARK(OverlayShare)->Unit(benchmark::kMillisecond);

} // namespace

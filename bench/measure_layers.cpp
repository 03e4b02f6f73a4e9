// The layers of one layout pane (10 annotation boxes, and 5 tracked points
// with their 1000-frame paths and labelled markers) beside the pane's image
// (1024 x 1024, its rows drawn by PaneCellPainter::DrawRows). Goal: the
// layers cost at most 20 % of the image. LayersShare times both in every
// iteration of the same run, so a busy machine slows both alike.

#include "BenchAgainstImage.h"
#include "docview/LiveBackParam.h"
#include "filedocs/ThumbnailRender.h"
#include "formats/Bitmap.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "overlay/MeasureMarkDrawing.h"
#include "overlay/OverlayDrawing.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"
#include "overlay/PaneMapping.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kSize = 1024;
constexpr int kOverlays = 10;
constexpr int kTracks = 5;
constexpr int kFrames = 1000;

void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "bench_measure_layers";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static QGuiApplication app(argc, argv);
    }
}

class LayoutPane : public PaneMapping {
public:
    explicit LayoutPane(const LiveBackParam& layout) : layout_(layout) {}
    GdiRect GetCellRect(int pane) const override { return GdiRect::FromWin(layout_.GetCellRect(pane)); }
    GdiRect GetImageRect(int pane) const override
    {
        const PixelRect r = layout_.GetImageRect(pane);
        return GdiRect(r.left, r.top, r.right + 1, r.bottom + 1);
    }
    win::POINT ImageToCellPoint(int pane, double x, double y) const override
    {
        const ImagePointF p = layout_.ImageToCell(pane, x, y);
        return {static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)};
    }
    void ImageToCellPoints(int pane, std::span<const ImagePosition> image, std::span<win::POINT> cell) const override
    {
        const CellScale scale = layout_.ImageToCellScale(pane);
        for (size_t i = 0; i < image.size(); ++i) {
            const ImagePointF p = scale(image[i].x, image[i].y);
            cell[i] = {static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)};
        }
    }

private:
    const LiveBackParam& layout_;
};

class Document : public MeasureDocument {
public:
    win::SIZE GetImageSize() const override { return {kSize, kSize}; }
    bool IsTrimmingEnabled() const override { return false; }
    GdiRect GetTrimmingRect() const override { return {}; }
    int32_t GetFrameCount() const override { return kFrames; }
    int32_t GetCurrentFrameIndex() const override { return kFrames / 2; }
    double GetFrameTimeMs(int32_t index) const override { return index; }
};

struct Scene {
    Scene()
    {
        EnsureGuiApplication();
        layout.showTitles = 0;
        layout.clientRect = {0, 0, kSize + 2, kSize + 2};
        layout.Layout(1, {win::SIZE{kSize, kSize}, {}, {}, {}}, 0, 0);
        auto image = std::make_shared<Bitmap>(kSize, kSize, 24);
        uint32_t noise = 12345;
        for (int32_t y = 0; y < kSize; ++y)
            for (int32_t x = 0; x < 3 * kSize; ++x) {
                noise = noise * 1664525u + 1013904223u;
                image->row(y)[x] = static_cast<uint8_t>(noise >> 24);
            }
        picture = Bitmap(layout.clientRect.right, layout.clientRect.bottom, 24);
        for (int i = 0; i < kOverlays; ++i) {
            auto box = std::make_unique<COverlayRect>("ANNOTATION" + std::to_string(i));
            box->imageBound = 1;
            box->shape = OverlayShape(win::POINT{60 + 90 * i, 80 + 70 * i}, 160, 60, i % 3 == 0 ? 25.0 : 0.0);
            box->backColor = 0x40C0FF;
            box->alpha = i % 2 ? 255 : 128;
            box->borderWidth = 2;
            box->text = "Point 3 (512.25, 300.50) mm, 12.75 deg";
            box->selected = i == 4;
            overlays.Add(std::move(box));
        }
        for (int t = 0; t < kTracks; ++t) {
            IMTrackData* track = points.AddTrack("0", 0, 0, 0x00FFFF, {11, 11}, {22, 22}, 0.8, QImage());
            track->ResetFrames(kFrames);
            for (int f = 0; f < kFrames; ++f) {
                const double a = f * 0.02 + t;
                track->SetFrameResult(f, "0", IMTrackFound, 512 + (120 + 60 * t) * std::cos(a),
                                      512 + (120 + 60 * t) * std::sin(a), 0.9);
            }
            track->tracked = 1;
        }
        points.SelectFrameAll(&document);
        cell = std::make_unique<PaneCellPainter>(layout, 0,
                                                 PaneCellInput{.image = image, .overlays = &overlays});
    }

    void DrawImage() { cell->DrawRows(picture, 0, picture.height()); }

    void DrawLayers()
    {
        cell->DrawLayers(picture);
        const win::RECT c = cell->Cell();
        QImage area(picture.row(c.top) + 3 * static_cast<ptrdiff_t>(c.left), c.right - c.left, c.bottom - c.top,
                    picture.stride(), QImage::Format_BGR888);
        QPainter painter(&area);
        for (int i = 0; i < points.GetCount(); ++i) {
            const auto* track = static_cast<const IMTrackData*>(points.GetAt(i));
            DrawTrackPath(painter, 0, track, &document, mapping);
            DrawPointMarker(painter, 0, track, false, false, true, &document, mapping);
        }
    }

    LiveBackParam layout;
    LayoutPane mapping{layout};
    Document document;
    OverlayList overlays;
    IMTrackList points;
    Bitmap picture;
    std::unique_ptr<PaneCellPainter> cell;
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

void PaneLayers(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.DrawLayers();
        benchmark::DoNotOptimize(scene.picture.row(0));
    }
}
BENCHMARK(PaneLayers)->Unit(benchmark::kMillisecond);

void LayersShare(benchmark::State& state)
{
    Scene& scene = TheScene();
    bench::TimeAgainstImage(
        state, [&] { scene.DrawImage(); }, [&] {
            scene.DrawLayers();
            benchmark::DoNotOptimize(scene.picture.row(0));
        },
        "layers", bench::Against::Share);
}
BENCHMARK(LayersShare)->Unit(benchmark::kMillisecond);

// The parts of the layers: the annotation boxes; the track paths (0) and the
// point markers (1).
void PartOverlays(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state)
        scene.cell->DrawLayers(scene.picture);
}
BENCHMARK(PartOverlays)->Unit(benchmark::kMillisecond);

void PartMarks(benchmark::State& state)
{
    Scene& scene = TheScene();
    const int which = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const win::RECT c = scene.cell->Cell();
        QImage area(scene.picture.row(c.top) + 3 * static_cast<ptrdiff_t>(c.left), c.right - c.left, c.bottom - c.top,
                    scene.picture.stride(), QImage::Format_BGR888);
        QPainter painter(&area);
        for (int i = 0; i < scene.points.GetCount(); ++i) {
            const auto* track = static_cast<const IMTrackData*>(scene.points.GetAt(i));
            if (which == 0)
                DrawTrackPath(painter, 0, track, &scene.document, scene.mapping);
            else
                DrawPointMarker(painter, 0, track, false, false, true, &scene.document, scene.mapping);
        }
    }
}
BENCHMARK(PartMarks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

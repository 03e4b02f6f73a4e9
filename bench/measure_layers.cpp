// The layers of one layout pane (10 annotation boxes, and 5 tracked points
// with their 1000-frame paths and labelled markers) beside the pane's image
// (1024 x 1024, its rows drawn by PaneCellPainter::DrawRows). Goal: the
// layers cost at most 20 % of the image. LayersShare times both in every
// iteration of the same run, so a busy machine slows both alike. The layers
// are drawn as the layout draws them: the pane painter's own layers, with the
// marks of the points as the measurement publishes them. PictureDigest names
// the whole picture, so a faster drawing can be shown to draw the same.

#include "BenchGuiApp.h"
#include "BenchAgainstImage.h"
#include "docview/LiveBackParam.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/ThumbnailRender.h"
#include "formats/Bitmap.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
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

class Document : public MeasureDocument {
public:
    win::SIZE GetImageSizePacked() const override { return {kSize, kSize}; }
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
        InitTrackListForImage(points, kSize, "mm");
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
        points.SelectFrameAll(document.get());
        // The goal's scene has the points and their paths; the axis cross
        // the point page shows by default is timed on its own (PartMarks/2).
        std::shared_ptr<MeasureMarks> published = CopyMarks(points, analyses);
        published->axisVisible = false;
        marks = published;
        PaneCellInput boxes;
        boxes.image = image;
        boxes.overlays = &overlays;
        boxesOnly = std::make_unique<PaneCellPainter>(layout, 0, boxes);
        PaneCellInput all = boxes;
        all.marks = marks;
        all.marksDocument = document;
        cell = std::make_unique<PaneCellPainter>(layout, 0, all);
    }

    void DrawImage() { cell->DrawRows(picture, 0, picture.height()); }

    void RenderPane() { cell->RenderPane(picture); }

    // The marks alone, over the cell's part of the picture.
    void DrawMarks(const MeasureMarks& drawn)
    {
        const win::RECT c = cell->Cell();
        QImage area(picture.row(c.top) + 3 * static_cast<ptrdiff_t>(c.left), c.right - c.left, c.bottom - c.top,
                    picture.stride(), QImage::Format_BGR888);
        QPainter painter(&area);
        DrawMeasureMarks(painter, layout, 0, drawn, *document);
    }

    LiveBackParam layout;
    std::shared_ptr<const Document> document = std::make_shared<Document>();
    OverlayList overlays;
    IMTrackList points;
    IMAnalysisList analyses;
    std::shared_ptr<const MeasureMarks> marks;
    Bitmap picture;
    std::unique_ptr<PaneCellPainter> cell;
    std::unique_ptr<PaneCellPainter> boxesOnly;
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
        scene.RenderPane();
        benchmark::DoNotOptimize(scene.picture.row(0));
    }
}
BENCHMARK(PaneLayers)->Unit(benchmark::kMillisecond);

void LayersShare(benchmark::State& state)
{
    Scene& scene = TheScene();
    bench::TimeAgainstImage(
        state, [&] { scene.DrawImage(); }, [&] {
            scene.RenderPane();
            benchmark::DoNotOptimize(scene.picture.row(0));
        },
        "layers", bench::Against::Share);
}
BENCHMARK(LayersShare)->Unit(benchmark::kMillisecond);

// The parts of the layers, each drawn right after the image as the layers
// are: the annotation boxes; the marks with the track paths (0), without
// them (1), and the coordinate axes alone (2: a vertical one down the
// image's first column, the other just below the image).
void PartOverlays(benchmark::State& state)
{
    Scene& scene = TheScene();
    bench::TimeAgainstImage(
        state, [&] { scene.DrawImage(); }, [&] { scene.boxesOnly->RenderPane(scene.picture); }, "boxes",
        bench::Against::Share);
}
BENCHMARK(PartOverlays)->Unit(benchmark::kMillisecond);

void PartMarks(benchmark::State& state)
{
    Scene& scene = TheScene();
    MeasureMarks drawn = *scene.marks;
    drawn.drawTracks = state.range(0) == 0;
    if (state.range(0) == 2) {
        drawn.pointsVisible = false;
        drawn.axisVisible = true;
    }
    bench::TimeAgainstImage(
        state, [&] { scene.DrawImage(); }, [&] { scene.DrawMarks(drawn); }, "marks", bench::Against::Share);
}
BENCHMARK(PartMarks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The whole picture, image and layers, as an MD5 sum in the label.
void PictureDigest(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.DrawImage();
        scene.RenderPane();
    }
    const Bitmap& p = scene.picture;
    QCryptographicHash md5(QCryptographicHash::Md5);
    for (int32_t y = 0; y < p.height(); ++y)
        md5.addData(QByteArrayView(reinterpret_cast<const char*>(p.row(y)), 3 * static_cast<qsizetype>(p.width())));
    state.SetLabel(md5.result().toHex().toStdString());
}
BENCHMARK(PictureDigest)->Iterations(1);

} // namespace

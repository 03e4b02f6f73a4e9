// Annotation texts expanded per paint: 10 annotations on one layout pane, each
// with FILE, POINT and EVAL macros, expanded through the whole macro chain as
// the layout does before it draws the pane, beside drawing the pane's
// 1024 x 1024 image (its rows by PaneCellPainter::DrawRows). Goal: the
// expansion costs at most 10 % of the image. ExpansionShare times both in
// every iteration of the same run, so a busy machine slows both alike.

#include "BenchAgainstImage.h"
#include "docview/LiveBackParam.h"
#include "filedocs/ThumbnailRender.h"
#include "formats/Bitmap.h"
#include "overlay/AnnotationContext.h"
#include "overlay/AnnotationMacros.h"
#include "overlay/IMTrackList.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kSize = 1024;
constexpr int kAnnotations = 10;
constexpr int kPoints = 5;

class PaneDoc : public AnnotationPaneDoc {
public:
    int32_t GetFirstFrame() const override { return -100; }
    int32_t GetLastFrame() const override { return 899; }
    int32_t GetCurFrame() const override { return current; }
    int32_t GetRecordRate() const override { return 1000; }
    std::string GetFilePath() const override { return "/data/test1/Cam_A.avi"; }
    win::SIZE GetImageSize() const override { return {kSize, kSize}; }
    const IMTrackList* GetPointList() const override { return &points; }
    int32_t current = 0;
    IMTrackList points;
};

class Context : public AnnotationContext {
public:
    int GetLayoutPaneCount() const override { return 4; }
    bool HasActiveDocument() const override { return true; }
    const AnnotationPaneDoc* GetPaneDoc() const override { return &doc; }
    PaneDoc doc;
};

struct Scene {
    Scene()
    {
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
        PaneCellInput input;
        input.image = image;
        cell = std::make_unique<PaneCellPainter>(layout, 0, std::move(input));
        for (int p = 0; p < kPoints; ++p)
            context.doc.points.AddPoint("0", 100.25 * (p + 1), 50.5 * (p + 1), 0)->name = "P" + std::to_string(p);
        context.doc.points.SetReference(0, 0, 10, 0, 1.0);
        for (int i = 0; i < kAnnotations; ++i) {
            auto box = std::make_unique<COverlayRect>("MANUAL_ANNOTATION");
            const std::string n = std::to_string(i % kPoints + 1);
            box->text = "$FILE_NAME$ frame $FILE_CURRENT_FRAME$ ($FILE_CURRENT_TIME$ s)\r\n"
                        "$POINT_NAME(" + n + ")$: $POINT_X(" + n + ")$, $POINT_Y(" + n + ")$ $POINT_UNIT(" + n +
                        ")$\r\nspeed $EVAL(($POINT_X(" + n + ")$-$POINT_Y(" + n + ")$)/($FILE_CURRENT_FRAME$+1))$";
            overlays.Add(std::move(box));
        }
    }

    void DrawImage() { cell->DrawRows(picture, 0, picture.height()); }
    size_t Expand()
    {
        context.doc.current = (context.doc.current + 1) % 1000;
        size_t length = 0;
        for (const ExpandedAnnotation& a : ExpandPaneAnnotations(overlays, context))
            length += a.text.size();
        return length;
    }

    LiveBackParam layout;
    Bitmap picture;
    std::unique_ptr<PaneCellPainter> cell;
    Context context;
    OverlayList overlays;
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

void PaneExpansion(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Expand());
}
BENCHMARK(PaneExpansion)->Unit(benchmark::kMicrosecond);

void ExpansionShare(benchmark::State& state)
{
    Scene& scene = TheScene();
    bench::TimeAgainstImage(
        state, [&] { scene.DrawImage(); }, [&] {
            benchmark::DoNotOptimize(scene.Expand());
            benchmark::DoNotOptimize(scene.picture.row(0));
        },
        "expansion", bench::Against::Share);
}
BENCHMARK(ExpansionShare)->Unit(benchmark::kMillisecond);

} // namespace

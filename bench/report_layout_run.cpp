// The report run of a four-pane layout: 100 listed frames, each moving the
// four panes (640 x 480 Motion-JPEG movies) and making one page of a Word
// report through the report library. The anchors in the same run: the
// layout stepped through the same frames with nothing exported, and the
// library's export of the same 100 pages from images at hand. The run
// should take at most 1.5 times the two anchors together. The same run
// writing JPEG pages stands beside the pages' JPEG encodes alone on as
// many threads as the run's writers: at most 1.2 times. What a page costs
// besides its encode (its fill and composition) is shown on its own.

#include "SampleRecordings.h"
#include "filedocs/AviDoc.h"
#include "filedocs/ThumbnailDoc.h"
#include "formats/Bitmap.h"
#include "libs/report/ReportLayout.h"
#include "options/ReportExportRun.h"
#include "options/ReportPageWriter.h"
#include "options/ThumbnailReportSource.h"
#include "outside/OutsideClasses.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kFrames = 100;
constexpr int32_t kWidth = 640, kHeight = 480;

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() / "varir_bench_report_run";
    return folder;
}

const std::vector<std::string>& Movies()
{
    static const std::vector<std::string> paths = [] {
        static int argc = 1;
        static char name[] = "bench_report_layout_run";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
        outside::RegisterOutsideClasses();
        std::filesystem::create_directories(Folder());
        std::vector<std::string> out;
        for (int n = 0; n < 4; ++n) {
            const std::string path = (Folder() / ("pane" + std::to_string(n) + ".avi")).string();
            sample::AviOptions options;
            options.width = kWidth;
            options.height = kHeight;
            options.frames = kFrames;
            options.rate = 1000;
            options.motionJpeg = true;
            if (!std::filesystem::exists(path))
                sample::WriteAvi(path, options);
            out.push_back(path);
        }
        return out;
    }();
    return paths;
}

struct Fixture {
    std::vector<std::unique_ptr<CAviDoc>> docs;
    std::unique_ptr<CThumbnailDoc> layout = std::make_unique<CThumbnailDoc>();
    bool ok = true;

    Fixture()
    {
        for (const std::string& path : Movies()) {
            docs.push_back(std::make_unique<CAviDoc>());
            ok = ok && docs.back()->OnOpenDocument(path);
        }
        for (int n = 0; ok && n < 4; ++n)
            layout->Panes()->SetPaneDoc(n, docs[size_t(n)].get());
        layout->Panes()->SetLayoutCount(4);
        layout->SetViewRect({0, 0, 1400, 1000});
        layout->UpdateLayoutBar();
        layout->SetSynchronising(false);
        layout->SetCurFrame(BlockFrame(0, 0));
    }
    ~Fixture() { layout.reset(); }
};

ReportRunInput Input()
{
    ReportRunInput input;
    input.exportSettings.ExportFormat = 2;
    input.outputPath = (Folder() / "report.docx").string();
    for (int f = 0; f < kFrames; ++f)
        input.entries.push_back({0, double(f)});
    return input;
}

// The run over the four-pane layout, each iteration from a clean output.
void RunReports(benchmark::State& state, const ReportRunInput& input, const PagesmithApi& api = ProgramPagesmith())
{
    Fixture fixture;
    if (!fixture.ok) {
        state.SkipWithError("movies did not open");
        return;
    }
    for (auto _ : state) {
        std::filesystem::remove_all(input.outputPath);
        ThumbnailReportSource source(*fixture.layout);
        ReportExportRun run(api, source, input);
        if (run.Run().outcome != ReportRunResult::Outcome::Written)
            state.SkipWithError("report not written");
    }
}

void BM_ReportRun(benchmark::State& state) { RunReports(state, Input()); }
BENCHMARK(BM_ReportRun)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// Anchor 1: the layout moved through the same frames, nothing exported.
void BM_Anchor_StepOnly(benchmark::State& state)
{
    Fixture fixture;
    if (!fixture.ok) {
        state.SkipWithError("movies did not open");
        return;
    }
    for (auto _ : state)
        for (int f = 0; f < kFrames; ++f)
            fixture.layout->SyncPanesToTime(BlockFrame(0, f), fixture.layout->FrameToTime(f, 1000));
}
BENCHMARK(BM_Anchor_StepOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The report run's own move through the same frames, nothing exported: the
// panes alone moved and their pictures taken, as the pages take them.
// Beside BM_Anchor_StepOnly, which draws the layout's picture at each frame.
void BM_ReportMoveOnly(benchmark::State& state)
{
    Fixture fixture;
    if (!fixture.ok) {
        state.SkipWithError("movies did not open");
        return;
    }
    for (auto _ : state) {
        ThumbnailReportSource source(*fixture.layout);
        for (int f = 0; f < kFrames; ++f)
            if (!source.MoveTo(BlockFrame(0, f), fixture.layout->FrameToTime(f, 1000)) || !source.PaneImage(3))
                state.SkipWithError("a pane did not move");
    }
}
BENCHMARK(BM_ReportMoveOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// Four pane images at hand, of the movies' size.
std::vector<Bitmap> PaneImages()
{
    std::vector<Bitmap> images;
    for (int n = 0; n < 4; ++n) {
        images.emplace_back(kWidth, kHeight, 24);
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < 3 * kWidth; ++x)
                images.back().row(y)[x] = static_cast<uint8_t>(x * 7 + y * 13 + n * 50);
    }
    return images;
}

// Anchor 2: the library's export of 100 four-pane pages from images at hand.
void BM_Anchor_LibraryOnly(benchmark::State& state)
{
    Movies(); // the application object the library's fonts need
    const std::vector<Bitmap> images = PaneImages();
    const std::string path = (Folder() / "anchor.docx").string();
    std::filesystem::create_directories(Folder());
    for (auto _ : state) {
        PGS_HANDLE setting = PGS_SettingCreate();
        FillReportSetting(ProgramPagesmith(), setting, Input(), 4); // the run's own settings
        PGS_HANDLE exporter = PGS_BeginExportA(setting, path.c_str());
        for (int f = 0; f < kFrames; ++f) {
            PGS_HANDLE page = PGS_LayoutCreate(setting);
            for (int n = 0; n < 4; ++n) {
                PGS_LayoutWriteImage(page, n, &images[size_t(n)]);
                PGS_LayoutWriteTitleA(page, n, "pane");
            }
            PGS_PushLayoutA(exporter, page, "Frame");
            PGS_CloseLayout(page);
        }
        if (PGS_FinishExport(exporter) != PGS_S_OK)
            state.SkipWithError("report not written");
        PGS_SettingDelete(setting);
    }
}
BENCHMARK(BM_Anchor_LibraryOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// The run writing each page to a JPEG file of its own instead: the layout
// moved, each page filled, composed and encoded.
ReportRunInput JpegPagesInput()
{
    ReportRunInput input = Input();
    input.exportSettings.ExportFormat = 1;
    input.outputPath = (Folder() / "pages").string();
    return input;
}

// Arguments: the run's writers (0: as many as the cores allow), each
// against the anchor on as many threads; whether each page is composed
// ahead of its encode (1, beside the encode of the one before) or by the
// writer as it saves it (0, as a library without that composition does).
void BM_ReportRunJpegPages(benchmark::State& state)
{
    ReportRunInput input = JpegPagesInput();
    input.imageWriters = static_cast<int>(state.range(0));
    state.counters["writers"] = input.imageWriters > 0 ? input.imageWriters : ReportPageWorkers(false);
    PagesmithApi api = ProgramPagesmith();
    if (state.range(1) == 0)
        api.LayoutCompose = nullptr;
    RunReports(state, input, api);
}
BENCHMARK(BM_ReportRunJpegPages)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->ArgNames({"writers", "ahead"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// What a JPEG page costs besides its encode, on one thread: the pane
// pictures (24-bit bitmaps, as the layout gives them) put into 100 pages,
// each composed, with the run's settings. Beside BM_Anchor_JpegEncodeOnly/1.
void BM_PageFillAndComposeOnly(benchmark::State& state)
{
    Movies();
    const std::vector<Bitmap> images = PaneImages();
    PGS_HANDLE setting = PGS_SettingCreate();
    FillReportSetting(ProgramPagesmith(), setting, JpegPagesInput(), 4);
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            PGS_HANDLE page = PGS_LayoutCreate(setting);
            for (int n = 0; n < 4; ++n) {
                PGS_LayoutWriteImage(page, n, &images[size_t(n)]);
                PGS_LayoutWriteTitleA(page, n, "pane");
            }
            if (PGS_LayoutCompose(page) != PGS_S_OK)
                state.SkipWithError("page not composed");
            PGS_CloseLayout(page);
        }
    }
    PGS_SettingDelete(setting);
}
BENCHMARK(BM_PageFillAndComposeOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

// Its anchor: the same number of pages, already composed, encoded to JPEG
// alone, on as many threads as the run's writers (argument 0: as many as
// the cores allow; 1: one after another), each taking the next page. The page is one
// the library wrote with the run's settings, read back.
void BM_Anchor_JpegEncodeOnly(benchmark::State& state)
{
    Movies();
    const std::vector<Bitmap> images = PaneImages();
    const std::string path = (Folder() / "anchor.jpg").string();
    PGS_HANDLE setting = PGS_SettingCreate();
    FillReportSetting(ProgramPagesmith(), setting, JpegPagesInput(), 4);
    PGS_HANDLE layout = PGS_LayoutCreate(setting);
    for (int n = 0; n < 4; ++n) {
        PGS_LayoutWriteImage(layout, n, &images[size_t(n)]);
        PGS_LayoutWriteTitleA(layout, n, "pane");
    }
    const bool saved = PGS_LayoutSaveFileA(layout, path.c_str()) == PGS_S_OK;
    PGS_CloseLayout(layout);
    PGS_SettingDelete(setting);
    // In the format the library composes its pages in (a JPEG file reads
    // back in 32 bits, which the encoder would convert first).
    const QImage page = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888);
    if (!saved || page.isNull()) {
        state.SkipWithError("no page to encode");
        return;
    }
    const int threads = state.range(0) == 0 ? ReportPageWorkers(false) : static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::vector<std::thread> encoders;
        for (int t = 0; t < threads; ++t)
            encoders.emplace_back([&] {
                while (next++ < kFrames)
                    benchmark::DoNotOptimize(report::EncodeImage(page, "jpg").size());
            });
        for (std::thread& encoder : encoders)
            encoder.join();
    }
    state.counters["page_px"] = page.width() * page.height();
    state.counters["threads"] = threads;
}
BENCHMARK(BM_Anchor_JpegEncodeOnly)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

} // namespace

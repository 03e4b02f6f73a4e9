// The report run of a four-pane layout: 100 listed frames, each moving the
// four panes (640 x 480 Motion-JPEG movies) and making one page of a Word
// report through the report library. The anchors in the same run: the
// layout stepped through the same frames with nothing exported, and the
// library's export of the same 100 pages from images at hand. The run
// should take at most 1.5 times the two anchors together.
// The run writing JPEG pages of four 2048 x 1080 recordings (pages of
// 4098 x 2244, 9.2 Mpix), 20 and 100 a run, on 1 and 4 writers, stands
// beside the encode and a plain write alone of the same pages on as many
// threads, both writing the same files, each pair timed in the same
// repetition: at most 1.1 times. What a page costs besides its encode (its fill and
// composition) is shown on its own.

#include "SampleRecordings.h"
#include "filedocs/AviDoc.h"
#include "filedocs/ThumbnailDoc.h"
#include "formats/Bitmap.h"
#include "formats/JpegCodec.h"
#include "formats/JpegEncoder.h"
#include "formats/JpegEncoders.h"
#include "libs/report/PageImageFile.h"
#include "libs/report/ReportLayout.h"
#include "options/ReportExportRun.h"
#include "options/ReportPageWriter.h"
#include "options/ThumbnailReportSource.h"
#include "outside/OutsideClasses.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <QImage>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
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

// The application object the layout and the library's fonts need, made once.
void Application()
{
    static int argc = 1;
    static char name[] = "bench_report_layout_run";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    static const bool registered = (outside::RegisterOutsideClasses(), true);
    (void)registered;
}

std::vector<std::string> WriteMovies(const std::string& prefix, const sample::AviOptions& options)
{
    Application();
    std::filesystem::create_directories(Folder());
    std::vector<std::string> out;
    for (int n = 0; n < 4; ++n) {
        const std::string path = (Folder() / (prefix + std::to_string(n) + ".avi")).string();
        if (!std::filesystem::exists(path))
            sample::WriteAvi(path, options);
        out.push_back(path);
    }
    return out;
}

const std::vector<std::string>& Movies()
{
    static const std::vector<std::string> paths = [] {
        sample::AviOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = kFrames;
        options.rate = 1000;
        options.motionJpeg = true;
        return WriteMovies("pane", options);
    }();
    return paths;
}

// The JPEG pages' recordings: 2048 x 1080, uncompressed (the run's move
// reads its frames, it decodes none), a few frames each, which the pages
// go through again and again (the files stay small).
constexpr int32_t kLargeWidth = 2048, kLargeHeight = 1080;
constexpr int kLargeFrames = 5;

const std::vector<std::string>& LargeMovies()
{
    static const std::vector<std::string> paths = [] {
        sample::AviOptions options;
        options.width = kLargeWidth;
        options.height = kLargeHeight;
        options.frames = kLargeFrames;
        options.rate = 1000;
        return WriteMovies("large", options);
    }();
    return paths;
}

// The process's page faults so far.
long Faults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The processor time of all the process's threads so far, in seconds.
double ProcessCpu()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * t.tv_usec; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Fixture {
    std::vector<std::unique_ptr<CAviDoc>> docs;
    std::unique_ptr<CThumbnailDoc> layout = std::make_unique<CThumbnailDoc>();
    bool ok = true;

    explicit Fixture(const std::vector<std::string>& movies = Movies())
    {
        for (const std::string& path : movies) {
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
// Argument 1: the JPEG pages' recordings (2048 x 1080, uncompressed),
// their frames again and again, with the page faults a move takes.
void BM_ReportMoveOnly(benchmark::State& state)
{
    const bool large = state.range(0) == 1;
    Fixture fixture(large ? LargeMovies() : Movies());
    if (!fixture.ok) {
        state.SkipWithError("movies did not open");
        return;
    }
    const long faults = Faults();
    for (auto _ : state) {
        ThumbnailReportSource source(*fixture.layout);
        for (int f = 0; f < kFrames; ++f) {
            const int frame = large ? f % kLargeFrames : f;
            if (!source.MoveTo(BlockFrame(0, frame), fixture.layout->FrameToTime(frame, 1000)) || !source.PaneImage(3))
                state.SkipWithError("a pane did not move");
        }
    }
    state.counters["faults_per_move"] =
        static_cast<double>(Faults() - faults) / static_cast<double>(state.iterations() * kFrames);
}
BENCHMARK(BM_ReportMoveOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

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

// Pages of JPEG files of their own: `pages` entries going through the
// large recordings' frames, on `writers` writers.
ReportRunInput JpegPagesInput(int pages, int writers)
{
    ReportRunInput input = Input();
    input.exportSettings.ExportFormat = 1;
    input.outputPath = (Folder() / "pages").string();
    input.entries.clear();
    for (int f = 0; f < pages; ++f)
        input.entries.push_back({0, double(f % kLargeFrames)});
    input.imageWriters = writers;
    return input;
}

// The distinct pages of that run, composed by the library with the run's
// settings from the recordings' own frames (written as BMP and read back,
// the page exactly).
std::vector<QImage> ComposedPages(Fixture& fixture)
{
    std::vector<QImage> pages;
    const PagesmithApi api = ProgramPagesmith();
    const std::string path = (Folder() / "anchor_page.bmp").string();
    ThumbnailReportSource source(*fixture.layout);
    PGS_HANDLE setting = api.SettingCreate();
    FillReportSetting(api, setting, JpegPagesInput(1, 1), 4);
    for (int f = 0; f < kLargeFrames; ++f) {
        if (!source.MoveTo(BlockFrame(0, f), fixture.layout->FrameToTime(f, 1000)))
            return {};
        PGS_HANDLE page = api.LayoutCreate(setting);
        for (int n = 0; n < 4; ++n) {
            const std::shared_ptr<const Bitmap> image = source.PaneImage(n);
            if (!image)
                return {};
            api.LayoutWriteImage(page, n, image.get());
            api.LayoutWriteTitleA(page, n, source.PaneTitle(n).c_str());
        }
        const bool saved = api.LayoutSaveFileA(page, path.c_str()) == PGS_S_OK;
        api.CloseLayout(page);
        if (!saved)
            return {};
        pages.push_back(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB888));
    }
    api.SettingDelete(setting);
    source.MoveBack(BlockFrame(0, 0), 0);
    return pages;
}

// The file names the run gives its pages, in their order: as its pages go
// through the recordings' few frames again and again, most of them replace
// a file the run wrote before.
std::vector<std::string> PageNames(Fixture& fixture, const ReportRunInput& input)
{
    ThumbnailReportSource source(*fixture.layout);
    std::vector<std::string> titles;
    for (int p = 0; p < source.PaneCount(); ++p)
        if (source.HasPane(p))
            titles.push_back(source.PaneTitle(p));
    std::vector<std::string> names;
    for (const ReportFrameEntry& entry : input.entries)
        names.push_back(MakeImageFileName(input.exportSettings.ExportFormat, entry.kind, source.Rate(),
                                          BlockFrame(entry.block, EntryFrame(entry, source)), titles));
    return names;
}

// The anchor: the same pages encoded and written alone, each under the name
// the run gives it with a plain write (opened under its name, emptied,
// written, closed: no temporary name, no sync), on `threads` threads each
// taking the next page. A file replaced costs what it costs the run: the
// file system starts writing a replaced file's new data back at once, at
// its close here as at the run's rename. The encode is the pages' own (the
// same compressor settings, a compressor kept from page to page and from
// one repetition to the next).
double EncodeAndWriteAlone(const std::vector<QImage>& pages, const std::vector<std::string>& names, int threads)
{
    const int count = static_cast<int>(names.size());
    static JpegEncoders encoders;
    const std::filesystem::path folder = Folder() / "anchor_pages";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::atomic<int> next{0};
    std::atomic<bool> ok{true};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            std::unique_ptr<JpegEncoder> encoder = encoders.Take();
            if (encoder == nullptr) {
                ok = false;
                return;
            }
            encoder->setDotsPerInch(96);
            for (int i = next++; i < count; i = next++) {
                const QImage& page = pages[size_t(i) % pages.size()];
                const int32_t h = page.height();
                const JpegInputRows rows{page.constScanLine(h - 1), page.width(), h,
                                         -static_cast<std::ptrdiff_t>(page.bytesPerLine()), true};
                std::span<const uint8_t> stream;
                if (encoder->encode(rows, 75, JpegDctAccurate, 3 * size_t(page.width()) * size_t(h) + 65536, stream) != 0) {
                    ok = false;
                    continue;
                }
                const std::string file = (folder / names[size_t(i)]).string();
                const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
                const bool written =
                    fd >= 0 && ::write(fd, stream.data(), stream.size()) == static_cast<ssize_t>(stream.size());
                if (fd < 0 || ::close(fd) != 0 || !written)
                    ok = false;
            }
            encoders.GiveBack(std::move(encoder));
        });
    for (std::thread& encoder : workers)
        encoder.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return ok ? seconds : -1;
}

// Arguments: the pages of a run and the run's writers. Each repetition
// times the run and then its anchor (the other way round every second
// one), under the same load: the time is the run's, with the anchor's
// (anchor_ms) and their ratio beside it, and either side's page faults and
// processor time. A pair of 20 pages on 4 writers lasts a tenth of a
// second, and its ratio goes from 0.9 to 1.2 between repetitions on a
// virtual machine whose memory and cores slow down by turns: seven of them
// give a median that holds from one run to the next.
void BM_ReportJpegPages(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    const int writers = static_cast<int>(state.range(1));
    Fixture fixture(LargeMovies());
    if (!fixture.ok) {
        state.SkipWithError("recordings did not open");
        return;
    }
    const std::vector<QImage> composed = ComposedPages(fixture);
    if (composed.empty()) {
        state.SkipWithError("no page to encode");
        return;
    }
    const ReportRunInput input = JpegPagesInput(pages, writers);
    const std::vector<std::string> names = PageNames(fixture, input);
    const PagesmithApi api = ProgramPagesmith();
    static int round = 0;
    double runs = 0, anchors = 0, ratios = 0, runFaults = 0, anchorFaults = 0, runCpu = 0, anchorCpu = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(input.outputPath);
        std::filesystem::create_directories(input.outputPath);
        const auto runOnce = [&] {
            ThumbnailReportSource source(*fixture.layout);
            ReportExportRun run(api, source, input);
            const long faults = Faults();
            const double cpu = ProcessCpu();
            const auto start = std::chrono::steady_clock::now();
            const bool written = run.Run().outcome == ReportRunResult::Outcome::Written;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            runCpu += ProcessCpu() - cpu;
            runFaults += static_cast<double>(Faults() - faults);
            return written ? seconds : -1;
        };
        const auto anchorOnce = [&] {
            const long faults = Faults();
            const double cpu = ProcessCpu();
            const double seconds = EncodeAndWriteAlone(composed, names, writers);
            anchorCpu += ProcessCpu() - cpu;
            anchorFaults += static_cast<double>(Faults() - faults);
            return seconds;
        };
        double run = 0, anchor = 0;
        if (round++ % 2 == 0) {
            run = runOnce();
            anchor = anchorOnce();
        } else {
            anchor = anchorOnce();
            run = runOnce();
        }
        if (run < 0 || anchor < 0) {
            state.SkipWithError(run < 0 ? "report not written" : "a page was not written");
            return;
        }
        state.SetIterationTime(run);
        runs += run;
        anchors += anchor;
        ratios += run / anchor;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["run_ms"] = 1e3 * runs / n;
    state.counters["anchor_ms"] = 1e3 * anchors / n;
    state.counters["ratio"] = ratios / n;
    state.counters["run_faults"] = runFaults / n;
    // The processor time of every thread of either side: what the machine
    // must give each, whatever its load.
    state.counters["run_cpu_ms"] = 1e3 * runCpu / n;
    state.counters["anchor_cpu_ms"] = 1e3 * anchorCpu / n;
    state.counters["anchor_faults"] = anchorFaults / n;
    state.counters["page_px"] = composed.front().width() * composed.front().height();
}
BENCHMARK(BM_ReportJpegPages)
    ->Args({20, 1})
    ->Args({20, 4})
    ->Args({100, 1})
    ->Args({100, 4})
    ->ArgNames({"pages", "writers"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->UseManualTime();

// What a JPEG page costs besides its encode, on one thread: the large
// recordings' pictures held by 20 pages, each composed, with the run's
// settings. Beside the encode-and-write of BM_ReportJpegPages/*/writers:1.
void BM_PageFillAndComposeOnly(benchmark::State& state)
{
    Fixture fixture(LargeMovies());
    if (!fixture.ok) {
        state.SkipWithError("recordings did not open");
        return;
    }
    ThumbnailReportSource source(*fixture.layout);
    std::vector<std::shared_ptr<const Bitmap>> images;
    for (int n = 0; n < 4; ++n) {
        if (!source.MoveTo(BlockFrame(0, n), fixture.layout->FrameToTime(n, 1000)) || !source.PaneImage(n)) {
            state.SkipWithError("a pane did not move");
            return;
        }
        images.push_back(source.PaneImage(n));
    }
    const PagesmithApi api = ProgramPagesmith();
    PGS_HANDLE setting = api.SettingCreate();
    FillReportSetting(api, setting, JpegPagesInput(1, 1), 4);
    for (auto _ : state) {
        for (int f = 0; f < 20; ++f) {
            PGS_HANDLE page = api.LayoutCreate(setting);
            for (int n = 0; n < 4; ++n) {
                api.LayoutWriteSharedImage(page, n, &images[size_t(n)]);
                api.LayoutWriteTitleA(page, n, "pane");
            }
            if (api.LayoutCompose(page, nullptr, nullptr) != PGS_S_OK)
                state.SkipWithError("page not composed");
            api.CloseLayout(page);
        }
    }
    api.SettingDelete(setting);
}
BENCHMARK(BM_PageFillAndComposeOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

} // namespace

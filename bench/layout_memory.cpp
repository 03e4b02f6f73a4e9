// Memory a document costs in the program's own windows: the program started
// as main() starts it (its main window, the document layer), a test folder
// of N Motion-JPEG movies opened by Open Test by N divided layout (1, 2 or
// 4 panes, one movie each) and stepped forward by 100 clicks of the main
// bar's step button, each waited for until every pane shows its next
// frame. Measured is the growth of the process's resident memory from the
// program shown before the open to the last step shown, and the largest
// resident memory on the way (the peak). The anchor, in the same run: the
// same layout of 64 x 64 movies. BM_LayoutFramesPerDocument/documents:N
// gives per document the difference between the two in frames of the
// large movie as read (1024 x 1024, 24-bit, 3 MiB): frames_per_document
// after the steps, peak_frames_per_document at the peak; beside them the
// growth of each case in MiB (large_mib, anchor_mib). Each case starts a
// program of its own, with the memory the cases before it freed given back
// to the system first, so it cannot reuse their pages unseen.

#include "app/ui/AppAnnotationSettings.h"
#include "app/ui/AppFileDocSettings.h"
#include "app/ui/AppVideoExportSettings.h"
#include "app/ui/DocumentLayer.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TestCommands.h"
#include "docview/BNLightDoc.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarkt.h"
#include "outside/OutsideClasses.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Registry.h"

#include "BenchResident.h"
#include "BenchWidgetApp.h"
#include "SampleRecordings.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

constexpr int kLargeSide = 1024;
constexpr int kAnchorSide = 64;
constexpr int kSteps = 100;
constexpr int kFrames = kSteps + 20;
constexpr double kFrameBytes = 3.0 * kLargeSide * kLargeSide;
constexpr double kMiB = 1024.0 * 1024.0;

// A folder of its own for a case: the program's settings and the test's
// movies, removed with it.
class CaseFolder {
public:
    CaseFolder()
    {
        static int count = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("varir-bench-layout-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
        std::filesystem::create_directories(path_ / "Test_P");
    }
    ~CaseFolder() { std::filesystem::remove_all(path_); }
    CaseFolder(const CaseFolder&) = delete;
    CaseFolder& operator=(const CaseFolder&) = delete;

    std::string Program() const { return (path_ / "").string(); }
    std::string Test() const { return (path_ / "Test_P").string(); }

private:
    std::filesystem::path path_;
};

// Events handled until `done` holds, for at most a minute.
template <typename Done>
bool Until(Done done)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

struct Growth {
    double after = 0; // bytes, after the last step
    double peak = 0;  // bytes, at the most on the way
};

// The program with `count` movies of `side` x `side` in its layout, stepped.
Growth SteppedLayout(int count, int side)
{
    CaseFolder folder;
    sample::AviOptions movie;
    movie.width = side;
    movie.height = side;
    movie.frames = kFrames;
    movie.rate = 1000;
    movie.motionJpeg = true;
    for (int d = 0; d < count; ++d) {
        if (!sample::WriteAvi(folder.Test() + "/movie" + std::to_string(d) + ".avi", movie))
            throw std::runtime_error("the movies could not be written");
    }
    // The camera libraries' keys, as an installed program finds them.
    win::LoadRegistryText("Windows Registry Editor Version 5.00\n\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V5]\n"
                          "\"ActLogPath\"=\"/nonexistent/v5\"\n\"TtCmdDb\"=\"c\"\n\"TtPrmDb\"=\"p\"\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V3]\n"
                          "\"ActLogPath\"=\"/nonexistent/v3\"\n\"TtCmdDb\"=\"c\"\n\"TtPrmDb\"=\"p\"\n");
    ::malloc_trim(0);
    ui::MessageBoxAnswers boxes;
    DocumentLayer documents;
    StartupEnvironment env;
    env.programFolder = folder.Program();
    env.programName = "VARIR_BENCH";
    env.documents = &documents;
    // No system interfaces looked up: the camera bar finds one adapter.
    env.adapters = [](std::vector<NetworkAdapter>& list) {
        list.push_back(NetworkAdapter{});
        return true;
    };
    Growth growth;
    {
        CDuVozeApp app(std::move(env));
        AppFileDocSettings fileDocSettings(app.Settings());
        SetFileDocSettings(&fileDocSettings);
        AppAnnotationSettings annotationSettings(app.OptionStore());
        SetAnnotationSettings(&annotationSettings);
        AppVideoExportSettings videoExportSettings(app.OptionStore());
        SetVideoExportPort(&videoExportSettings);
        const auto end = [&] {
            documents.StopAllPlayers();
            app.ExitInstance();
        };
        if (!app.InitInstance()) {
            end();
            throw std::runtime_error("the program did not start");
        }
        annotationSettings.Refresh();
        CMainFrame& main = *app.GetMainFrame();
        main.resize(1920, 1080);
        main.show();
        Until([] { return true; });
        QCoreApplication::processEvents();
        ::malloc_trim(0);
        const double before = bench::ResidentBytes();
        double peak = before;
        AppTestCommands& tests = app.Tests();
        if (tests.OpenTestFolder(count, folder.Test(), -1) != 1) {
            end();
            throw std::runtime_error("the test did not open");
        }
        QCoreApplication::processEvents();
        MainFramePlaybars* bars = MainFramePlaybars::Of(&main);
        auto* step = bars ? BarControlAs<QAbstractButton>(bars->MainBar(), kCmdStepForward) : nullptr;
        if (step == nullptr) {
            end();
            throw std::runtime_error("no step button");
        }
        const auto panesAt = [&](int32_t frame) {
            for (int pane = 0; pane < count; ++pane) {
                const CBNLightDoc* doc = tests.List().GetPaneDoc(pane);
                if (doc == nullptr || doc->GetCurFrame().frame != frame)
                    return false;
            }
            return true;
        };
        const CBNLightDoc* first = tests.List().GetPaneDoc(0);
        const int32_t start = first != nullptr ? first->GetCurFrame().frame : 0;
        for (int n = 1; n <= kSteps; ++n) {
            Until([&] { return step->isEnabled(); });
            step->click();
            if (!Until([&] { return panesAt(start + n); })) {
                end();
                throw std::runtime_error("a step was not shown");
            }
            peak = std::max(peak, bench::ResidentBytes());
        }
        QCoreApplication::processEvents();
        growth.after = bench::ResidentBytes() - before;
        growth.peak = std::max(peak, bench::ResidentBytes()) - before;
        end();
        SetFileDocSettings(nullptr);
        SetAnnotationSettings(nullptr);
        SetVideoExportPort(nullptr);
    }
    return growth;
}

void BM_LayoutFramesPerDocument(benchmark::State& state)
{
    EnsureWidgetApplication();
    outside::RegisterOutsideClasses();
    const int count = static_cast<int>(state.range(0));
    Growth large;
    Growth anchor;
    for (auto _ : state) {
        try {
            anchor = SteppedLayout(count, kAnchorSide);
            large = SteppedLayout(count, kLargeSide);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    state.counters["frames_per_document"] = (large.after - anchor.after) / kFrameBytes / count;
    state.counters["peak_frames_per_document"] = (large.peak - anchor.peak) / kFrameBytes / count;
    state.counters["large_mib"] = large.after / kMiB;
    state.counters["anchor_mib"] = anchor.after / kMiB;
}

BENCHMARK(BM_LayoutFramesPerDocument)
    ->ArgName("documents")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

// Frame buffers one open document holds in the program: a 1024x1024
// Motion-JPEG movie opened by its document and shown by the program's own
// view (CBNLightView, painting on the offscreen platform), stepped frame by
// frame as the user-interface thread does and then played at its recording
// rate by the program's player. Counted are the blocks of a megabyte and more
// that the page-aligned allocation of bitmaps and read buffers hands out
// (this program replaces it to count them), in frames of the movie as read
// (24-bit, 3 MB; a 32-bit copy the view draws counts 4/3): what the
// document, its reader, its read-ahead, its pictures and the view hold
// between them, and nothing else.
// Counters: stepped_frames and played_frames (held at the end of each),
// stepped_peak_frames and played_peak_frames (the most held at any moment
// of each), peak_frames (the larger of the two); the aim is at most 5.
// BM_FramesOfAStepLetGoMidway steps through half the movie and stops there:
// stepping_frames just after, let_go_frames once the document lay idle.
// Beside it, BM_FramesPerShownDocument/N opens N of the movie, each in a
// view of its own in one window, as the program's child windows share its
// main one, and gives per document the growth of the process's resident
// memory from before the opens (the window already shown, and one document
// shown and closed before, for what only the first open loads) and the blocks
// counted as above: opened_frames_per_document and
// opened_blocks_per_document once each view has painted the first frame,
// stepped_frames_per_document and stepped_blocks_per_document after each
// document was stepped through its frames. The aim is at most 5 a document.

#include "docview/BNLightPlayThread.h"
#include "docview/ui/BNLightView.h"
#include "filedocs/AviDoc.h"
#include "outside/HeldStep.h"
#include "outside/OutsideClasses.h"

#include "BenchPlayback.h"
#include "BenchResident.h"
#include "BenchWidgetApp.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace {

// Blocks this large are frames (or read buffers of frames); smaller ones are
// strips, rows and headers.
constexpr size_t kFrameBlock = size_t{1} << 20;

std::atomic<size_t> heldBytes{0};
std::atomic<size_t> peakBytes{0};

std::mutex& SizesLock()
{
    static std::mutex lock;
    return lock;
}

std::unordered_map<void*, size_t>& Sizes()
{
    static auto* sizes = new std::unordered_map<void*, size_t>;
    return *sizes;
}

void Counted(void* p, size_t bytes)
{
    {
        std::lock_guard hold(SizesLock());
        Sizes()[p] = bytes;
    }
    const size_t now = heldBytes.fetch_add(bytes) + bytes;
    size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

void Uncounted(void* p)
{
    size_t bytes = 0;
    {
        std::lock_guard hold(SizesLock());
        const auto it = Sizes().find(p);
        if (it == Sizes().end())
            return;
        bytes = it->second;
        Sizes().erase(it);
    }
    heldBytes.fetch_sub(bytes);
}

} // namespace

void* operator new(std::size_t bytes, std::align_val_t alignment)
{
    const auto align = static_cast<size_t>(alignment);
    void* p = std::aligned_alloc(align, (bytes + align - 1) / align * align);
    if (p == nullptr)
        throw std::bad_alloc();
    if (bytes >= kFrameBlock)
        Counted(p, bytes);
    return p;
}

void operator delete(void* p, std::align_val_t) noexcept
{
    if (p == nullptr)
        return;
    Uncounted(p);
    std::free(p);
}

void operator delete(void* p, std::size_t, std::align_val_t alignment) noexcept { operator delete(p, alignment); }

namespace {

constexpr int kFrames = 120;
constexpr double kFrameBytes = 3.0 * bench::kMovieSide * bench::kMovieSide;

// The view's child frame: nothing the count depends on.
class Frame : public BNLightViewFrame {
public:
    void ShowZoomPercent(int) override {}
    void OnFullScreen() override {}
    void ZoomTo100() override {}
    std::vector<CBNLightDoc*> OpenDocuments() const override { return {}; }
};

// What a case of documents shown by the program's view needs: the widget
// application, the movie and the program's players, for the case's length.
struct ShownDocuments {
    ShownDocuments()
    {
        EnsureWidgetApplication();
        outside::RegisterOutsideClasses();
        bench::MoviePath<kFrames>();
        CBNLightDoc::SetPlayerFactory(&players);
    }
    ~ShownDocuments() { CBNLightDoc::SetPlayerFactory(nullptr); }
    ShownDocuments(const ShownDocuments&) = delete;
    ShownDocuments& operator=(const ShownDocuments&) = delete;

    SteadyPlayerClock clock;
    BNLightPlayerFactory players{clock};
};

// The movie open in a document shown by the program's view, its first frame
// painted; stepped as the user-interface thread does.
struct ShownMovie {
    CAviDoc doc;
    Frame frame;
    std::unique_ptr<CBNLightView> view;

    bool Open(const std::string& path)
    {
        if (!doc.OnOpenDocument(path))
            return false;
        view = std::make_unique<CBNLightView>(&doc, &frame);
        view->resize(1100, 1100);
        view->show();
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
        return true;
    }
    void StepThrough(int count)
    {
        for (int n = 0; n < count; ++n) {
            doc.SetCurFrame(BlockFrame(0, n));
            QCoreApplication::processEvents();
        }
    }
    void Close()
    {
        view.reset();
        doc.StopPlayer();
        doc.OnCloseDocument();
    }
};

void BM_FramesOfAShownDocument(benchmark::State& state)
{
    const ShownDocuments setup;
    const std::string& path = bench::MoviePath<kFrames>();
    double stepped = 0;
    double played = 0;
    double steppedPeak = 0;
    double playedPeak = 0;
    for (auto _ : state) {
        const size_t before = heldBytes.load();
        peakBytes.store(before);
        {
            ShownMovie shown;
            if (!shown.Open(path)) {
                state.SkipWithError("the movie did not open");
                break;
            }
            CAviDoc& doc = shown.doc;
            shown.StepThrough(kFrames);
            stepped = static_cast<double>(heldBytes.load() - before) / kFrameBytes;
            steppedPeak = static_cast<double>(peakBytes.load() - before) / kFrameBytes;
            peakBytes.store(heldBytes.load());

            doc.SetPlayRateLabel("960");
            doc.SetCurFrame(doc.GetFirstFrame());
            doc.Play();
            // The view presents what it paints, so the player waits for the
            // events of the user-interface thread.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (doc.IsPlaying() && std::chrono::steady_clock::now() < limit)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::processEvents();
            played = static_cast<double>(heldBytes.load() - before) / kFrameBytes;
            playedPeak = static_cast<double>(peakBytes.load() - before) / kFrameBytes;
            shown.Close();
        }
    }
    state.counters["stepped_frames"] = stepped;
    state.counters["played_frames"] = played;
    state.counters["stepped_peak_frames"] = steppedPeak;
    state.counters["played_peak_frames"] = playedPeak;
    state.counters["peak_frames"] = std::max(steppedPeak, playedPeak);
}

// A step held down through the first half of the movie and let go there:
// the blocks held just after the last step (the shown frame, its view's
// copy and what was made ahead) and once the document lay idle for longer
// than a held step lasts, when those made ahead went back.
void BM_FramesOfAStepLetGoMidway(benchmark::State& state)
{
    const ShownDocuments setup;
    const std::string& path = bench::MoviePath<kFrames>();
    double stepping = 0;
    double letGo = 0;
    for (auto _ : state) {
        const size_t before = heldBytes.load();
        ShownMovie shown;
        if (!shown.Open(path)) {
            state.SkipWithError("the movie did not open");
            break;
        }
        shown.StepThrough(kFrames / 2);
        stepping = static_cast<double>(heldBytes.load() - before) / kFrameBytes;
        const auto idle = std::chrono::steady_clock::now() + outside::HeldStep::kLetGo + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < idle)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        letGo = static_cast<double>(heldBytes.load() - before) / kFrameBytes;
        shown.Close();
    }
    state.counters["stepping_frames"] = stepping;
    state.counters["let_go_frames"] = letGo;
}

// Opens `count` of the movie, each in a view of its own in `window`, paints
// the first frames and steps each document through its frames; `opened`
// and `stepped` are called at those two points, the documents still open.
void ShowAndStep(QWidget& window, int count, const std::function<void()>& opened,
                 const std::function<void()>& stepped)
{
    constexpr int kViewSide = 1100;
    std::vector<std::unique_ptr<CAviDoc>> docs;
    std::vector<std::unique_ptr<Frame>> frames;
    std::vector<std::unique_ptr<CBNLightView>> views;
    for (int d = 0; d < count; ++d) {
        docs.push_back(std::make_unique<CAviDoc>());
        if (!docs.back()->OnOpenDocument(bench::MoviePath<kFrames>()))
            throw std::runtime_error("the movie did not open");
        frames.push_back(std::make_unique<Frame>());
        views.push_back(
            std::make_unique<CBNLightView>(docs.back().get(), frames.back().get(), ZoomViewSettings{}, &window));
        views.back()->setGeometry((d % 2) * kViewSide, (d / 2 % 2) * kViewSide, kViewSide, kViewSide);
        views.back()->show();
        views.back()->OnInitialUpdate();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    opened();
    for (int n = 0; n < kFrames; ++n)
        for (auto& doc : docs) {
            doc->SetCurFrame(BlockFrame(0, n));
            QCoreApplication::processEvents();
        }
    QCoreApplication::processEvents();
    stepped();
    views.clear();
    for (auto& doc : docs) {
        doc->StopPlayer();
        doc->OnCloseDocument();
    }
}

void BM_FramesPerShownDocument(benchmark::State& state)
{
    const ShownDocuments setup;
    const int count = static_cast<int>(state.range(0));
    double opened = 0;
    double openedBlocks = 0;
    double stepped = 0;
    double steppedBlocks = 0;
    for (auto _ : state) {
        // The main window, shown before anything is counted: its pixels
        // are the program's whatever it shows. One document shown and
        // closed first loads what the first open loads once (the decoder,
        // the file's pages, the fonts), and memory freed before is given
        // back, so the documents cannot reuse it unseen.
        QWidget window;
        window.resize(2200, 2200);
        window.show();
        QCoreApplication::processEvents();
        try {
            ShowAndStep(window, 1, [] {}, [] {});
            ::malloc_trim(0);
            const double before = bench::ResidentBytes();
            const double heldBefore = static_cast<double>(heldBytes.load());
            const auto perDocument = [&](double& frames, double& blocks) {
                frames = (bench::ResidentBytes() - before) / kFrameBytes / count;
                blocks = (static_cast<double>(heldBytes.load()) - heldBefore) / kFrameBytes / count;
            };
            ShowAndStep(
                window, count, [&] { perDocument(opened, openedBlocks); },
                [&] { perDocument(stepped, steppedBlocks); });
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    state.counters["opened_frames_per_document"] = opened;
    state.counters["opened_blocks_per_document"] = openedBlocks;
    state.counters["stepped_frames_per_document"] = stepped;
    state.counters["stepped_blocks_per_document"] = steppedBlocks;
}

BENCHMARK(BM_FramesOfAShownDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FramesOfAStepLetGoMidway)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_FramesPerShownDocument)->ArgName("documents")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

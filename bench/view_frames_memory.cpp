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

#include "docview/BNLightPlayThread.h"
#include "docview/ui/BNLightView.h"
#include "filedocs/AviDoc.h"
#include "outside/OutsideClasses.h"

#include "BenchPlayback.h"
#include "BenchWidgetApp.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_map>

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

void BM_FramesOfAShownDocument(benchmark::State& state)
{
    EnsureWidgetApplication();
    outside::RegisterOutsideClasses();
    const std::string& path = bench::MoviePath<kFrames>();
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock);
    CBNLightDoc::SetPlayerFactory(&players);
    double stepped = 0;
    double played = 0;
    double steppedPeak = 0;
    double playedPeak = 0;
    for (auto _ : state) {
        const size_t before = heldBytes.load();
        peakBytes.store(before);
        {
            CAviDoc doc;
            if (!doc.OnOpenDocument(path)) {
                state.SkipWithError("the movie did not open");
                break;
            }
            Frame frame;
            CBNLightView view(&doc, &frame);
            view.resize(1100, 1100);
            view.show();
            view.OnInitialUpdate();
            QCoreApplication::processEvents();
            for (int n = 0; n < kFrames; ++n) {
                doc.SetCurFrame(BlockFrame(0, n));
                QCoreApplication::processEvents();
            }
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
            doc.StopPlayer();
            doc.OnCloseDocument();
        }
    }
    CBNLightDoc::SetPlayerFactory(nullptr);
    state.counters["stepped_frames"] = stepped;
    state.counters["played_frames"] = played;
    state.counters["stepped_peak_frames"] = steppedPeak;
    state.counters["played_peak_frames"] = playedPeak;
    state.counters["peak_frames"] = std::max(steppedPeak, playedPeak);
}

BENCHMARK(BM_FramesOfAShownDocument)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

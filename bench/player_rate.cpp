// Frames a player shows per second playing a 1024x1024 Motion-JPEG movie
// through its document: at the rate nearest its recording rate (960 fps,
// so the player skips frames to keep time) against the same player at its
// fastest rate (every frame, no waits). The view presents each frame at
// once; the player's own clock keeps time. Counters: shown_per_second and
// shown_per_play.

#include "docview/BNLightPlayThread.h"
#include "filedocs/AviDoc.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/ModalWait.h"

#include "SampleRecordings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kFrames = 600;

struct Movie {
    std::filesystem::path dir;
    std::string path;
    Movie()
    {
        dir = std::filesystem::temp_directory_path() / ("varir-bench-player-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        sample::AviOptions options;
        options.width = 1024;
        options.height = 1024;
        options.frames = kFrames;
        options.rate = 1000;
        options.motionJpeg = true;
        path = (dir / "play.avi").string();
        sample::WriteAvi(path, options);
    }
    ~Movie() { std::filesystem::remove_all(dir); }
};

const std::string& MoviePath()
{
    static const Movie movie;
    return movie.path;
}

// A view that presents every frame as soon as it is told of it.
class InstantView : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override
    {
        signal->MarkPresented(signal->Take());
        return true;
    }
    bool PostMessage(uint32_t msg, uintptr_t w, intptr_t l, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, w, l);
    }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
    ui::FrameChangedSignal* signal = nullptr;
};

void Play(benchmark::State& state, const char* rate)
{
    outside::RegisterOutsideClasses();
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock);
    CBNLightDoc::SetPlayerFactory(&players);
    {
        CAviDoc doc;
        if (!doc.OnOpenDocument(MoviePath())) {
            state.SkipWithError("the movie did not open");
            CBNLightDoc::SetPlayerFactory(nullptr);
            return;
        }
        auto view = std::make_shared<InstantView>();
        auto signal = std::make_shared<ui::FrameChangedSignal>(view, 0x8064);
        view->signal = signal.get();
        doc.AddFrameReceiver(signal, true);
        doc.StartPlayer();
        doc.SetPlayRateLabel(rate);
        double shown = 0;
        double seconds = 0;
        for (auto _ : state) {
            doc.SetCurFrame(doc.GetFirstFrame());
            const uint64_t before = signal->Presented();
            const auto start = std::chrono::steady_clock::now();
            doc.Play();
            // Played to the end and stopped by itself.
            ui::ModalWait([&] { return !doc.IsPlaying() && signal->Presented() > before; }, 0xFFFFFFFF);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            shown += static_cast<double>(signal->Presented() - before);
        }
        state.counters["shown_per_second"] = seconds > 0 ? shown / seconds : 0;
        state.counters["shown_per_play"] = shown / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        doc.StopPlayer();
        doc.OnCloseDocument();
    }
    CBNLightDoc::SetPlayerFactory(nullptr);
}

void BM_PlayAtRecordingRate(benchmark::State& state) { Play(state, "960"); }
void BM_PlayFastest(benchmark::State& state) { Play(state, "->->->"); }

BENCHMARK(BM_PlayAtRecordingRate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PlayFastest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

// Frames a player shows per second playing a 1024x1024 Motion-JPEG movie
// through its document: at the rate nearest its recording rate (960 fps,
// so the player skips frames to keep time) against the same player at its
// fastest rate (every frame, no waits). The view paints (each frame is put
// in its format where it loads) and presents each frame at once; the
// player's own clock keeps time. Counters: shown_per_second and
// shown_per_play.

#include "docview/BNLightPlayThread.h"
#include "filedocs/AviDoc.h"
#include "outside/OutsideClasses.h"
#include "platform/app/ModalWait.h"

#include "BenchPlayback.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kFrames = 600;

void Play(benchmark::State& state, const char* rate)
{
    outside::RegisterOutsideClasses();
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock);
    CBNLightDoc::SetPlayerFactory(&players);
    {
        CAviDoc doc;
        if (!doc.OnOpenDocument(bench::MoviePath<kFrames>())) {
            state.SkipWithError("the movie did not open");
            CBNLightDoc::SetPlayerFactory(nullptr);
            return;
        }
        auto view = std::make_shared<bench::InstantView>();
        auto signal = std::make_shared<ui::FrameChangedSignal>(view, 0x8064);
        view->signal = signal.get();
        doc.AddFrameReceiver(signal, /*pacesPlayer=*/true, /*paints=*/true);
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

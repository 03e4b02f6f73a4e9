// Frames a player shows per second playing a 1024x1024 Motion-JPEG movie
// through its document: at the rate nearest its recording rate (960 fps,
// so the player skips frames to keep time) against the same player at its
// fastest rate (every frame, no waits). The view paints (each frame is put
// in its format where it loads) and presents each frame at once; the
// player's own clock keeps time. Counters: shown_per_second and
// shown_per_play.
//
// The plain movie decodes faster than its rate. The noisy one (about a
// gigabyte, frames that decode slower than the rate) is played at both
// rates in every iteration, so that both figures meet the same load of the
// machine: at_rate_per_second, fastest_per_second and at_rate_share, the
// first over the second. at_rate_passed and fastest_passed count the frames
// decoded that the player never showed (passed before it got to them), per
// frame shown.

#include "docview/BNLightPlayThread.h"
#include "filedocs/AviDoc.h"
#include "outside/AviFilter.h"
#include "outside/OutsideClasses.h"
#include "platform/app/ModalWait.h"

#include "BenchPlayback.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

constexpr int kFrames = 600;

struct Totals {
    double shown = 0;
    double seconds = 0;
    double decoded = 0;
    double PerSecond() const { return seconds > 0 ? shown / seconds : 0; }
    double PassedPerShown() const { return shown > 0 ? (decoded - shown) / shown : 0; }
};

// Opens the movie in a document whose view paints and presents at once,
// and hands `run` a player of it: from the first frame to the end at a rate.
bool WithPlayer(const std::string& path, const std::function<void(const std::function<void(const char*, Totals&)>&)>& run)
{
    outside::RegisterOutsideClasses();
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock);
    CBNLightDoc::SetPlayerFactory(&players);
    bool opened = false;
    {
        CAviDoc doc;
        opened = doc.OnOpenDocument(path);
        if (opened) {
            auto view = std::make_shared<bench::InstantView>();
            auto signal = std::make_shared<ui::FrameChangedSignal>(view, 0x8064);
            view->signal = signal.get();
            doc.AddFrameReceiver(signal, /*pacesPlayer=*/true, /*paints=*/true);
            doc.StartPlayer();
            run([&](const char* rate, Totals& totals) {
                doc.SetPlayRateLabel(rate);
                doc.SetCurFrame(doc.GetFirstFrame());
                const uint64_t before = signal->Presented();
                const uint64_t decodedBefore = outside::AviFilter::FramesDecoded();
                const auto start = std::chrono::steady_clock::now();
                doc.Play();
                // Played to the end and stopped by itself.
                ui::ModalWait([&] { return !doc.IsPlaying() && signal->Presented() > before; }, 0xFFFFFFFF);
                totals.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                totals.shown += static_cast<double>(signal->Presented() - before);
                totals.decoded += static_cast<double>(outside::AviFilter::FramesDecoded() - decodedBefore);
            });
            doc.StopPlayer();
            doc.OnCloseDocument();
        }
    }
    CBNLightDoc::SetPlayerFactory(nullptr);
    return opened;
}

void Play(benchmark::State& state, const char* rate)
{
    Totals totals;
    const bool opened = WithPlayer(bench::MoviePath<kFrames>(), [&](const auto& play) {
        for (auto _ : state)
            play(rate, totals);
    });
    if (!opened) {
        state.SkipWithError("the movie did not open");
        return;
    }
    state.counters["shown_per_second"] = totals.PerSecond();
    state.counters["shown_per_play"] =
        totals.shown / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_PlayAtRecordingRate(benchmark::State& state) { Play(state, "960"); }
void BM_PlayFastest(benchmark::State& state) { Play(state, "->->->"); }

void BM_NoisyAtRateAgainstFastest(benchmark::State& state)
{
    const bench::NoisyMovie& movie = bench::Noisy();
    Totals atRate;
    Totals fastest;
    const bool opened = WithPlayer(movie.Path(), [&](const auto& play) {
        for (auto _ : state) {
            play("960", atRate);
            play("->->->", fastest);
        }
    });
    if (!opened) {
        state.SkipWithError("the noisy movie was not written or did not open");
        return;
    }
    state.counters["movie_mb"] = static_cast<double>(movie.Bytes()) / 1e6;
    state.counters["at_rate_per_second"] = atRate.PerSecond();
    state.counters["fastest_per_second"] = fastest.PerSecond();
    state.counters["at_rate_passed"] = atRate.PassedPerShown();
    state.counters["fastest_passed"] = fastest.PassedPerShown();
    state.counters["at_rate_share"] = fastest.PerSecond() > 0 ? atRate.PerSecond() / fastest.PerSecond() : 0;
}

BENCHMARK(BM_PlayAtRecordingRate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PlayFastest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_NoisyAtRateAgainstFastest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

// What the player thread itself costs per frame: a document that loads
// nothing, a view that presents at once and a frame clock that never
// sleeps, so the time per frame is the queue, state machine, stepping,
// published-state and presented-signal work of one step.

#include "docview/BNLightDoc.h"
#include "docview/BNLightPlayThread.h"
#include "platform/app/ModalWait.h"
#include "platform/win/Wait.h"

#include "BenchPlayback.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// A frame clock whose waits end at once unless a command is waiting.
class InstantClock : public SteadyPlayerClock {
public:
    win::DWORD Wait(CWaitObjects& objects, win::DWORD timeoutMs) override
    {
        return objects.Wait(false, timeoutMs == win::INFINITE ? win::INFINITE : 0);
    }
};

class InstantDoc : public CBNLightDoc {
public:
    int GetDocType() const override { return kDocAvi; }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 4; }
    void ShowFrame(const BlockFrame& position) override { SetCurFrame(position); }
};

void BM_PlayerStep(benchmark::State& state)
{
    const auto frames = static_cast<int32_t>(state.range(0));
    InstantClock clock;
    BNLightPlayerFactory players(clock);
    CBNLightDoc::SetPlayerFactory(&players);
    InstantDoc doc;
    auto view = std::make_shared<bench::InstantView>();
    auto signal = std::make_shared<ui::FrameChangedSignal>(view, 0x8064);
    view->signal = signal.get();
    doc.AddFrameReceiver(signal, /*pacesPlayer=*/true, /*paints=*/true);
    SBILIST list;
    list.SetSingleBlock(0, frames, "", 0);
    doc.SetBlockList(list);
    doc.SetFirstFrame(BlockFrame(0, 0));
    doc.SetLastFrame(BlockFrame(0, frames));
    doc.SetStartFrame(BlockFrame(0, 0));
    doc.SetEndFrame(BlockFrame(0, frames));
    doc.StartPlayer();
    doc.SetPlayRateLabel("960");

    const BlockFrame end(0, frames);
    uint64_t presented = 0;
    for (auto _ : state) {
        doc.SetCurFrame(BlockFrame(0, 0));
        const uint64_t before = signal->Presented();
        doc.Play();
        // Played to the end and stopped by itself. The player may step over
        // a frame when it falls behind, and the view may take two steps in
        // one presentation, so the count of presentations is reported, not
        // waited for.
        ui::ModalWait([&] { return doc.GetCurFrame() == end && !doc.IsPlaying(); }, 0xFFFFFFFF);
        presented += signal->Presented() - before;
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.counters["presented_per_play"] =
        static_cast<double>(presented) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations() * frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    doc.StopPlayer();
    CBNLightDoc::SetPlayerFactory(nullptr);
}

BENCHMARK(BM_PlayerStep)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Live images of a third-generation camera shown by its view: a source
// thread offers 1024x1024 8-bit frames reduced by the live divisor (1, 2
// or 4) at 1000 per second into a one-slot buffer, as the camera's live
// events do; the user-interface thread takes the newest frame, draws it
// into the document's live bitmap and lets the view show and paint it
// offscreen. A frame not taken before the next arrives is superseded.
// Counters, from the same run: offered_per_second (the camera's pace, the
// anchor), drawn_per_second and drawn_per_offered (the figure; at least
// 0.95 is the aim). A second benchmark times one frame's work alone.

#include "camera/docs/CSarnDoc.h"
#include "camera/docs/ui/CSarnView.h"
#include "camera/sdk/V3ControlSink.h"
#include "formats/Bitmap.h"
#include "outside/camsim/SimulatedV3Control.h"

#include "BenchWidgetApp.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int kFullSide = 1024;
constexpr int kRate = 1000;
constexpr int kFramesPerRun = 1000;

// The window the control's sink posts to; the benchmark needs none of its events.
class QuietWindow : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
};

// A connected camera whose live setting names the full size and the divisor.
struct LiveCamera {
    explicit LiveCamera(int divisor)
    {
        const camsdk::WaitContext context{[this] { return clock; },
                                          [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                                              control->Drain();
                                              if (ready())
                                                  return true;
                                              clock += timeoutMs;
                                              return false;
                                          }};
        ctl = std::make_unique<camsdk::CSarnCtl>(context);
        sink = std::make_shared<camsdk::V3ControlSink>(ctl.get(), window);
        com::Advise(control.get(), camsdk::V3EventsIid(), sink, &cookie);
        ctl->AttachControl(control);
        control->SetLinkState(1, 0);
        control->Drain();
        control->SetParam(1, 1028, "5");
        control->SetParam(1, 1065, "0 0 1024 1024 " + std::to_string(divisor) + " 0");
        doc.SetWaitContext(context);
        doc.SetNodeNumber(1);
        doc.SetControl(ctl.get());
        doc.SetCameraState(5);
    }
    ~LiveCamera()
    {
        sink->Detach();
        control->Drain();
    }
    uint32_t clock = 1000;
    std::shared_ptr<camsim::SimulatedV3Control> control = std::make_shared<camsim::SimulatedV3Control>();
    std::shared_ptr<QuietWindow> window = std::make_shared<QuietWindow>();
    std::unique_ptr<camsdk::CSarnCtl> ctl;
    std::shared_ptr<camsdk::V3ControlSink> sink;
    uint32_t cookie = 0;
    CSarnDoc doc;
};

Bitmap LiveFrame(int divisor, uint8_t level)
{
    const int side = kFullSide / divisor;
    Bitmap frame(side, side, 8);
    for (int y = 0; y < side; ++y)
        std::memset(frame.row(y), level + y, static_cast<size_t>(side));
    return frame;
}

// One frame from the camera to the screen: the document draws it, the view
// takes it and paints.
void ShowFrame(CSarnDoc& doc, CSarnView& view, const Bitmap& frame)
{
    doc.DrawLiveImage(frame, false);
    view.OnUpdate(nullptr, 0, nullptr);
    view.viewport()->repaint();
}

void BM_LiveView(benchmark::State& state)
{
    EnsureWidgetApplication();
    const int divisor = static_cast<int>(state.range(0));
    LiveCamera camera(divisor);
    CSarnView view(&camera.doc, nullptr);
    view.resize(800, 600);
    view.show();
    const Bitmap frames[2] = {LiveFrame(divisor, 0x20), LiveFrame(divisor, 0x80)};

    std::mutex slotLock;
    const Bitmap* slot = nullptr; // the newest frame not yet taken
    int64_t drawn = 0;
    int64_t offered = 0;
    double offeredSeconds = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        const auto start = std::chrono::steady_clock::now();
        std::thread source([&] {
            for (int i = 0; i < kFramesPerRun; ++i) {
                std::this_thread::sleep_until(start + std::chrono::microseconds(i * 1000000LL / kRate));
                std::lock_guard guard(slotLock);
                slot = &frames[i & 1];
            }
            done = true;
        });
        for (;;) {
            const bool last = done.load();
            const Bitmap* frame = nullptr;
            {
                std::lock_guard guard(slotLock);
                std::swap(frame, slot);
            }
            if (frame) {
                ShowFrame(camera.doc, view, *frame);
                ++drawn;
            } else if (last) {
                break;
            } else {
                std::this_thread::yield();
            }
        }
        source.join();
        offeredSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        offered += kFramesPerRun;
    }
    state.counters["offered_per_second"] = offeredSeconds > 0 ? offered / offeredSeconds : 0;
    state.counters["drawn_per_second"] = offeredSeconds > 0 ? drawn / offeredSeconds : 0;
    state.counters["drawn_per_offered"] = offered > 0 ? static_cast<double>(drawn) / offered : 0;
}

// One frame's work alone, no source thread: its inverse is the most frames
// per second the user-interface thread can show.
void BM_ShowOneFrame(benchmark::State& state)
{
    EnsureWidgetApplication();
    const int divisor = static_cast<int>(state.range(0));
    LiveCamera camera(divisor);
    CSarnView view(&camera.doc, nullptr);
    view.resize(800, 600);
    view.show();
    const Bitmap frame = LiveFrame(divisor, 0x40);
    for (auto _ : state)
        ShowFrame(camera.doc, view, frame);
}

BENCHMARK(BM_LiveView)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ShowOneFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace

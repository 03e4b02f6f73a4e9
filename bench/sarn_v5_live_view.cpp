// Live images of an SDK-v5 camera shown by its view: a simulated camera
// offers 1024x1024 8-bit live frames at 1000 per second from its own
// thread through the node's live buffer, posted to the user-interface
// thread as the camera's image notices are; there the document takes the
// newest frame, composes it, and the view shows and paints it offscreen. A
// frame not taken before the next arrives is superseded. Counters, from the
// same run: offered_per_second (the camera's pace, the anchor),
// drawn_per_second and drawn_per_offered (the figure; at least 0.95 is the
// aim). A second benchmark times one frame's work alone.

#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/ui/CSarnV5View.h"
#include "formats/Bitmap.h"
#include "formats/Dib.h"
#include "outside/camsim/SimImages.h"
#include "outside/camsim/SimStoreCamCtl.h"

#include "BenchWidgetApp.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr int kSide = 1024;
constexpr int kRate = 1000;
constexpr int kFramesPerRun = 1000;

std::string Record(int frame)
{
    return "0,0," + std::to_string(frame) + ",t,1024,1024,0,0,65536,65536,-1,-1,0,VIEW,1,";
}

// A camera showing live images, its document and the view on it.
struct LiveScreen {
    LiveScreen()
    {
        doc.SetNodeNumber(1);
        doc.SetControl(&control);
        doc.SetViewActive(true);
        doc.UpdateCameraStatus();
        view.resize(800, 600);
        view.show();
    }
    // The document composes the frame and the view paints it; false when
    // the frame changed nothing on the screen.
    bool Show(const std::string& record, const Bitmap& image)
    {
        doc.LiveInfo().SetInfoText(record);
        const std::shared_ptr<const Bitmap> before = doc.GetBitmap();
        doc.SetLiveBitmap(image);
        if (doc.GetBitmap() == before)
            return false;
        view.OnUpdate(nullptr, 0, nullptr);
        view.viewport()->repaint();
        return true;
    }

    std::shared_ptr<camsim::SimCameraNode> camera =
        std::make_shared<camsim::SimCameraNode>(1, "1502 VIEW\n3501 0\n1058 NTSC\n");
    camsim::SimStoreCamCtl control{{camera}};
    CSarnV5Doc doc;
    CSarnV5View view{&doc, nullptr};
};

void BM_V5LiveView(benchmark::State& state)
{
    EnsureWidgetApplication();
    LiveScreen screen;
    int64_t drawn = 0;
    screen.control.SetImageNotice([&](int16_t node, bool) {
        int32_t flag = 0;
        camsdk::CLiveData* live = screen.control.GetLiveData(node, &flag);
        if (live == nullptr)
            return;
        const std::string record = live->GetText();
        const Bitmap image = CreatePackedDibBitmap(live->GetImage(), screen.control.LiveImageCapacity());
        screen.control.ReleaseLiveData(node, live);
        if (screen.Show(record, image))
            ++drawn;
    });
    const std::vector<uint8_t> dib = camsim::MakePackedDib(kSide, kSide, 8, 0x80);
    double offeredSeconds = 0;
    int64_t offered = 0;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        const auto start = std::chrono::steady_clock::now();
        std::thread source([&] {
            for (int i = 0; i < kFramesPerRun; ++i) {
                std::this_thread::sleep_until(start + std::chrono::microseconds(i * 1000000LL / kRate));
                screen.camera->RaiseLiveFrame(Record(i), dib);
            }
            screen.camera->Drain();
            done = true;
        });
        while (!done.load()) {
            if (screen.control.DeliverPosted() == 0)
                std::this_thread::yield();
        }
        source.join();
        screen.control.DeliverPosted();
        offeredSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        offered += kFramesPerRun;
    }
    screen.control.SetImageNotice(nullptr);
    state.counters["offered_per_second"] = offeredSeconds > 0 ? offered / offeredSeconds : 0;
    state.counters["drawn_per_second"] = offeredSeconds > 0 ? drawn / offeredSeconds : 0;
    state.counters["drawn_per_offered"] = offered > 0 ? static_cast<double>(drawn) / offered : 0;
}

// One frame's work alone, no camera thread: its inverse is the most frames
// per second the user-interface thread can show.
void BM_V5ShowOneFrame(benchmark::State& state)
{
    EnsureWidgetApplication();
    LiveScreen screen;
    const std::vector<uint8_t> dib = camsim::MakePackedDib(kSide, kSide, 8, 0x80);
    int frame = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.Show(Record(++frame), CreatePackedDibBitmap(dib.data(), dib.size())));
}

BENCHMARK(BM_V5LiveView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_V5ShowOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// Live images of an SDK-v5 camera taken by its document: a simulated camera
// offers 1024x1024 8-bit live frames at 1000 per second from its own
// thread through the node's live buffer; the document's thread takes each
// newest frame (the bar's fetch), and its intake composes the picture the
// views paint. A frame the document has not taken before the next one
// arrives is superseded and never composed. Counters, from the same run:
// offered_per_second (the camera's pace), composed_per_second,
// taken_per_offered (frames the document took from the buffer) and
// composed_per_offered (the figure; at least 0.95 is the aim). A second
// benchmark times the document's work for one frame alone.

#include "camera/docs/CSarnV5Doc.h"
#include "formats/Bitmap.h"
#include "formats/Dib.h"
#include "outside/camsim/SimImages.h"
#include "outside/camsim/SimStoreCamCtl.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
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

void BM_LiveIntake(benchmark::State& state)
{
    auto camera = std::make_shared<camsim::SimCameraNode>(1, "1502 VIEW\n3501 0\n1058 NTSC\n");
    camsim::SimStoreCamCtl control({camera});
    CSarnV5Doc doc;
    doc.SetNodeNumber(1);
    doc.SetControl(&control);
    doc.SetViewActive(true);
    doc.UpdateCameraStatus();
    int64_t composed = 0;
    int64_t taken = 0;
    control.SetImageNotice([&](int16_t node, bool) {
        int32_t flag = 0;
        camsdk::CLiveData* live = control.GetLiveData(node, &flag);
        if (live == nullptr)
            return;
        ++taken;
        doc.LiveInfo().SetInfoText(live->GetText());
        const Bitmap image = CreatePackedDibBitmap(live->GetImage(), control.LiveImageCapacity());
        control.ReleaseLiveData(node, live);
        const std::shared_ptr<const Bitmap> before = doc.GetBitmap();
        doc.SetLiveBitmap(image);
        if (doc.GetBitmap() != before)
            ++composed;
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
                camera->RaiseLiveFrame(Record(i), dib);
            }
            camera->Drain();
            done = true;
        });
        while (!done.load()) {
            if (control.DeliverPosted() == 0)
                std::this_thread::yield();
        }
        source.join();
        control.DeliverPosted();
        offeredSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        offered += kFramesPerRun;
    }
    control.SetImageNotice(nullptr);
    state.counters["offered_per_second"] = offeredSeconds > 0 ? offered / offeredSeconds : 0;
    state.counters["composed_per_second"] = offeredSeconds > 0 ? composed / offeredSeconds : 0;
    state.counters["taken_per_offered"] = offered > 0 ? static_cast<double>(taken) / offered : 0;
    state.counters["composed_per_offered"] = offered > 0 ? static_cast<double>(composed) / offered : 0;
}

// The document's own work per frame, no camera thread: taking the frame
// out of its DIB and composing it. Its inverse is the most frames per
// second the document's thread can compose.
void BM_ComposeOneFrame(benchmark::State& state)
{
    CSarnV5Doc doc;
    doc.SetViewActive(true);
    const std::vector<uint8_t> dib = camsim::MakePackedDib(kSide, kSide, 8, 0x80);
    int frame = 0;
    for (auto _ : state) {
        doc.LiveInfo().SetInfoText(Record(++frame));
        doc.SetLiveBitmap(CreatePackedDibBitmap(dib.data(), dib.size()));
        benchmark::DoNotOptimize(doc.GetBitmap());
    }
}

BENCHMARK(BM_LiveIntake)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ComposeOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

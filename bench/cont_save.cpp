// The continuous save of four cameras of 1 GB each, driven by the bar: the
// bar starts MULTI_DL_CNT (3) saves, each camera writes its recording
// through the recorded-data container on a thread of its own (as a camera's
// transfer runs beside the program), posts its save end, and the bar starts
// the fourth as the first ends. Anchor, in the same run: the same bytes
// written one file after the other with plain writes.
//
// Counters: ratio = anchor seconds / save seconds (at least 0.8 expected),
// overlap = the most saves that ran at the same time (3 expected).

#include "BenchFolder.h"
#include "camera/bar/CMultiDloadMsg.h"
#include "camera/bar/CSarnBar.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/docs/CameraDownloadSequence.h"
#include "outside/tvrs/Container.h"
#include "platform/app/MessageQueue.h"

#include "../tests/camera/docs/TestCameraDoc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCameras = 4;
constexpr uint16_t kWidth = 512;
constexpr uint16_t kHeight = 512;
constexpr int32_t kFrames = 1365; // 1365 frames of 786432 bytes: 1.07 GB
constexpr size_t kFrameBytes = size_t{kWidth} * kHeight * 3;

std::atomic<int> running{0};
std::atomic<int> mostRunning{0};

struct Host : SarnBarHost {
    AppSettings settings;
    const AppSettings& Settings() const override { return settings; }
};

// A camera whose save writes its recording on its own thread and reports
// its end to the bar.
class Camera : public camdoctest::TestCameraDoc {
public:
    Camera(std::shared_ptr<ui::MessageQueue> window, std::string file) : window_(std::move(window)), file_(std::move(file))
    {
        connected = true;
        statusText_ = "READY";
    }
    ~Camera() override
    {
        if (worker_.joinable())
            worker_.join();
    }
    int SaveDownloadScene(const SaveScene& /*scene*/) override
    {
        if (worker_.joinable())
            worker_.join();
        worker_ = std::thread([this] {
            mostRunning = std::max(mostRunning.load(), ++running);
            tvrs::Header header;
            header.format = tvrs::PixelFormat::Bgr24;
            header.width = kWidth;
            header.height = kHeight;
            tvrs::ContainerWriter writer(file_, header);
            std::vector<std::byte> pixels(kFrameBytes, std::byte{0x5A});
            for (int32_t frame = 0; frame < kFrames; ++frame) {
                tvrs::IndexEntry entry;
                entry.frame = frame;
                writer.AddFrame(entry, pixels);
            }
            tvrs::BlockRecord block;
            block.number = 0;
            block.first = 0;
            block.last = kFrames - 1;
            writer.Finish({}, {block});
            --running;
            window_->PostMessage(camerabar::kMsgMultiSaveStateMonitor, 0, 0,
                                 std::make_unique<CMultiDloadMsg>(this, camerabar::kStepSaveEnd,
                                                                  static_cast<uint64_t>(GetNodeNumber()), 0));
        });
        return 1;
    }

private:
    std::shared_ptr<ui::MessageQueue> window_;
    std::string file_;
    std::thread worker_;
};

// The frame's next-download step after a save end.
class Frame : public ui::MessageTarget {
public:
    explicit Frame(CSarnBar& bar) : port_(bar), sequence_(port_, mainFrame_, dialogs_) {}
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t) override
    {
        if (msg == camerabar::kFrameSaveEnd)
            sequence_.DloadEnd_Next(*reinterpret_cast<CDevCtlDoc*>(wParam));
        return true;
    }
    bool IsAlive() const override { return true; }

private:
    SarnBarFramePort port_;
    CameraMainFramePort mainFrame_;
    CameraDownloadDialogs dialogs_;
    CameraDownloadSequence sequence_;
};

double SaveAllCameras(const std::string& folder)
{
    auto host = std::make_shared<Host>();
    host->settings.option.multiDlCnt = 3;
    host->settings.zevedUduv.saveFolder = folder;
    auto window = std::make_shared<ui::MessageQueue>();
    CSarnBar bar(host);
    bar.CreateBarWindow(window);
    std::vector<std::unique_ptr<Camera>> cameras;
    std::vector<std::unique_ptr<Frame>> frames;
    CSarnBar::CameraDocList docs;
    for (int node = 1; node <= kCameras; ++node) {
        auto camera = std::make_unique<Camera>(window, folder + "/cam" + std::to_string(node) + ".tvr");
        camera->TableEntry().DevType = "bz8";
        camera->TableEntry().Cid = "C" + std::to_string(node);
        camera->SetNodeNumber(node);
        frames.push_back(std::make_unique<Frame>(bar));
        bar.SetNodeEntry(camerabar::kFamilyV5, node, camera.get(), frames.back().get());
        docs.push_back(camera.get());
        cameras.push_back(std::move(camera));
    }
    bar.CollectSceneParam(docs, bar.Downloads().SaveList(), 1, 32);
    const auto start = std::chrono::steady_clock::now();
    bar.ContSaveStart();
    while (bar.ContSave().EndCount() == 0) {
        if (window->DispatchTo(bar) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The saved files on the disk, as the plain writes are.
    ::sync();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cameras.clear();
    return seconds;
}

double WriteSequentially(const std::string& folder)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> bytes(kFrameBytes, 0x5A);
    for (int i = 0; i < kCameras; ++i) {
        const std::string path = folder + "/plain" + std::to_string(i);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        for (int32_t frame = 0; frame < kFrames; ++frame)
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
        ::fsync(::fileno(file));
        std::fclose(file);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ContinuousSaveOfFourCameras(benchmark::State& state)
{
    double saveSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        running = 0;
        mostRunning = 0;
        {
            BenchFolder folder;
            saveSeconds = SaveAllCameras(folder.Path());
        }
        BenchFolder folder;
        plainSeconds = WriteSequentially(folder.Path());
    }
    state.counters["save_s"] = saveSeconds;
    state.counters["plain_s"] = plainSeconds;
    state.counters["ratio"] = plainSeconds / saveSeconds;
    state.counters["overlap"] = mostRunning.load();
    state.counters["GB"] = static_cast<double>(kFrameBytes) * kFrames * kCameras / 1e9;
}

} // namespace

BENCHMARK(BM_ContinuousSaveOfFourCameras)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond)->UseRealTime();

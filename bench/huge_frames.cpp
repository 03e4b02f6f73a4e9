// Opening a recording whose frames are really large, its first frame shown
// through a painting view as the program's window does: 8192 x 8192 colour
// and 16384 x 16384 grey, one block of two frames each, written once into a
// folder of their own under the temp folder. Counters:
// - peak_frames: the growth of the process's peak resident memory over the
//   open (the peak reset just before it), in frames of the recording as
//   stored (3 bytes a pixel for colour, 1 for grey);
// - held_frames: what stays resident after the open, the same way;
// - seconds: the open's wall-clock time.
// The anchor is the frame itself: one frame is what the picture shown must
// hold, its 32-bit copy for the view a third more for colour.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"
#include "recdoc/TvrsDoc.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

struct Huge {
    std::filesystem::path dir;
    std::string colour;
    std::string grey;

    Huge()
    {
        dir = std::filesystem::temp_directory_path() / ("varir-bench-huge-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        tvrsfix::Options o;
        o.blockFrames = {2};
        o.format = tvrs::PixelFormat::Bgr24;
        o.width = o.height = 8192;
        colour = (dir / "colour.tvr").string();
        if (tvrsfix::WriteRecording(colour, o).empty())
            colour.clear();
        o.format = tvrs::PixelFormat::Mono8;
        o.width = o.height = 16384;
        grey = (dir / "grey.tvr").string();
        if (tvrsfix::WriteRecording(grey, o).empty())
            grey.clear();
        tvrs::RegisterConverterClass();
    }
    ~Huge() { std::filesystem::remove_all(dir); }
};

// A line of /proc/self/status in bytes ("VmRSS:", "VmHWM:").
double StatusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        double kib = 0;
        if (name == key && status >> kib)
            return kib * 1024.0;
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

// Starts a new peak from the memory resident now.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Open(benchmark::State& state, bool colourCase)
{
    static const Huge huge;
    const std::string& path = colourCase ? huge.colour : huge.grey;
    if (path.empty()) {
        state.SkipWithError("the recording was not written");
        return;
    }
    const double frame = colourCase ? 8192.0 * 8192.0 * 3.0 : 16384.0 * 16384.0;
    double peak = 0;
    double held = 0;
    double seconds = 0;
    for (auto _ : state) {
        ::malloc_trim(0);
        const double before = StatusBytes("VmRSS:");
        ResetPeak();
        const auto start = std::chrono::steady_clock::now();
        {
            CTvrsDoc doc;
            const auto view = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 0x8064);
            doc.AddFrameReceiver(view, /*pacesPlayer=*/true, /*paints=*/true);
            if (!doc.OnOpenDocument(path)) {
                state.SkipWithError("the recording did not open");
                return;
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            peak += StatusBytes("VmHWM:") - before;
            held += StatusBytes("VmRSS:") - before;
            doc.OnCloseDocument();
        }
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["peak_frames"] = peak / n / frame;
    state.counters["held_frames"] = held / n / frame;
    state.counters["seconds"] = seconds / n;
}

void BM_OpenColour8192(benchmark::State& state) { Open(state, true); }
void BM_OpenGrey16384(benchmark::State& state) { Open(state, false); }

BENCHMARK(BM_OpenColour8192)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenGrey16384)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

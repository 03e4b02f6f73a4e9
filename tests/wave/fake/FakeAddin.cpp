// A tiny add-in for the host's tests, built in several variants: a good one
// (kind 107, a 31-entry table), one without AddinMain, one whose handshake
// refuses, one whose start crashes, one whose start fails, one whose start
// never returns, one that ends its process with exit code 0 in its start,
// one that hands out a stray pointer as its table, one device that
// records a block of two channels beside the cameras, and one whose trial
// start (told no window) takes a second while its start in the program
// does not.

#include "wave/AddinAbi.h"
#if defined(FAKE_ACQ_DATA)
#include "wave/WaveBlock.h"
#endif

#include <csignal>
#include <cstdlib>
#include <unistd.h>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

AIWord* g_core = nullptr;
AIWord* g_table = nullptr;
#if defined(FAKE_SLOW_TRIAL)
AIWord g_mainWindow = 0;
#endif

template <class F>
F Core(int32_t entry)
{
    return reinterpret_cast<F>(g_core[entry]);
}

extern "C" {

int32_t Open() { return 1; }

#if defined(FAKE_ACQ_DATA)
// The device's recording: 200 samples at 1000 per second, channel 0 rising
// by 0.01 a sample, channel 1 falling by 0.02.
constexpr uint32_t kChannels = 2, kSamples = 200;
constexpr uint64_t kContext = 77;

int32_t DeviceCount() { return 1; }
const char* DeviceName(int32_t) { return "FAKEDAQ"; }
uint64_t OpenDevice(const char*) { return kContext; }
int64_t DataSize(uint64_t context)
{
    return context == kContext ? static_cast<int64_t>(wave::DataBlockSize(kChannels, kSamples)) : 0;
}
int32_t Data(uint64_t context, uint8_t* block)
{
    if (context != kContext)
        return 0;
    wave::InitBlock(block, kChannels, static_cast<uint32_t>(wave::DataBlockSize(kChannels, kSamples)));
    wave::Put<uint32_t>(block + wave::kPrmHeldCount, kSamples);
    wave::Put<int32_t>(block + wave::kPrmHeldFirst, 0);
    wave::Put<int32_t>(block + wave::kPrmHeldLast, kSamples - 1);
    wave::PutText(block + wave::kPrmDevice, wave::kDeviceNameWidth, "FAKEDAQ");
    wave::WaveChannel view(block);
    for (uint32_t c = 0; c < kChannels; ++c) {
        wave::Put<uint32_t>(view.ChannelBlock(c) + wave::kChSize, wave::kChannelBlockSize);
        wave::Put<uint32_t>(view.ChannelBlock(c) + wave::kChNumber, c + 1);
        view.SetChannelName(c, c == 0 ? "Rising" : "Falling");
        wave::PutText(view.ChannelBlock(c) + wave::kChUnit, wave::kUnitWidth, "m/s2");
    }
    uint8_t* samples = block + wave::kBlockFixedSize + wave::kChannelBlockSize * kChannels;
    for (uint32_t j = 0; j < kSamples; ++j) {
        wave::Put<double>(samples + 8 * (j * kChannels), 0.01 * j);
        wave::Put<double>(samples + 8 * (j * kChannels + 1), -0.02 * j);
    }
    return 1;
}
#endif

int32_t ExportHFTs(AIWord* out)
{
#if defined(FAKE_WILD_TABLE)
    *out = static_cast<AIWord>(0x1000);
    return 1;
#endif
    g_table = Core<AITableNewProc>(addin::kCoreTableNew)(31);
    for (int32_t i = 1; i <= 31; ++i)
        Core<AITableSetProcProc>(addin::kCoreTableSetProc)(g_table, i, reinterpret_cast<AIWord>(&Open));
#if defined(FAKE_ACQ_DATA)
    const struct {
        int32_t entry;
        AIWord proc;
    } device[] = {{5, reinterpret_cast<AIWord>(&DeviceCount)}, {6, reinterpret_cast<AIWord>(&DeviceName)},
                  {9, reinterpret_cast<AIWord>(&OpenDevice)},  {21, reinterpret_cast<AIWord>(&DataSize)},
                  {22, reinterpret_cast<AIWord>(&Data)}};
    for (const auto& d : device)
        Core<AITableSetProcProc>(addin::kCoreTableSetProc)(g_table, d.entry, d.proc);
#endif
    *out = reinterpret_cast<AIWord>(g_table);
    return 1;
}

int32_t Import() { return 1; }

int32_t Init(int32_t* kind)
{
    *kind = addin::kKindAcquisition;
#if defined(FAKE_CRASH_INIT)
    std::raise(SIGSEGV);
#endif
#if defined(FAKE_HANG_INIT)
    for (;;)
        ::pause();
#endif
#if defined(FAKE_EXIT_EARLY)
    ::_exit(0);
#endif
#if defined(FAKE_SLOW_TRIAL)
    if (g_mainWindow == 0)
        ::sleep(1);
#endif
#if defined(FAKE_FAIL_INIT)
    return 0;
#else
    return 1;
#endif
}

int32_t Term()
{
    if (g_table)
        Core<AITableFreeProc>(addin::kCoreTableFree)(g_table);
    g_table = nullptr;
    return 1;
}

int32_t Query(int32_t, AIWord* descriptor)
{
    descriptor[1] = reinterpret_cast<AIWord>("FAKE:" FAKE_NAME);
    descriptor[2] = reinterpret_cast<AIWord>(&ExportHFTs);
    descriptor[3] = reinterpret_cast<AIWord>(&Import);
    descriptor[4] = reinterpret_cast<AIWord>(&Init);
    descriptor[5] = reinterpret_cast<AIWord>(&Term);
    return 1;
}

int32_t Handshake(int32_t, AIWord* request)
{
#if defined(FAKE_REFUSE_HANDSHAKE)
    (void)request;
    return 0;
#else
    g_core = reinterpret_cast<AIWord*>(request[1]);
    request[2] = reinterpret_cast<AIWord>(&Query);
    return 1;
#endif
}

} // extern "C"

} // namespace

#if !defined(FAKE_NO_MAIN)
FAKE_EXPORT int32_t AddinMain(int32_t hostVersion, int32_t* addinVersion, AIWord* handshake, AIHostInfo* host)
{
#if defined(FAKE_SLOW_TRIAL)
    g_mainWindow = host ? host->mainWindow : 0;
#else
    (void)host;
#endif
    *addinVersion = hostVersion;
    *handshake = reinterpret_cast<AIWord>(&Handshake);
    return 1;
}
#else
FAKE_EXPORT int32_t SomethingElse() { return 1; }
#endif

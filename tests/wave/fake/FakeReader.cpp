// A reader library that reports the channel and sample counts it is built
// with and gives only channel-by-channel samples (no LoadSamples): the
// converter's size checks and its per-channel path.

#include <cstdint>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT const char* GetExtName() { return "fkw"; }
FAKE_EXPORT const char* GetExtDescription() { return "Fake wave"; }
FAKE_EXPORT int32_t LoadData() { return 1; }
FAKE_EXPORT int32_t LoadChCount(const char*) { return FAKE_CHANNELS; }
FAKE_EXPORT int32_t LoadSampleRate(const char*) { return 1024; }
FAKE_EXPORT int32_t LoadDataCount(const char*) { return FAKE_SAMPLES; }
FAKE_EXPORT double LoadOffSet(const char*) { return -0.25; }
FAKE_EXPORT int32_t LoadChUnit(const char*, int32_t channel, char* buffer)
{
    buffer[0] = channel == 0 ? '\0' : 'V';
    buffer[1] = '\0';
    return 1;
}
FAKE_EXPORT int32_t LoadWaveData(const char*, int32_t channel, int32_t count, double* samples)
{
    for (int32_t j = 0; j < count; ++j)
        samples[j] = channel * 100000.0 + j;
    return 1;
}

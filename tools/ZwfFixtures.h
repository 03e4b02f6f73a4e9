#pragma once

// Writes ".zwf" wave files (src/addins/wave/FORMAT.md) for tests, benchmarks
// and the sample test: one data block of C channels and N samples, a channel
// record, and user information.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zwffix {

struct Options {
    uint32_t channels = 2;
    uint32_t samples = 1000;
    uint32_t rate = 1000;
    int32_t first = 0; // sample index of the first sample (0 = trigger)
    std::string device = "ZEV-ADC16";
    // Sampled in step with a camera of that many frames a second (0: not):
    // channel 0 then holds the camera's frame pulses.
    uint32_t cameraRate = 0;
    std::vector<std::string> names; // default "CH<k+1>"
    std::vector<std::string> units; // default "V"
    uint16_t trigger[8] = {2026, 12, 17, 12, 0, 0, 0, 0};
    // section, key, value
    std::vector<std::pair<std::pair<std::string, std::string>, std::string>> userInfo;
    // Sample j (0-based) of channel c; default a sine per channel.
    std::function<double(uint32_t channel, uint32_t sample)> value;
};

// The whole file as bytes (for small files).
std::string ZwfBytes(const Options& options);
// Streams the file to `path` without holding the samples in memory; false
// when it cannot be written.
bool WriteZwf(const std::string& path, const Options& options);

} // namespace zwffix

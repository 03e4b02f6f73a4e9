#pragma once

// Start and end ticks of live frames, giving the average frame period and
// duration. Tick differences are taken in 32-bit arithmetic, so a wrap of
// the millisecond counter between two ticks still gives the right difference.

#include <cstddef>
#include <cstdint>
#include <vector>

class CLiveTimeMeasurement {
public:
    struct Sample {
        uint32_t Start = 0;
        uint32_t End = 0;
    };

    int32_t Mark = 0;
    std::vector<Sample> Samples;
    uint32_t Base = 0;

    CLiveTimeMeasurement() = default;
    CLiveTimeMeasurement(const CLiveTimeMeasurement&) = default;
    CLiveTimeMeasurement& operator=(const CLiveTimeMeasurement&) = default;
    virtual ~CLiveTimeMeasurement() = default;

    void Reset();
    // The next measurement starts where the last frame ended.
    void Restart();
    int32_t AddSample(uint32_t start);
    // Returns index; 0 and nothing changed for an index that names no sample.
    int32_t SetEnd(uint32_t end, int32_t index);
    uint32_t GetInterval(size_t i) const;
    uint32_t GetDuration(size_t i) const;
    uint32_t AveragePeriod() const;
    uint32_t AverageDuration() const;
};

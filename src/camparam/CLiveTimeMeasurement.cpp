#include "camparam/CLiveTimeMeasurement.h"

void CLiveTimeMeasurement::Reset()
{
    Base = 0;
    Mark = 0;
    Samples.clear();
}

void CLiveTimeMeasurement::Restart()
{
    Base = Samples.empty() ? 0 : Samples.back().End;
    Mark = 0;
    Samples.clear();
}

int32_t CLiveTimeMeasurement::AddSample(uint32_t start)
{
    Samples.push_back({start, 0});
    if (Base == 0)
        Base = start;
    return static_cast<int32_t>(Samples.size()) - 1;
}

int32_t CLiveTimeMeasurement::SetEnd(uint32_t end, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= Samples.size())
        return 0;
    Samples[static_cast<size_t>(index)].End = end;
    return index;
}

uint32_t CLiveTimeMeasurement::GetInterval(size_t i) const
{
    if (i >= Samples.size())
        return 0;
    return Samples[i].End - (i == 0 ? Base : Samples[i - 1].End);
}

uint32_t CLiveTimeMeasurement::GetDuration(size_t i) const
{
    if (i >= Samples.size())
        return 0;
    return Samples[i].End - Samples[i].Start;
}

uint32_t CLiveTimeMeasurement::AveragePeriod() const
{
    if (Samples.empty())
        return 0;
    uint64_t sum = 0;
    for (size_t i = 0; i < Samples.size(); ++i)
        sum += GetInterval(i);
    return static_cast<uint32_t>(sum / Samples.size());
}

uint32_t CLiveTimeMeasurement::AverageDuration() const
{
    if (Samples.empty())
        return 0;
    uint64_t sum = 0;
    for (size_t i = 0; i < Samples.size(); ++i)
        sum += GetDuration(i);
    return static_cast<uint32_t>(sum / Samples.size());
}

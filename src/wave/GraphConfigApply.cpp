#include "wave/GraphConfigApply.h"

#include "wave/WaveDataSet.h"

#include <cstring>

void ApplyGraphConfig(const WaveChannelInfo& config, WaveDataSet& timeSet, WaveDataSet* sampleSet)
{
    timeSet.SetChannelInfo(0, config);
    if (!sampleSet)
        return;
    WaveChannelInfo own = config;
    if (const WaveChannelInfo* before = sampleSet->GetChannelInfo(0))
        std::memcpy(own.frame.title, before->frame.title, sizeof own.frame.title);
    own.frame.intervalV = 0;
    sampleSet->SetChannelInfo(0, own);
}

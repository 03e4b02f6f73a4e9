#pragma once

// Puts a graph configuration into a document's pair of wave data sets: the
// time set takes it as it is; the sample set (the G-S graph) keeps its own
// title, draws no vertical grid and, over stroke data, names its axes after
// its own channels' unit. Each set tells its documents.

#include "wave/WaveChannelInfo.h"

class WaveDataSet;

void ApplyGraphConfig(const WaveChannelInfo& config, WaveDataSet& timeSet, WaveDataSet* sampleSet);

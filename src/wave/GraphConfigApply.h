#pragma once

// Puts a graph configuration into a document's pair of wave data sets: the
// time set takes it as it is; the sample set (the G-S graph) keeps its own
// title and draws no vertical grid. Each set tells its documents.

#include "wave/WaveChannelInfo.h"

class WaveDataSet;

void ApplyGraphConfig(const WaveChannelInfo& config, WaveDataSet& timeSet, WaveDataSet* sampleSet);

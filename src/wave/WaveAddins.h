#pragma once

// The loaded add-ins' tables by kind, as the wave data sets search them:
// converters (kind 110) and readers and writers (kind 109), in add-in order.
// Set once after the add-ins are loaded; they stay valid until unloaded.

#include "wave/AddinAbi.h"

#include <vector>

struct WaveAddinTables {
    std::vector<AIWord*> converters;
    std::vector<AIWord*> readersWriters;
    // Wave data is enabled: without it no converter is asked.
    bool waveEnabled = true;
};

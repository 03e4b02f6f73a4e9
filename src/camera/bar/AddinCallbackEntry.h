#pragma once

// One open acquisition device of a camera add-in, as the multi-camera bar
// keeps it.

#include "wave/AddinWrappers.h"

#include <cstdint>
#include <memory>
#include <string>

struct AddinCallbackEntry {
    std::shared_ptr<addin::AIWAcq> Wrapper;
    int32_t Kind = 0; // 1: an acquisition device
    uint64_t Context = 0;
    std::string DeviceName;
};

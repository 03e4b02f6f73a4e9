#pragma once

// The conversion information text written beside every output: the
// recording's properties, how its blocks and marks map to output numbers,
// the codec, and the conversion settings.

#include "conversion/PlanBuilder.h"

#include <cstdint>
#include <string>

namespace conversion {

struct ConversionInfoInputs {
    std::string propertyText; // the recording's own information
    std::string recModeText;
    std::string outPath;
    int32_t outputRate = 0;
    int32_t codecHandler = 0;
    int32_t quality = 0;
    std::string paramText; // the conversion settings in their file form; may be empty
};

std::string MakeConversionInfo(const ConversionInfoInputs& in, const PlanOutputs& plan);

} // namespace conversion

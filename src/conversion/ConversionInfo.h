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
    // The source's own file information lines, which replace the lines made
    // here from the plan; empty for sources that give none.
    std::string fileInformation;
};

std::string MakeConversionInfo(const ConversionInfoInputs& in, const PlanOutputs& plan);

} // namespace conversion

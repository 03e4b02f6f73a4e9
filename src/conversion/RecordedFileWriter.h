#pragma once

// Output of a new recorded-data file: the converter writes the selected
// range in one call; no frame passes through the program. Burst and linear
// recordings are refused unless the program's setting allows them.

#include "conversion/ConversionRun.h"
#include "conversion/ConverterPort.h"

namespace conversion {

struct RecordedFileRequest {
    std::string outPath;
    // The selected range on the document's numbering.
    BlockFrame start;
    BlockFrame end;
    bool burstWriteAllowed = false; // CONVERSION/BURST_WRITE_TVR
};

// The outcome's result is true when the converter returned normally. A
// refusal, or the converter's failure with its own text, goes to the
// message callback; a full output drive to the bar note with the output
// limit flag.
ConversionOutcome WriteRecordedFile(ConverterPort& converter, const SBILIST& blocks, const RecordedFileRequest& request,
                                    DiskWatch* diskWatch, const ConversionCallbacks& callbacks);

} // namespace conversion

#pragma once

// What a conversion job asks of the document it was made from. Jobs outlive
// their documents (the user may close a recording while the job list stays
// open), so every answer is taken afresh.

#include "recfile/SbiList.h"

#include <cstdint>

namespace conversion {

struct FCParam;

class JobSource {
public:
    virtual ~JobSource() = default;
    // The source is a recorded-data document that is still open.
    virtual bool IsOpenRecording() const = 0;
    // The document's second block list, beside its first: for a burst
    // recording, the outer extent of each block. Empty when the document
    // keeps none or is gone.
    virtual SBILIST SecondBlockList() const = 0;
    // The bytes the job's output will take at the compression ratio; 0 when
    // the document is gone.
    virtual int64_t EstimateOutputBytes(const FCParam& job, int32_t ratio) const = 0;
};

} // namespace conversion

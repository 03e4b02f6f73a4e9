#pragma once

// The executor's jobs over the open documents they were made from: each job
// converts its document's frames from its begin to its end into its output
// type, folder and name, with the job's codec settings, as a batch run does
// (no information file). Recorded-data and deep TIFF outputs go through the
// recording's converter. Made on the UI thread, where the document is
// pinned; written on the executor's worker.

#include "conversion/FormatConvExecutor.h"

#include <cstdint>

namespace conversion {

struct DocJobOptions {
    uint64_t diskMarginBytes = 100ull << 20;
    bool burstWriteTvr = false;
    unsigned workers = 0;        // 0: one per core
};

class DocJobFactory : public FcJobFactory {
public:
    explicit DocJobFactory(DocJobOptions options = {}) : options_(options) {}
    std::unique_ptr<FcJobTask> Prepare(const FCParam& job, FcJobRefusal& refusal, std::string& message) override;

private:
    DocJobOptions options_;
};

} // namespace conversion

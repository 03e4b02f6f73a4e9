// Batch job files come back from the batch folder, where any program may
// have left them: reading any bytes either fails with a reason naming the
// file and leaves the job as it was, or gives a job that writes and reads
// back to the same fields.

#include "FuzzFile.h"

#include "conversion/BatchConv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzing::InputFile input(".ini");
    const std::string& path = input.Hold(data, size);
    conversion::CBatchConvData job;
    job.BaseName = "untouched";
    std::string error;
    if (!job.Read(path, &error)) {
        if (job.BaseName != "untouched" || error.find(path) == std::string::npos)
            std::abort();
        return 0;
    }
    if (job.State != 0 && job.State != 1 && job.State != 2 && job.State != -1)
        std::abort();
    // What was read writes back whole, unless a text cannot be one line.
    if (!job.Write(path))
        return 0;
    conversion::CBatchConvData again;
    if (!again.Read(path) || again.SrcFileName != job.SrcFileName || again.DstFileName != job.DstFileName
        || again.FcvFileName != job.FcvFileName || again.SrcFileType != job.SrcFileType || again.State != job.State)
        std::abort();
    return 0;
}

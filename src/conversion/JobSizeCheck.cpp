#include "conversion/JobSizeCheck.h"

#include "conversion/JobSource.h"

#include <memory>

namespace conversion {

bool CheckJobOutputSizes(const ContFCParams& jobs, int32_t ratio, const CFileSizeChk& check, SizeCheckLists& lists)
{
    std::vector<std::shared_ptr<const SizeCheckDoc>> docs; // alive for the check
    std::vector<FileSizeChkItem> items;
    for (const FCParam& job : jobs.jobs) {
        if (job.enabled == 0 || !job.source)
            continue;
        int32_t width = 0, height = 0, frameBytes = 0;
        std::shared_ptr<const SizeCheckDoc> doc = job.source->SizeDoc(width, height, frameBytes);
        const std::string folder = job.dstFolder + "/";
        FileSizeChkItem item;
        const auto frames = static_cast<uint64_t>(std::max<int64_t>(job.GetFrameCount(), 0));
        if (!item.Set(folder + job.dstName, folder, frames, job.typeParam.type, job.typeParam.GetCompStr(),
                      job.typeParam.avi2 == 0 ? 1 : 0, width, height, doc.get(), frameBytes))
            continue;
        items.push_back(std::move(item));
        docs.push_back(std::move(doc));
    }
    return check.CheckItemsLists(ratio, items, lists.fileSystem, lists.freeSpace, lists.spare, lists.avi) == 0;
}

} // namespace conversion

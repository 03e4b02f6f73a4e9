#include "conversion/CameraJobSizes.h"

#include <algorithm>
#include <cstdio>

namespace conversion {

namespace {

bool ReadFrameSize(const std::string& text, int32_t& width, int32_t& height)
{
    long w = 0, h = 0;
    if (std::sscanf(text.c_str(), "%ldx%ld", &w, &h) != 2)
        return false;
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return true;
}

bool MakeItem(FileSizeChkItem& item, const FCParam& job, const SizeCheckDoc* doc, int32_t width, int32_t height,
              int32_t frameBytes)
{
    const std::string folder = job.dstFolder + "/";
    const auto frames = static_cast<uint64_t>(std::max<int64_t>(job.GetFrameCount(), 0));
    return item.Set(folder + job.dstName, folder, frames, job.typeParam.type, job.typeParam.GetCompStr(),
                    job.typeParam.avi2 == 0 ? 1 : 0, width, height, doc, frameBytes);
}

} // namespace

std::vector<FileSizeChkItem> CameraJobCheckItems(const ContFCParams& jobs, const CameraJobDocs& docs)
{
    std::vector<FileSizeChkItem> items;
    for (const FCParam& job : jobs.jobs) {
        if (job.enabled == 0)
            continue;
        int32_t width = 0, height = 0;
        if (!ReadFrameSize(docs.PlayFrameSizeText(job), width, height))
            continue;
        FileSizeChkItem item;
        if (MakeItem(item, job, docs.SizeDoc(job), width, height, docs.FrameByteCount(job)))
            items.push_back(std::move(item));
    }
    return items;
}

bool CheckCameraJobSizes(const ContFCParams& jobs, const CameraJobDocs& docs, const CFileSizeChk& check,
                         int32_t ratio, SizeCheckLists& lists)
{
    return check.CheckItemsLists(ratio, CameraJobCheckItems(jobs, docs), lists.fileSystem, lists.freeSpace,
                                 lists.spare, lists.avi) == 0;
}

int64_t EstimateCameraJobBytes(const ContFCParams& jobs, const CameraJobDocs& docs, bool settingsMode,
                               const CFileSizeChk& check, int32_t ratio)
{
    int64_t total = 0;
    for (const FCParam& job : jobs.jobs) {
        if (job.enabled == 0)
            continue;
        int32_t width = 0, height = 0;
        docs.ConvFrameSize(job, settingsMode, width, height);
        FileSizeChkItem item;
        if (MakeItem(item, job, docs.SizeDoc(job), width, height, docs.FrameByteCount(job)))
            total += std::max<int64_t>(EstimateItemSize(check, ratio, item), 0);
    }
    return total;
}

} // namespace conversion

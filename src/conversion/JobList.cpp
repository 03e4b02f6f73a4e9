#include "conversion/JobList.h"

namespace conversion {

void ContFCParams::Clear()
{
    jobs.clear();
    typeSet = 0;
    folderSet = 0;
}

bool ContFCParams::GetCommonRange(double& begin, double& end) const
{
    if (rangeSet != 1)
        return false;
    begin = common.beginTime;
    end = common.endTime;
    return true;
}

bool ContFCParams::GetCommonType(FCTypeParam& type) const
{
    if (typeSet == 1)
        type = common.typeParam;
    return typeSet == 1;
}

bool ContFCParams::GetCommonFolder(std::string& folder) const
{
    if (folderSet == 1)
        folder = common.dstFolder;
    return folderSet == 1;
}

bool ContFCParams::GetCommonFolderName(std::string& name) const
{
    if (folderSet == 1)
        name = common.dstFolderName;
    return folderSet == 1;
}

void ContFCParams::ApplyType(const FCTypeParam& type)
{
    common.typeParam = type;
    for (auto& job : jobs) {
        if (job.enabled == 0)
            continue;
        const std::string before = job.GetFileExt();
        job.typeParam = type;
        if (job.GetFileExt() != before)
            job.dstName = job.MakeDstName();
    }
    typeSet = 1;
}

void ContFCParams::ApplyFolder(const std::string& folder)
{
    common.SetDstFolder(folder);
    for (auto& job : jobs) {
        if (job.enabled == 0)
            continue;
        const std::string before = job.dstFolder;
        job.SetDstFolder(folder);
        if (before != folder)
            job.dstName = job.MakeDstName();
    }
    folderSet = 1;
}

void ContFCParams::GetJobsSpan(double& first, double& last, bool timeDisplay) const
{
    bool any = false;
    for (const auto& job : jobs) {
        if (job.enabled == 0)
            continue;
        double a = job.firstTime, b = job.lastTime;
        if (!timeDisplay) {
            if (a != kNoBeginTime)
                a = job.firstFrame;
            if (b != kNoEndTime)
                b = job.lastFrame;
        }
        if (!any || a < first)
            first = a;
        if (!any || b > last)
            last = b;
        any = true;
    }
}

} // namespace conversion

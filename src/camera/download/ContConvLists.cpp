#include "camera/download/ContConvLists.h"

#include "camera/download/SceneParam.h"
#include "platform/win/Format.h"

void ContConvLists::SetContConvList1(const conversion::ContFCParams& jobs)
{
    list1_ = jobs;
    set1_ = true;
}

void ContConvLists::SetContConvList2(const conversion::ContFCParams& jobs)
{
    list2_ = jobs;
    set2_ = true;
}

bool ContConvLists::AssignContConvSource(const std::string& cameraHead, const std::string& headNumber,
                                         const SceneParam& scene)
{
    if (!set1_ || list1_.jobs.empty())
        return false;
    const std::string key = cameraHead + "_" + headNumber + win::FormatString("_%d", scene.m_iSegNo);
    for (conversion::FCParam& job : list1_.jobs) {
        if (job.enabled == 0)
            continue;
        if (job.cameraHead + "_" + job.cameraNumber + win::FormatString("_%d", job.segment) == key) {
            job.SetSrcFile(scene.GetFirstOutputFile());
            return true;
        }
    }
    return false;
}

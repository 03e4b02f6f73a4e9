#include "camera/bar/SceneTimeFit.h"

#include "camera/download/SceneParam.h"
#include "common/RelTime.h"
#include "recfile/SbiList.h"

#include <algorithm>

namespace {

bool IsValidPair(int32_t first, int32_t last)
{
    return (first == 0 && last == -1) || last >= first;
}

int32_t FrameOfTime(int32_t rate, double seconds)
{
    return static_cast<int32_t>(RelTime::RelTimeFromSeconds(rate, seconds).GetFrameCount());
}

} // namespace

bool FitSceneTimes(SceneParam& scene, const SBILIST& recorded, int32_t rate)
{
    const double start = scene.m_dSaveStart;
    const double end = scene.m_dSaveEnd;
    int32_t f = 0;
    int32_t l = -1;
    if (!recorded.IsBurstMode()) {
        recorded.GetFramesInTimeRange(rate, 0, start, end, f, l);
        if (f == 0 && l == -1)
            return true;
    } else {
        int32_t first = 0;
        int32_t last = -1;
        if (!recorded.GetTotalRange(first, last))
            return false;
        f = start != kSceneFromStart ? FrameOfTime(rate, start) : first;
        l = end != kSceneToEnd ? FrameOfTime(rate, end) : last;
        if (IsValidPair(f, l) && IsValidPair(first, last)) {
            const int32_t d = std::max(first, f);
            const int32_t e = std::min(last, l);
            if (e >= d) {
                f = d;
                l = e;
            }
        }
    }
    const SBILIST& own = scene.GetBlockList();
    scene.SetStartTime(own.FrameToTime(rate, 0, f), 0);
    scene.SetEndTime(own.FrameToTime(rate, 0, l), 0);
    return true;
}

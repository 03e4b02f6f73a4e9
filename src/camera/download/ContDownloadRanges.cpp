#include "camera/download/ContDownloadParam.h"

#include <algorithm>

namespace {

template <typename T>
bool IsValidPair(T start, T end)
{
    return start <= end || (start == T(0) && end == T(-1));
}

// The running pair widens to a valid pair, or takes it while it is invalid.
template <typename T>
void Unite(T& lo, T& hi, T start, T end)
{
    if (!IsValidPair(start, end))
        return;
    if (IsValidPair(lo, hi)) {
        lo = std::min(lo, start);
        hi = std::max(hi, end);
    } else {
        lo = start;
        hi = end;
    }
}

bool IsMarker(double value)
{
    return value == kSceneFromStart || value == kSceneToEnd;
}

} // namespace

void ContDownloadParam::SetSaveRangeAll(double start, double end, bool timeMode)
{
    m_dRangeStart = start;
    m_dRangeEnd = end;
    for (SceneParam& scene : m_vecScene) {
        if (scene.m_bCheck)
            scene.ApplySaveRange(timeMode, start, end);
    }
    m_bRangeSet = 1;
}

bool ContDownloadParam::GetSaveRangeAll(double& start, double& end) const
{
    if (m_bRangeSet) {
        start = m_dRangeStart;
        end = m_dRangeEnd;
    }
    return m_bRangeSet != 0;
}

int ContDownloadParam::GetSaveRangeUnion()
{
    if (m_vecScene.empty())
        return 0;
    double lo = m_vecScene.front().m_dSaveStart;
    double hi = m_vecScene.front().m_dSaveEnd;
    for (size_t i = 1; i < m_vecScene.size(); ++i)
        Unite(lo, hi, m_vecScene[i].m_dSaveStart, m_vecScene[i].m_dSaveEnd);
    m_dRangeStart = lo;
    m_dRangeEnd = hi;
    return 1;
}

int ContDownloadParam::GetSaveRangeUnion(double& start, double& end)
{
    if (!GetSaveRangeUnion())
        return 0;
    start = m_dRangeStart;
    end = m_dRangeEnd;
    return 1;
}

int ContDownloadParam::GetRecRangeUnion(double& start, double& end, bool timeMode) const
{
    if (m_vecScene.empty())
        return 0;
    const SceneParam& first = m_vecScene.front();
    if (timeMode) {
        double lo = 0, hi = 0;
        first.GetRecRange(lo, hi);
        for (size_t i = 1; i < m_vecScene.size(); ++i) {
            double top = 0, bottom = 0;
            m_vecScene[i].GetRecRange(top, bottom);
            Unite(lo, hi, top, bottom);
        }
        start = lo;
        end = hi;
        return 1;
    }
    int32_t lo = 0, hi = 0;
    first.GetRecRange(lo, hi);
    for (size_t i = 1; i < m_vecScene.size(); ++i) {
        int32_t recStart = 0, recEnd = 0;
        m_vecScene[i].GetRecRange(recStart, recEnd);
        Unite(lo, hi, recStart, recEnd);
    }
    if (lo == 0 && hi == -1) {
        start = kSceneFromStart;
        end = kSceneToEnd;
    } else {
        start = lo;
        end = hi;
    }
    return 1;
}

int ContDownloadParam::IsRecRangeInSave(int sceneIndex, int pairIndex, std::pair<double, double>& range,
                                        bool timeMode) const
{
    const SceneParam* scene = GetScene(sceneIndex);
    if (!scene || !scene->GetRecTimeRange(pairIndex, range))
        return 0;
    if (timeMode) {
        const double lo = std::max(range.first, scene->m_dSaveStart);
        const double hi = std::min(range.second, scene->m_dSaveEnd);
        if (!IsValidPair(range.first, range.second) || !IsValidPair(scene->m_dSaveStart, scene->m_dSaveEnd) ||
            lo > hi)
            return 0;
        range = {lo, hi};
        return 1;
    }
    int32_t recStart = 0, recEnd = 0, saveStart = 0, saveEnd = 0;
    scene->GetRecRange(recStart, recEnd);
    scene->GetSaveFrameRange(saveStart, saveEnd);
    const bool valid = IsValidPair(recStart, recEnd) && IsValidPair(saveStart, saveEnd);
    return valid && std::min(recEnd, saveEnd) >= std::max(recStart, saveStart) ? 1 : 0;
}

void ContDownloadParam::SetTimeRangeAll(double start, double end, int32_t rate, bool plainConversion,
                                        bool counterShowsFrames)
{
    m_dRangeStart = start;
    m_dRangeEnd = end;
    for (SceneParam& scene : m_vecScene) {
        if (!scene.m_bCheck)
            continue;
        double a = start;
        double b = end;
        // The markers mean the recording's ends in either counter mode.
        if (counterShowsFrames && !IsMarker(start)) {
            a = plainConversion ? FrameToTimePrecise(rate, static_cast<int32_t>(start))
                                : FrameToSceneTime(scene.m_BlockList, rate, scene.m_iRecRate,
                                                   static_cast<int32_t>(start));
        }
        if (counterShowsFrames && !IsMarker(end)) {
            b = plainConversion ? FrameToTimePrecise(rate, static_cast<int32_t>(end))
                                : FrameToSceneTime(scene.m_BlockList, rate, scene.m_iRecRate,
                                                   static_cast<int32_t>(end));
        }
        scene.ApplySaveRange(true, a, b);
    }
    m_bRangeSet = 1;
}

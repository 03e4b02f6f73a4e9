#include "camera/download/DownloadBlockRange.h"

#include "app/DerivedSettings.h"

std::pair<int32_t, int32_t> GetDownloadBlockRange(const SceneParam& scene, const AppSettings& settings, int16_t block)
{
    const SBILIST& list = scene.GetBlockList();
    const int32_t rate = scene.m_iRecRate;
    BlockFrame start(0, list.TimeToFrame(rate, GetDloadRangeBegin(settings)));
    BlockFrame end(0, list.TimeToFrame(rate, GetDloadRangeEnd(settings)));
    if (scene.m_pDoc && settings.sarn.invalidDloadRangeBeg != 0)
        start = scene.m_pDoc->GetFirstFrame();
    if (scene.m_pDoc && settings.sarn.invalidDloadRangeEnd != 0)
        end = scene.m_pDoc->GetLastFrame();
    SbiBlock own;
    list.FindBlock(block, own);
    const bool startHere = start.block == block;
    const bool endHere = end.block == block;
    if (startHere && endHere)
        return {start.frame, end.frame};
    if (startHere)
        return {start.frame, own.GetRangeEnd()};
    if (endHere)
        return {own.GetRangeStart(), end.frame};
    return {0, -1};
}

#include "camera/bar/CSarnBar.h"

#include "app/DerivedSettings.h"
#include "camera/docs/CDevCtlDoc.h"

#include <atomic>

namespace {

// The thread id of the registration's start-up worker while it runs; 0
// otherwise. Set and cleared from different threads.
std::atomic<uint32_t> g_workerBusy{0};

} // namespace

void CSarnBar::SetWorkerBusy(uint32_t threadId) { g_workerBusy.store(threadId); }

// 1 while the registration's start-up worker runs: it stores its
// thread id when it starts and 0 when it ends (any thread).
int32_t CSarnBar::IsWorkerBusy() { return g_workerBusy.load() != 0 ? 1 : 0; }

// doc's scene of its current segment in the running save's list / the
// index of its scene being saved; null and -1 when none.
SceneParam* CSarnBar::FindSceneOfDoc(const CDevCtlDoc* doc)
{
    SceneCamera* camera = sceneCameras_.CameraOf(doc);
    return camera != nullptr ? downloads_.SaveList().FindSceneOfDoc(camera) : nullptr;
}

int32_t CSarnBar::GetSavingIdx(const CDevCtlDoc* doc) const
{
    SceneCamera* camera = sceneCameras_.CameraOf(doc);
    return camera != nullptr ? downloads_.SaveList().GetSavingIdx(camera) : -1;
}

// The pending document when it is still one of the application's test
// documents, else null; the pending pointer is cleared either way.
CBNLightDoc* CSarnBar::TakePendingTestDoc()
{
    CBNLightDoc* pending = wiring_.PendingTestDoc;
    wiring_.PendingTestDoc = nullptr;
    return host_->IsTestDocument(pending) ? pending : nullptr;
}

// The positions a download of the scene takes: the range settings when
// the download range is kept apart and they hold a value, else the
// document's download range.
void CSarnBar::GetDownloadRange(CDevCtlDoc& doc, const SceneParam& scene, BlockFrame& start, BlockFrame& end) const
{
    const AppSettings& settings = host_->Settings();
    const bool keepRange = settings.option.tvrsDownloadRange != 0;
    // A range setting that holds no value counts as switched off: its
    // marker is no time of the recording.
    const double begin = GetDloadRangeBegin(settings);
    const double finish = GetDloadRangeEnd(settings);
    const SBILIST& blocks = scene.GetBlockList();

    if (!keepRange || settings.sarn.invalidDloadRangeBeg != 0 || begin == kDloadRangeNoBegin)
        start = doc.TimeToBlockFrame(scene.m_iRecRate);
    else
        start = {0, blocks.TimeToFrame(scene.m_iRecRate, begin)};

    if (!keepRange || settings.sarn.invalidDloadRangeEnd != 0 || finish == kDloadRangeNoEnd)
        end = doc.TimeToBlockFrameEnd(scene.m_iRecRate);
    else
        end = {static_cast<int16_t>(blocks.GetBlockCount() - 1), blocks.TimeToFrame(scene.m_iRecRate, finish)};
}

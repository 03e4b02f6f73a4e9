#include "camera/bar/CSarnBar.h"

#include "camera/bar/SceneTimeFit.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"

namespace {

// "Please remove the check on Keep the download frame range ..."
constexpr uint32_t kDownloadRangeKeptText = 896;

} // namespace

int32_t CSarnBar::FindSceneIndex(const SceneCamera* doc, int32_t segment) const
{
    return downloads_.FindSceneIndex(doc, segment);
}

SceneParam* CSarnBar::FindKtScene(int32_t node, int32_t segment)
{
    return downloads_.FindLastScene(node, segment, [](SceneCamera& c) { return c.IsKtModel(); });
}

SceneParam* CSarnBar::FindBzScene(int32_t node, int32_t segment)
{
    return downloads_.FindLastScene(node, segment, [](SceneCamera& c) { return c.IsBzModel(); });
}

SceneParam* CSarnBar::FindPzScene(int32_t node, int32_t segment)
{
    return downloads_.FindLastScene(node, segment, [](SceneCamera& c) { return c.IsPzModel(); });
}

SceneParam* CSarnBar::FindDAzeScene(int32_t node, int32_t segment)
{
    return downloads_.FindLastScene(node, segment, [](SceneCamera& c) { return c.IsLModel(); });
}

SceneParam* CSarnBar::FindJCamScene(int32_t node, int32_t segment)
{
    return downloads_.FindLastScene(node, segment, [](SceneCamera& c) { return c.IsJcamModel(); });
}

SceneCamera* CSarnBar::FindBzSceneDoc(int32_t node, int32_t segment)
{
    SceneParam* scene = FindBzScene(node, segment);
    return scene != nullptr ? scene->m_pDoc : nullptr;
}

SceneCamera* CSarnBar::FindPzSceneDoc(int32_t node, int32_t segment)
{
    SceneParam* scene = FindPzScene(node, segment);
    return scene != nullptr ? scene->m_pDoc : nullptr;
}

// Clears the check of the document's first scene; 0 when it has none.
int32_t CSarnBar::UncheckFirstSceneOfDoc(const SceneCamera* doc)
{
    return downloads_.UncheckFirstSceneOf(doc);
}

// 0 (after telling the user) when the kept download range cannot serve
// the recording; 1 otherwise.
int32_t CSarnBar::CheckDownloadRangeOption(CDevCtlDoc& doc, const SceneParam& scene, bool byTrigger)
{
    if (host_->Settings().option.tvrsDownloadRange == 0)
        return 1;
    bool refused = false;
    if (byTrigger) {
        const std::string trigger = doc.GetRecTrigger();
        refused = trigger == "BURST" || trigger == "LINEAR";
    } else {
        refused = scene.GetBlockList().IsBurstMode();
    }
    if (!refused)
        return 1;
    ui::MessageBox(kDownloadRangeKeptText, ui::MB_OK);
    return 0;
}

void CSarnBar::FitSceneTimesToRecording(ContDownloadParam& list) const
{
    for (SceneParam& scene : list.m_vecScene) {
        CDevCtlDoc* doc = sceneCameras_.DocOf(scene.m_pDoc);
        if (doc == nullptr)
            continue;
        const auto rate = static_cast<int32_t>(win::ParseLeadingInt(doc->GetRecFrameRateStr()));
        FitSceneTimes(scene, doc->GetBlockList(), rate);
    }
}

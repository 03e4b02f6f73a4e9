// The bar's questions of all cameras that need more than the document
// lists: a scene being saved, the SDK-v6 list commands of the LINEAR
// cameras, the active document's wave data, the V3 control's property 171
// and the end of a recording sequence.

#include "camera/bar/CSarnBar.h"
#include "camera/bar/SceneSbKorPending.h"

#include "camera/docs/CDevCtlDoc.h"

#include <algorithm>
#include <cctype>

using namespace camerabar;

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The connected cameras of the list in the status that record "LINEAR".
std::vector<int16_t> LinearNodes(const CameraDocList& list, bool (CDevCtlDoc::*inStatus)() const)
{
    std::vector<int16_t> nodes;
    for (CDevCtlDoc* doc : list) {
        if (doc->IsConnected() && (doc->*inStatus)() && EqualsIgnoringCase(doc->GetRecTrigger(), "LINEAR"))
            nodes.push_back(static_cast<int16_t>(doc->GetNodeNumber()));
    }
    return nodes;
}

} // namespace

// 1 when a scene of doc's segment is being saved, or the doc is a
// V3-series camera saving or in its download menu.
int32_t CSarnBar::IsSceneBusy(CDevCtlDoc* doc, int32_t segment) const
{
    SceneCamera* camera = sceneCameras_.CameraOf(doc);
    if (camera == nullptr)
        return 0;
    for (int i = 0; i < downloads_.SaveList().GetSceneCount(); ++i) {
        const SceneParam* scene = downloads_.SaveList().GetScene(i);
        if (scene->m_pDoc != camera || scene->m_iSegNo != segment)
            continue;
        if ((camera->IsKtModel() && doc->IsSaveOrMenu()) || scene->m_iDlState == kDlSaving)
            return 1;
    }
    return 0;
}

// 1 when a scene of doc's segment still waits for its save to the
// storage unit (the segment status text shows it saving).
int32_t CSarnBar::IsSceneSbKorPending(CDevCtlDoc* doc, int32_t segment) const
{
    return doc == nullptr ? 0
                          : ::IsSceneSbKorPending(downloads_.SaveList(), sceneCameras_.CameraOf(doc), *doc, segment);
}

// Closes the recording sequence once every camera has ended it; true
// when it did.
bool CSarnBar::ResetStateCodesWhenAllDone() const
{
    CameraDocList list;
    docLists_.GetCameraDocList(list);
    return CloseRecordingSequence(list);
}

// The connected cameras in REC (PAUSE) recording "LINEAR" (any case) get
// SDK-v6 list command 11 (3) once the v6 family has a registered camera;
// the command's answer, 0 when none was sent.
int32_t CSarnBar::RunLinearRecNodes()
{
    CameraDocList list;
    docLists_.GetAllCameraDocs(list);
    const std::vector<int16_t> nodes = LinearNodes(list, &CDevCtlDoc::IsRec);
    if (nodes.empty() || V6NodeMap.empty() || !V6Control)
        return 0;
    return V6Control->RunListCommand11(nodes);
}

int32_t CSarnBar::RunLinearPauseNodes()
{
    CameraDocList list;
    docLists_.GetAllCameraDocs(list);
    const std::vector<int16_t> nodes = LinearNodes(list, &CDevCtlDoc::IsPause);
    if (nodes.empty() || V6NodeMap.empty() || !V6Control)
        return 0;
    return V6Control->RunListCommand3(nodes);
}

WaveDataPtr CSarnBar::GetActiveWaveDataSet() const
{
    const CBNLightDoc* active = host_->ActiveDocument();
    if (active == nullptr)
        return nullptr;
    if (const auto* camera = dynamic_cast<const CDevCtlDoc*>(active); camera != nullptr && !camera->IsConnected())
        return nullptr;
    return active->GetCurWaveDataSet();
}

void CSarnBar::SetV3Property171(bool value) { V3Control.SetProperty171(value ? 1 : 0); }

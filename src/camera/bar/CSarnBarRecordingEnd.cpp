// A recording of the cameras ended: the one-shot sequence goes on, or the
// download of the new recordings of all cameras is prepared.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/SceneNaming.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

using namespace camerabar;

namespace {

// The automatic sequence's all-save step.
constexpr uintptr_t kSequenceAllSave = 5;
// The status the acquisition add-ins are told when a recording ended.
constexpr int kAddinRecordingEnded = 20;

} // namespace

// 0x800E: the cameras' after-recording updates, the busy cursor cleared,
// then the one-shot sequence's all-save step, or the download of the new
// recordings prepared (automatic download armed, compatible recording
// modes).
void CSarnBar::OnRecordingEnded(uintptr_t /*wParam*/, intptr_t /*lParam*/)
{
    if (NotifyAddinsStatus(kAddinRecordingEnded)) {
        CameraDocList docs;
        docLists_.GetAllCameraDocs(docs);
        NotifyAddinsOfRecording(docs);
    }
    UpdateDocsAfterRecording(1);
    RefreshDualPartnerSegments();
    AskFrameCounterForDualRecording();
    if (CameraMainFramePort* mainFrame = MainFrame()) {
        while (mainFrame->EndBusyCursor() > 0) {
        }
    }
    const bool armed = host_->Settings().sarn.autoDload != 0;
    const bool automatic = armed && docLists_.AreRecModesCompatible();
    if (host_->WantsRecordingEndMessage() && !automatic && !host_->IsOneShotRunning() && OneShotControl == 0)
        ui::MessageBox(win::LoadStringText(camera::IDS_RECORDING_COMPLETED_DOWNLOAD), ui::MB_OK);
    if (OneShotControl != 0) {
        if (window_ != nullptr)
            window_->PostMessage(kMsgSequenceStep, kSequenceAllSave, 0);
    } else if (automatic && !host_->AnyCameraParam1083On()) {
        // Not while a camera shows its recordings on its own (auto view).
        PrepareMultiSave();
    }
}

int32_t CSarnBar::CanStartAutoDownload()
{
    if (downloads_.SaveList().IsSaving() == 0)
        return 1;
    const std::string text = win::LoadStringText(camera::IDS_AUTO_DOWNLOAD_RUNNING);
    for (const SceneParam& scene : downloads_.Scenes()) {
        if (CDevCtlDoc* doc = sceneCameras_.DocOf(scene.m_pDoc))
            doc->LogCameraMessage(text);
    }
    return 0;
}

// Fills the download list from the bar's scene list with the cameras'
// new recordings; one scene downloads at once (its range cut to the
// recorded blocks), several wait for the download dialog. The armed
// flag; 0 when nothing was prepared.
int32_t CSarnBar::PrepareMultiSave()
{
    if (!CanStartAutoSave())
        return 0;
    const AppSettings& settings = host_->Settings();
    if (settings.sarn.autoDload == 0)
        return 0;
    downloads_.SetMirrored(true);
    downloads_.SaveList().Clear();
    UpdateSceneOutputNames();
    downloads_.SaveList().CopyScenesWithDocument(downloads_.Scenes());
    if (downloads_.SaveList().GetSceneCount() == 0)
        return 0;

    downloads_.SaveBaseName() = MakeOutputPath(downloads_.SaveList().GetFirstCheckedOutputPath(),
                                               downloads_.SaveBaseName(), downloads_.SaveExtension());
    downloads_.SaveList().SetNamePrefixAll(downloads_.SaveBaseName());
    for (SceneParam& scene : downloads_.SaveList().m_vecScene) {
        CDevCtlDoc* doc = sceneCameras_.DocOf(scene.m_pDoc);
        if (doc == nullptr)
            continue;
        scene.m_iSegNo = doc->GetCurrentSegment();
        scene.m_iRecRate = doc->GetRecordRate();
        scene.m_strFrameSize = doc->GetPlayFrameSizeStr();
        scene.m_nFrameBytes = static_cast<uint32_t>(doc->Saving().frameBytes);
        scene.m_BlockList = doc->GetBlockList();
        SetSceneRanges(scene.m_BlockList, scene.m_iRecRate, scene, 0);
        scene.m_bRangeSet = true;
    }
    NumberSceneCameras(downloads_.SaveList().m_vecScene);
    FitSceneTimesToRecording(downloads_.SaveList());

    if (downloads_.SaveList().GetSceneCount() > 1 || settings.program.dlDispType == 1) {
        downloads_.SetSingleDownload(0);
        return 1;
    }
    downloads_.SetSingleDownload(1);
    SceneParam& scene = *downloads_.SaveList().GetScene(0);
    CDevCtlDoc* doc = sceneCameras_.DocOf(scene.m_pDoc);
    if (doc == nullptr)
        return 0;
    BlockFrame start = doc->GetStartFrame();
    BlockFrame end = doc->GetEndFrame();
    if (!scene.m_BlockList.ClampRangeToBlocks(start, end, start, end, settings.option.tvrsDownloadRange != 0)) {
        ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_SAVE_DOWNLOAD_FAILED).c_str(),
                                         doc->GetTitle().c_str()),
                       ui::MB_OK | ui::MB_ICONERROR);
        return 0;
    }
    const int32_t rate = scene.m_iRecRate;
    scene.SetStartTime(rate > 0 ? static_cast<double>(start.frame) / rate : 0.0, 0);
    scene.SetEndTime(rate > 0 ? static_cast<double>(end.frame) / rate : 0.0, 0);
    scene.m_iSaveStartFrame = start.frame;
    scene.m_iSaveEndFrame = end.frame;
    SetDownloadDoc(doc);
    ContSaveStart();
    return 1;
}

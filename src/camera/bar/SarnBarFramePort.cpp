#include "camera/bar/SarnBarFramePort.h"

#include "camera/bar/CSarnBar.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/download/SceneParam.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

void SarnBarFramePort::PostMultiDloadMsg(CDevCtlDoc* doc, int kind, uintptr_t wParam, intptr_t lParam)
{
    bar_.SaveQueue().PostMultiDloadMsg(doc, kind, wParam, static_cast<uint64_t>(lParam));
}

void SarnBarFramePort::CancelDownload() { bar_.CancelDownload(); }

void SarnBarFramePort::OnDownloadCancelRequested() { bar_.OnDownloadCancelRequested(); }

bool SarnBarFramePort::IsOneShotControl() const { return bar_.IsOneShotControl() != 0; }

bool SarnBarFramePort::IsSingleDownload() const { return bar_.IsSingleDownload() != 0; }

bool SarnBarFramePort::IsContSaving() const { return bar_.IsContSaving() != 0; }

void SarnBarFramePort::NoteConversionStatus(const std::string& text, uint32_t stringId)
{
    bar_.NoteConversionStatus(text, stringId);
}

bool SarnBarFramePort::IsGroupDloadEnd(CDevCtlDoc& doc) const { return bar_.SaveQueue().IsGroupDloadEnd(&doc) != 0; }

bool SarnBarFramePort::IsAllDloadEnd(CDevCtlDoc& doc) const { return bar_.SaveQueue().IsAllDloadEnd(&doc) != 0; }

void SarnBarFramePort::UnDloadGroupStart() { bar_.SaveQueue().UnDloadGroupStart(); }

// The end of one camera's download as its frame reports it: the scene of
// the running save that doc's camera is at takes the state (2 saved, 3
// failed), and a failure's text joins the messages shown once all
// downloads ended.
void SarnBarFramePort::NoteDownloadResult(CDevCtlDoc& doc, int32_t state, const std::string& message)
{
    if (SceneParam* scene = bar_.Downloads().FindDownloadingScene(bar_.SceneCameras().CameraOf(&doc)))
        scene->SetDlState(state);
    else
        win::OutputDebugString(win::FormatString("SarnBarFramePort::NoteDownloadResult: no scene of %s for state %d\n",
                                                 doc.GetNickname().c_str(), state));
    if (!message.empty())
        bar_.AddCameraMessage(doc, message);
}

void SarnBarFramePort::ApplySettingToDoc(CDevCtlDoc& doc, int32_t kind) { bar_.ApplySettingToDoc(doc, kind); }

bool SarnBarFramePort::AreAllConnectedDocsAdvanced() const { return bar_.DocLists().AreAllConnectedDocsAdvanced(); }

void SarnBarFramePort::RunCommand6OnAllCameras() { bar_.RunCommand6OnAllCameras(); }

void SarnBarFramePort::ResumeTimer114() { bar_.ResumeTimer114(); }

bool SarnBarFramePort::AreAllCamerasInStatus(const std::string& status) const
{
    // Kind 0 asks every camera.
    return bar_.DocLists().AreAllCamerasInStatus(status, 0);
}

bool SarnBarFramePort::IsAnyCameraInStatus(const std::string& status) const
{
    return bar_.DocLists().IsAnyCameraInStatus(status);
}

bool SarnBarFramePort::IsAnyCameraNotInRecMode(const std::string& mode) const
{
    return bar_.DocLists().IsAnyCameraNotInRecMode(mode);
}

bool SarnBarFramePort::IsAnyCameraConnected() const { return bar_.IsAnyCameraConnected() != 0; }

void SarnBarFramePort::TriggerOutAllCameras() { bar_.TriggerOutAllCameras(); }

bool SarnBarFramePort::IsSequenceStepRunning() const { return bar_.IsSequenceStepRunning() != 0; }

std::vector<CDevCtlDoc*> SarnBarFramePort::GetAllCameraDocs() const
{
    CSarnBar::CameraDocList list;
    bar_.DocLists().GetAllCameraDocs(list);
    return list;
}

void SarnBarFramePort::UpdateDocStateIcons() { bar_.UpdateDocStateIcons(); }

int SarnBarFramePort::RunCommand1OnAllCameras() { return bar_.RunCommand1OnAllCameras() ? 1 : 0; }

int SarnBarFramePort::RunCommand2OnAllCameras() { return bar_.RunCommand2OnAllCameras(); }

int32_t SarnBarFramePort::SetNodeSyncMode(int32_t mode, int16_t node) { return bar_.SetParam1026Kind13(mode, node); }

std::vector<CDevCtlDoc*> SarnBarFramePort::CollectDocListGroup(int32_t group) const
{
    CSarnBar::CameraDocList list;
    bar_.DocLists().CollectDocListGroup(group, list);
    return list;
}

std::vector<CDevCtlDoc*> SarnBarFramePort::GetCameraDocList() const
{
    CSarnBar::CameraDocList list;
    bar_.DocLists().GetCameraDocList(list);
    return list;
}

void SarnBarFramePort::OnCameraStatusChanged(CDevCtlDoc& doc) { bar_.OnCameraStatusChanged(doc); }

// The scene doc's camera was saving is done with: unchecked, and "Saved"
// unless a failure was noted for it already.
void SarnBarFramePort::ClearSceneCheck(CDevCtlDoc& doc)
{
    BarDownloads& downloads = bar_.Downloads();
    bar_.ContSave().ClearSceneCheck(downloads.SaveList(), doc, downloads.IsCancelled());
}

void SarnBarFramePort::AllDloadEnd(CDevCtlDoc& doc) { bar_.AllDloadEnd(&doc); }

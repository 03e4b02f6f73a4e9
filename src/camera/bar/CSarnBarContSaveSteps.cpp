// Steps of the continuous save around each camera's transfer: the check
// that what a camera saved is whole.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/SavedRecordingCheck.h"
#include "camera/docs/CDevCtlDoc.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"
#include "strings/StringIds.h"

#include <filesystem>
#include <system_error>

namespace {

// The output type of one recorded-data file, which the camera writes.
constexpr int32_t kRecordedDataOutput = 5;

} // namespace

int32_t CSarnBar::SavedStateOf(const SceneParam& scene, CDevCtlDoc& doc)
{
    // The other outputs are written by the program as the frames arrive.
    if (scene.m_ConvType.type != kRecordedDataOutput)
        return kDlSaved;
    const std::string& path = scene.GetOutputBase();
    if (SavedRecordingOpens(path, doc.GetTransferFrameCount(0)))
        return kDlSaved;
    std::error_code error;
    // A save the user stopped leaves no file, as it should.
    if (DownloadCancel != 0 && !std::filesystem::exists(path, error))
        return kDlSaveCancel;
    AddCameraMessage(doc, path + " " + win::LoadStringText(IDS_COULD_NOT_OPEN_FILE));
    return kDlFailed;
}

void CSarnBar::PrepareSceneDownload(CDevCtlDoc& doc, const SceneParam& scene)
{
    if (OneShotControl == 0)
        host_->UpdateConvJobsForScene(doc, scene);
}

void CSarnBar::RefreshAfterDownload(CDevCtlDoc& doc)
{
    CameraDocList cameras;
    docLists_.GetAllCameraDocs(cameras);
    for (CDevCtlDoc* camera : cameras)
        camera->OnDownloadEnded();
    const AppSettings& settings = host_->Settings();
    auto* active = dynamic_cast<CDevCtlDoc*>(host_->ActiveFrameDocument());
    if (settings.sarn.liveEnable != 0 && active != nullptr && active->UsesSegments() != 0)
        active->RefreshActive(1);
    if (OneShotControl != 0)
        return;
    if (settings.option.dloadSelectfile != 0)
        RefreshDocFrame(doc);
    else
        RefreshActiveCameraFrame();
    AskFrameCounterForDualRecording();
    AskFrameCounterForEstRecording();
}

void CSarnBar::LogDownloadTimes()
{
    const uint32_t now = win::timeGetTime();
    host_->LogTime("@TGetTime", "DLEnd", now);
    host_->LogTime("@TGetTime", "DLTotal", now - host_->DownloadStartTime());
}

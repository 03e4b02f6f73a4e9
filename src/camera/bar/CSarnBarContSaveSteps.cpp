// Steps of the continuous save around each camera's transfer: the check
// that what a camera saved is whole (ContinuousSave), the conversion jobs
// and the refreshes after the last camera.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"

int32_t CSarnBar::SavedStateOf(const SceneParam& scene, CDevCtlDoc& doc)
{
    return ContSave().SavedStateOf(scene, doc, downloads_.IsCancelled());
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

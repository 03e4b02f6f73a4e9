// The recording preset of the automatic sequence (OneShotSequence keeps
// the cameras' own settings) is removed at the end of the sequence once the
// cameras are in VIEW or READY, and when the cameras are disconnected.

#include "camera/bar/CSarnBar.h"

int32_t CSarnBar::SetCustomRecording(int32_t on)
{
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    sequence_.SetCustomRecording(on != 0, docs);
    return 0;
}

// The end of an automatic sequence; a disconnect puts the cameras' own
// settings back as well.
void CSarnBar::RestoreAfterSequence()
{
    OneShotControl = 0;
    if (sequence_.IsCustomRecording() &&
        (docLists_.AreAllCamerasInStatus("VIEW", -1) || docLists_.AreAllCamerasInStatus("READY", -1)))
        SetCustomRecording(0);
    host_->SetOneShotRunning(false);
    host_->RefreshActiveCameraFrame();
}

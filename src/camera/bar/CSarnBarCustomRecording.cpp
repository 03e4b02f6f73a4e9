// The recording preset of the automatic sequence: every connected camera
// records NORMAL with one block, a custom trigger at the last frame and
// automatic view off. Each camera's own settings are kept first and put
// back once, when the preset is removed: at the end of the sequence (once
// the cameras are in VIEW or READY), when the sequence is aborted, and when
// the cameras are disconnected.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"

int32_t CSarnBar::SetCustomRecording(int32_t on)
{
    CustomRecording = on != 0;
    CameraDocList docs;
    docLists_.GetAllCameraDocs(docs);
    if (on != 0) {
        for (CDevCtlDoc* doc : docs) {
            // A second application keeps the settings of before the first.
            if (!doc->IsConnected() || CustomBackups.count(doc) != 0)
                continue;
            CustomBackups[doc] = {doc->GetDisplayName(), doc->GetRecTrigger(), doc->GetParam2006Value(),
                                  doc->GetParam1083Text(), doc->GetRecModeText(), doc->GetRecBlockCount()};
        }
    }
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        if (on != 0) {
            doc->SetRecParam2006(doc->GetParam2512Value() - 1);
            doc->ApplyRecMode("1", "NORMAL");
            doc->SetRecTrigger("CUSTOM");
            doc->SetParam1083("OFF");
            continue;
        }
        const auto found = CustomBackups.find(doc);
        if (found == CustomBackups.end() || found->second.Trigger.empty())
            continue;
        const CustomRecordingBackup& saved = found->second;
        doc->ApplyRecMode(saved.BlockCount, saved.Mode);
        doc->SetRecParam2006(saved.Param2006);
        doc->SetRecTrigger(saved.Trigger);
        doc->SetParam1083(saved.Param1083);
    }
    // Put back once: a second removal restores nothing.
    if (on == 0)
        CustomBackups.clear();
    return 0;
}

void CSarnBar::RestoreAfterSequence()
{
    OneShotControl = 0;
    if (CustomRecording && (docLists_.AreAllCamerasInStatus("VIEW", -1) || docLists_.AreAllCamerasInStatus("READY", -1)))
        SetCustomRecording(0);
    host_->SetOneShotRunning(false);
    host_->RefreshActiveCameraFrame();
}

void CSarnBar::AbortSequence()
{
    if (CustomRecording)
        SetCustomRecording(0);
}

// The PZ frame once the camera's identity is known and after the camera's
// attention inquiry, and what the main window's camera controls ask of it.

#include "camera/docs/ui/CPZ1ChildFrame.h"

#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/CameraBarPort.h"
#include "camera/docs/CameraDocHost.h"

void CPZ1ChildFrame::InitCameraSettings()
{
    CPZ1Doc* doc = GetPz1Document();
    if (doc)
        doc->RefreshMaxFrameRate();
    CBZ8ChildFrame::InitCameraSettings();
    if (doc) {
        doc->RefreshModelTable();
        doc->RefreshFirstModelCode();
    }
}

void CPZ1ChildFrame::RefreshAfterAttention()
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc)
        return;
    // What the camera's settings rest on first (shutter, capability,
    // trigger code, recording, orientation), then what the frame and the
    // document keep of its segments.
    doc->RefreshShutterInfo();
    doc->ReadCapabilityFlag();
    doc->ApplyRecordModeText();
    doc->RefreshRecordedInfo();
    doc->ApplyImageOrientation();
    RebuildMenus();
    ApplySegmentCount(*doc);
    SetNoPlayDataFlag(doc->IsPlayDataUnavailable() ? 1 : 0);
    doc->SetSavedSegmentState(NoPlayDataFlag(), doc->GetCurrentSegment());
    doc->ResetSegInfo(0);
    doc->UpdateCurSegInfo();
    doc->SetInitialized(true);
    doc->RefreshBlockFlags();
    // The main window redraws it only while it is shown.
    doc->Host().RefreshDocFrame(*doc);
}

bool CPZ1ChildFrame::IsControlHeld(CPZ1Doc& doc)
{
    return doc.Host().IsSegmentLocked() || Bar().IsOneShotControl();
}

bool CPZ1ChildFrame::CanCalcBlackBalance()
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc || IsControlHeld(*doc))
        return false;
    if (doc->IsReadyIdle())
        return !doc->IsParam1673Present() || !doc->IsPlayDataUnavailable();
    return doc->IsView();
}

bool CPZ1ChildFrame::CanSetSensorGain()
{
    CPZ1Doc* doc = GetPz1Document();
    return doc && !IsControlHeld(*doc) && doc->GetCapabilityFlag() != 0 && doc->IsView();
}

bool CPZ1ChildFrame::IsDocConnected()
{
    CPZ1Doc* doc = GetPz1Document();
    return doc && doc->IsConnected();
}

bool CPZ1ChildFrame::CanSetEstBlackBalance()
{
    CPZ1Doc* doc = GetPz1Document();
    if (!doc || !doc->IsConnected() || IsControlHeld(*doc))
        return false;
    return (doc->IsReadyIdle() && !doc->IsPlayDataUnavailable()) || doc->IsView();
}

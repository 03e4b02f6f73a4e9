// The camera menu's Download and USB Save name their camera to the bar, a
// split display's change redraws the views of the camera's chips, the
// segment commands hide the camera's segments, and a PZ camera's SB-Kor
// Save starts the bar's.

#include "camera/bar/SarnBarFramePort.h"

#include "camera/bar/CSarnBar.h"

void SarnBarFramePort::SetSingleDownloadDoc(CDevCtlDoc* doc) { bar_.SetSingleDownloadDoc(doc); }

void SarnBarFramePort::SaveToStorage(CDevCtlDoc& doc) { bar_.StartSbKorSave(&doc); }

void SarnBarFramePort::UpdateViewsOfCamera(const std::string& type, const std::string& head)
{
    bar_.UpdateViewsOfCamera(type, head);
}

void SarnBarFramePort::HideDocSegments(CDevCtlDoc& doc) { CameraDocLists::HideDocSegments(&doc); }

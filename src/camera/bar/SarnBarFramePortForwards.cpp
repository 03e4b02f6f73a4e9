// The frames' queries over the bar's cameras, their checks before VIEW and
// the messages and cell refreshes they hand to the bar.

#include "camera/bar/SarnBarFramePort.h"

#include "camera/bar/CSarnBar.h"
#include "camera/docs/CDevCtlDoc.h"

#include <algorithm>

bool SarnBarFramePort::IsAnyCameraInRecMode(const std::string& mode, const std::string& status) const
{
    if (status.empty())
        return bar_.DocLists().IsAnyCameraInRecMode(mode);
    CSarnBar::CameraDocList docs;
    bar_.DocLists().GetAllCameraDocs(docs);
    return std::any_of(docs.begin(), docs.end(), [&](CDevCtlDoc* doc) {
        return doc->IsConnected() && doc->GetStatusText() == status && doc->GetRecTrigger() == mode;
    });
}

bool SarnBarFramePort::AreAllCamerasReadyIdle() const
{
    // Over the bar's second list; an empty one passes.
    CSarnBar::CameraDocList docs;
    bar_.DocLists().GetCameraDocList(docs);
    return std::all_of(docs.begin(), docs.end(), [](CDevCtlDoc* doc) { return doc->IsReadyIdle(); });
}

bool SarnBarFramePort::CheckCamerasBeforeView() { return bar_.CheckCamerasLinkedBeforeView(); }

bool SarnBarFramePort::CheckBeforeRecordCommand() { return bar_.CheckBeforeCommand2Fwd(); }

void SarnBarFramePort::StartOneShotControl() { bar_.StartOneShotControl(); }

bool SarnBarFramePort::AnyDocRejects(int32_t code) const { return bar_.DocLists().AnyDocRejects(code); }

void SarnBarFramePort::ShowAllCameraSegments(CDevCtlDoc* sender) { bar_.RunSegmentScanAll(sender); }

void SarnBarFramePort::HideAllCameraSegments() { bar_.DocLists().HideAllDocSegments(); }

int32_t SarnBarFramePort::GetDocStateImageIndex(int32_t current, CDevCtlDoc& doc) const
{
    return bar_.GetDocStateImageIndex(current, doc);
}

void SarnBarFramePort::PostBarMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (const auto& window = bar_.Window())
        window->PostMessage(msg, wParam, lParam);
}

void SarnBarFramePort::AskFrameCounterForDualRecording() { bar_.AskFrameCounterForDualRecording(); }
void SarnBarFramePort::AskFrameCounterForEstRecording() { bar_.AskFrameCounterForEstRecording(); }

void SarnBarFramePort::RefreshCameraCell(CDevCtlDoc& doc, bool withImage)
{
    if (withImage)
        bar_.UpdateCameraCellImage(doc.GetDevType(), doc.GetCameraHead());
}

void SarnBarFramePort::RefreshMainFrame(int mode) { bar_.RefreshMainFrame(mode != 0); }

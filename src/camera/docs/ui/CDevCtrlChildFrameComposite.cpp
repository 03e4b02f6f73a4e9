// The camera frame's composite-picture commands (the still picture the
// camera's live image is combined with, on or off, its file and whether it
// is fitted to the live image's height or width), and its queue of camera
// messages.

#include "camera/docs/ui/CDevCtrlChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "controls/FileDialogRules.h"
#include "controls/ui/FileDlg2.h"
#include "docview/CameraMenuCommandIds.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace {

// The picture kinds the camera table's picture decoder reads.
constexpr const char* kPictureFilter = "Image Files (*.bmp;*.jpg;*.tif)|*.bmp;*.jpg;*.tif||";
constexpr uint32_t kPictureDialogFlags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;

} // namespace

void CDevCtrlChildFrame::MapCompositeCommands()
{
    ui::CommandTarget& t = cameraCommands_;
    t.MapCommand(kCmdCompositeDisplay, [this] { OnCompositeDisplay(); });
    t.MapCommand(kCmdCompositeFile, [this] { OnSelectCompositeFile(); });
    t.MapCommandRange(kCmdFitHeight, kCmdFitWidth, [this](uint32_t id) { OnCompositeFitDirection(id); });
}

void CDevCtrlChildFrame::OnCompositeDisplay()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    doc->SetCompositeOn(!doc->IsCompositeOn());
    doc->Views().UpdateAllViews();
}

void CDevCtrlChildFrame::OnSelectCompositeFile()
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    CFileDlg2 dialog(true, "bmp", "", kPictureDialogFlags, kPictureFilter, this);
    StartInFolder(dialog, GetPathFolder(doc->TableEntry().ImagePath));
    if (dialog.DoModal() != ui::IDOK || dialog.GetPaths().empty())
        return;
    const std::string path = dialog.GetPaths().front();
    if (!doc->TableEntry().LoadImage(path)) {
        ui::MessageBox(IDS_COULD_NOT_OPEN_FILE, ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    doc->SetCompositeFile(path);
    doc->Views().UpdateAllViews();
}

void CDevCtrlChildFrame::OnCompositeFitDirection(uint32_t id)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || (id != kCmdFitHeight && id != kCmdFitWidth))
        return;
    doc->SetCompositeFitHeight(id == kCmdFitHeight);
    doc->Views().UpdateAllViews();
}

// ---- camera messages ----

std::optional<std::string> CDevCtrlChildFrame::FormatCameraMessage(CDevCtlDoc&, const std::string&)
{
    return std::nullopt;
}

void CDevCtrlChildFrame::QueueMessageText(int32_t node, int32_t value, const std::string& text)
{
    if (std::find(messageQueue_.begin(), messageQueue_.end(), text) != messageQueue_.end())
        return;
    messageQueue_.push_back(text);
    if (!showingMessages_)
        FrameTarget()->PostMessage(camframe::kMsgStateEvent, static_cast<uintptr_t>(node), value);
}

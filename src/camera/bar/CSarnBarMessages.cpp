// What goes wrong per camera during a multi-camera download or conversion,
// collected and shown once at the end.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

bool CSarnBar::IsShortMessageForm() const
{
    const CameraMainFramePort* mainFrame = host_->MainFrame();
    return IsSingleDownload() != 0 || (mainFrame != nullptr && mainFrame->IsSequenceRunning());
}

void CSarnBar::AddCameraMessage(CDevCtlDoc& doc, const std::string& text)
{
    if (IsShortMessageForm()) {
        CameraMessages.push_back(text);
        return;
    }
    CameraMessages.push_back(win::FormatString("%s %s %s %s", doc.GetNickname().c_str(), doc.GetDevType().c_str(),
                                               doc.GetCameraHead().c_str(), text.c_str()));
}

void CSarnBar::AddMissingFolder(CDevCtlDoc& doc, const std::string& text)
{
    if (IsShortMessageForm()) {
        MissingFolders.push_back(text);
        return;
    }
    MissingFolders.push_back(win::FormatString("%s %s %s \t %s %s", doc.GetNickname().c_str(),
                                               doc.GetDevType().c_str(), doc.GetCameraHead().c_str(),
                                               win::LoadStringText(camera::IDS_SAVE_FOLDER_WORD).c_str(),
                                               text.c_str()));
}

void CSarnBar::ShowDownloadErrors()
{
    const bool single = IsShortMessageForm();
    if (!MissingFolders.empty() || !CameraMessages.empty()) {
        std::string text;
        if (!MissingFolders.empty()) {
            text = win::LoadStringText(single ? camera::IDS_SAVE_FOLDER_MISSING_CAMERA
                                              : camera::IDS_SAVE_FOLDER_MISSING_CAMERAS);
            for (const std::string& entry : MissingFolders)
                text += "\n\t" + entry;
            text += "\n";
        }
        if (!CameraMessages.empty()) {
            text += win::LoadStringText(single ? camera::IDS_DOWNLOAD_FAILED_CAMERA : camera::IDS_DOWNLOAD_FAILED_CAMERAS);
            for (const std::string& entry : CameraMessages)
                text += "\n\t" + entry;
        }
        ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, win::LoadStringText(camera::IDS_DOWNLOAD_FAILED_CAMERA));
    }
    MissingFolders.clear();
    ClearStatusTexts();
}

void CSarnBar::NoteConversionStatus(const std::string& text, uint32_t /*stringId*/)
{
    const CameraMainFramePort* mainFrame = host_->MainFrame();
    // During one-shot control outside a sequence run the line would only go
    // to the camera log, which keeps nothing.
    if (IsOneShotControl() == 0 || (mainFrame != nullptr && mainFrame->IsSequenceRunning()))
        PendingNotices.push_back(text);
}

void CSarnBar::ShowPendingMessages(uint32_t stringId)
{
    if (PendingNotices.empty())
        return;
    const std::string heading = win::LoadStringText(stringId);
    std::string text = heading + "\n";
    for (const std::string& entry : PendingNotices)
        text += "  " + entry + "\n";
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, heading);
    PendingNotices.clear();
}

#include "camera/bar/CameraMessageLists.h"

#include "camera/docs/CDevCtlDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

void CameraMessageLists::AddCameraMessage(CDevCtlDoc& doc, const std::string& text)
{
    if (port_->IsShortForm()) {
        cameraMessages_.push_back(text);
        return;
    }
    cameraMessages_.push_back(win::FormatString("%s %s %s %s", doc.GetNickname().c_str(), doc.GetDevType().c_str(),
                                                doc.GetCameraHead().c_str(), text.c_str()));
}

void CameraMessageLists::AddMissingFolder(CDevCtlDoc& doc, const std::string& text)
{
    if (port_->IsShortForm()) {
        missingFolders_.push_back(text);
        return;
    }
    missingFolders_.push_back(win::FormatString("%s %s %s \t %s %s", doc.GetNickname().c_str(),
                                                doc.GetDevType().c_str(), doc.GetCameraHead().c_str(),
                                                win::LoadStringText(camera::IDS_SAVE_FOLDER_WORD).c_str(),
                                                text.c_str()));
}

void CameraMessageLists::ShowDownloadErrors()
{
    const bool single = port_->IsShortForm();
    if (!missingFolders_.empty() || !cameraMessages_.empty()) {
        std::string text;
        if (!missingFolders_.empty()) {
            text = win::LoadStringText(single ? camera::IDS_SAVE_FOLDER_MISSING_CAMERA
                                              : camera::IDS_SAVE_FOLDER_MISSING_CAMERAS);
            for (const std::string& entry : missingFolders_)
                text += "\n\t" + entry;
            text += "\n";
        }
        if (!cameraMessages_.empty()) {
            text += win::LoadStringText(single ? camera::IDS_DOWNLOAD_FAILED_CAMERA : camera::IDS_DOWNLOAD_FAILED_CAMERAS);
            for (const std::string& entry : cameraMessages_)
                text += "\n\t" + entry;
        }
        ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, win::LoadStringText(camera::IDS_DOWNLOAD_FAILED_CAMERA));
    }
    missingFolders_.clear();
    cameraMessages_.clear();
}

void CameraMessageLists::NoteConversionStatus(const std::string& text)
{
    if (port_->KeepsNotices())
        pendingNotices_.push_back(text);
}

void CameraMessageLists::ShowPendingMessages(uint32_t stringId)
{
    if (pendingNotices_.empty())
        return;
    const std::string heading = win::LoadStringText(stringId);
    std::string text = heading + "\n";
    for (const std::string& entry : pendingNotices_)
        text += "  " + entry + "\n";
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, heading);
    pendingNotices_.clear();
}

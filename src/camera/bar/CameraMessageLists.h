#pragma once

// What goes wrong per camera during a multi-camera download or conversion:
// collected while it runs and shown once at its end, each line in the long
// form (the camera named) or, in a single-scene save or a sequence run, the
// text alone. The camera messages' list belongs to the bar, which shows it
// with a connection error too; the missing folders and the conversion
// notices are kept here.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDevCtlDoc;

class CameraMessageListsPort {
public:
    virtual ~CameraMessageListsPort() = default;
    // A single-scene save or a sequence run: a line keeps its text alone.
    virtual bool IsShortForm() const = 0;
    // False during one-shot control outside a sequence run, where a notice
    // would only go to the camera log, which keeps nothing.
    virtual bool KeepsNotices() const = 0;
};

class CameraMessageLists {
public:
    CameraMessageLists(std::vector<std::string>& cameraMessages, std::unique_ptr<CameraMessageListsPort> port)
        : cameraMessages_(cameraMessages), port_(std::move(port))
    {
    }

    void AddCameraMessage(CDevCtlDoc& doc, const std::string& text);
    void AddMissingFolder(CDevCtlDoc& doc, const std::string& text);
    // One error box for the missing folders and the camera messages, when
    // there are any; both lists are emptied.
    void ShowDownloadErrors();
    void ClearMissingFolders() { missingFolders_.clear(); }
    void NoteConversionStatus(const std::string& text);
    // The notices under the heading of the string, then emptied; nothing
    // without one.
    void ShowPendingMessages(uint32_t stringId);

    const std::vector<std::string>& CameraMessages() const { return cameraMessages_; }
    const std::vector<std::string>& MissingFolders() const { return missingFolders_; }
    const std::vector<std::string>& PendingNotices() const { return pendingNotices_; }

private:
    std::vector<std::string>& cameraMessages_;
    std::unique_ptr<CameraMessageListsPort> port_;
    std::vector<std::string> missingFolders_;
    std::vector<std::string> pendingNotices_;
};

#pragma once

// A camera frame's side of a download from the camera's memory: the
// progress dialog, the progress texts, the output-disk checks, the dialog's
// Cancel turned into one abort per download, and the reports to the
// multi-camera bar (download messages of kinds 0 to 4). It also keeps the
// frame's queue of camera error texts.
//
// One download, as the frame sees it: SaveStart posts WM_APP+7 to the
// frame, whose handler opens the dialog (OnSaveStartMsg); each progress
// text goes to the bar (kind 1), comes back as WM_APP+9 (OnSaveProgressMsg:
// shown, disk checked, kind 2), and again as WM_APP+16 (OnDownloadMonitorMsg:
// Cancel looked at); SaveEnd reports kind 3, which comes back as WM_APP+10
// (OnSaveEndMsg). A conversion download starts with FcSaveStart instead.
//
// The busy-cursor level a cancel opens belongs to the download: it closes
// when the download ends, when the abort fails, when the next download
// starts, or with this object. A full disk stops the camera once per
// download, whatever the volume.
//
// User-interface thread only.

#include "camera/docs/CameraBarPort.h"
#include "camera/docs/CameraFramePorts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDevCtlDoc;

namespace ui {
class MessageTarget;
}

class CameraDownloadSequence {
public:
    CameraDownloadSequence(CameraBarPort& bar, CameraMainFramePort& mainFrame, CameraDownloadDialogs& dialogs);
    ~CameraDownloadSequence();
    CameraDownloadSequence(const CameraDownloadSequence&) = delete;
    CameraDownloadSequence& operator=(const CameraDownloadSequence&) = delete;

    // Where the frame's own WM_APP+7 and WM_APP+8 go.
    void SetFrameTarget(std::shared_ptr<ui::MessageTarget> target) { frame_ = std::move(target); }

    // ---- what the bar calls ----
    void SaveStart(int32_t node, const std::string& sizeText);
    // framesText: the number of frames of a download with conversion.
    void FcSaveStart(int32_t node, const std::string& framesText);
    // doc: the node's document (kind 1 is posted for it).
    void SaveProgress(CDevCtlDoc* doc, int32_t node, const std::string& text);
    // text: two words, the first the frames done, the second the size.
    void FcSaveProgress(CDevCtlDoc* doc, int32_t node, const std::string& text);
    void SaveEnd(CDevCtlDoc* doc, int32_t node);

    // ---- the frame's messages; doc is the frame's active document ----
    void OnSaveStartMsg(CDevCtlDoc* doc);
    void OnFcSaveStartMsg(CDevCtlDoc* doc);
    void OnSaveProgressMsg(CDevCtlDoc* doc, uintptr_t wParam, intptr_t lParam);
    void OnDownloadMonitorMsg(CDevCtlDoc* doc);
    void OnSaveEndMsg();

    // The next-download step after a camera's download ended.
    void DloadEnd_Next(CDevCtlDoc& doc);

    // ---- camera errors ----
    // Queues the text and posts kind 4 with lParam (second << 16) | first.
    void QueueCameraError(CDevCtlDoc* doc, int32_t node, int32_t first, int32_t second, const std::string& text);
    // The caption followed by every queued text, each with a line feed; the
    // queue is emptied.
    std::string TakeQueuedErrors(const std::string& caption);
    const std::vector<std::string>& QueuedErrors() const { return errors_; }

    CameraDownloadDialog* Dialog() const { return dialog_.get(); }
    uint32_t IsBusy() const { return busy_; }
    const std::string& SizeText() const { return sizeText_; }
    const std::string& StatusText1() const { return status1_; }
    const std::string& StatusText2() const { return status2_; }

private:
    // A new download: the old dialog is closed, its cancel state and level
    // let go.
    void BeginDownload();
    void OpenDialog(CameraDownloadDialogs::Kind kind, CDevCtlDoc* doc);
    // False when the output cannot take the download; the reason goes to
    // the bar.
    bool CheckOutput(const CDevCtlDoc& doc);
    // busy := the abort's result; the level closes when it fails.
    void AbortSave(CDevCtlDoc& doc);

    CameraBarPort& bar_;
    CameraMainFramePort& mainFrame_;
    CameraDownloadDialogs& dialogs_;
    std::shared_ptr<ui::MessageTarget> frame_;
    std::unique_ptr<CameraDownloadDialog> dialog_;
    std::optional<BusyCursorLevel> cancelLevel_;
    uint32_t busy_ = 0;
    bool aborted_ = false;
    std::string sizeText_;
    std::string status1_;
    std::string status2_;
    std::vector<std::string> errors_;
};

#pragma once

// What a camera's child frame reaches of the main window besides its bars:
// the counting busy cursor, the disk watcher's full-disk signal and the
// size check of an output folder, and the download progress dialogs. Each
// is replaceable, so that the frame runs without the main window (tests,
// the program before its window exists).

#include <cstdint>
#include <memory>
#include <string>

struct FrameDownloadScene;

class CameraMainFramePort {
public:
    virtual ~CameraMainFramePort() = default;
    // The wait cursor shows while the count is above 0; each returns the
    // count. An End without a Begin leaves it at 0.
    virtual int BeginBusyCursor() { return ++busy_; }
    virtual int EndBusyCursor() { return busy_ > 0 ? --busy_ : 0; }
    virtual int BusyCount() const { return busy_; }
    // The disk watcher has signalled that the folder's file system is full
    // (looked at without waiting).
    virtual bool IsDiskFull(const std::string& /*folder*/) const { return false; }
    // A file of the size fits into the folder: its drive's free space and
    // the file system's single-file limit.
    virtual bool CheckOutputSize(const std::string& /*folder*/, int64_t /*bytes*/) const { return true; }
    // [SARN] FILESYSTEM_MRGN: the room, in MiB, a download keeps free.
    virtual int64_t FileSystemMarginMb() const { return 100; }
    // What a recording start asks of the application: its image protection
    // ([OPTION] IMG_PROTECT), automatic download ([SARN] AUTODLOAD) and a
    // running sequence.
    virtual bool IsImageProtected() const { return false; }
    virtual bool IsAutoDownload() const { return false; }
    virtual bool IsSequenceRunning() const { return false; }
    // The modeless message box of the main frame: shown with the text, closed.
    virtual void ShowMessage(const std::string& /*text*/) {}
    virtual void CloseMessage() {}
    // The window title, with the lock notice when asked and a camera is
    // locked by the PC.
    virtual void UpdateLockTitle(bool /*withLock*/) {}
    // The "PC is locked" flag a refused command set; true once, cleared.
    virtual bool TakePcLockedFlag() { return false; }
    // The File menu's close-all command runs.
    virtual bool IsClosingAllDocuments() const { return false; }

    // ---- synchronised operation of the cameras ----
    // The main frame asks for the cameras' synchronised operation.
    virtual bool WantsSyncedOperation() const { return false; }
    // A command posted to the main frame, run from its event loop.
    virtual void PostCommand(uint32_t /*id*/) {}

    // ---- the PZ cameras' reference luminance ----
    // The set-up dialog of the image trigger's reference luminance, shown
    // and hidden; whether no camera of the bar is left in MANUAL.
    virtual void ShowRefLumiSetupDlg() {}
    // Its controls refreshed from the cameras (the dialog made, hidden, on
    // first use).
    virtual void UpdateRefLumiSetupDlg() {}
    virtual void HideRefLumiSetupDlg() {}
    virtual bool NoCameraInManualRefLumi() const { return true; }

private:
    int busy_ = 0;
};

// One level of the busy cursor, held from its making until it goes (or
// Release): whoever opens a level owns it, so the count comes back on
// every path, failures included.
class BusyCursorLevel {
public:
    explicit BusyCursorLevel(CameraMainFramePort& mainFrame) : mainFrame_(&mainFrame) { mainFrame_->BeginBusyCursor(); }
    ~BusyCursorLevel() { Release(); }
    BusyCursorLevel(const BusyCursorLevel&) = delete;
    BusyCursorLevel& operator=(const BusyCursorLevel&) = delete;
    void Release()
    {
        if (mainFrame_)
            mainFrame_->EndBusyCursor();
        mainFrame_ = nullptr;
    }

private:
    CameraMainFramePort* mainFrame_;
};

// The modeless progress dialog of one download: "Saving..." for recorded
// images, its variant for a download with conversion. Closing it is
// destroying it.
class CameraDownloadDialog {
public:
    virtual ~CameraDownloadDialog() = default;
    // The bytes (or frames) done so far, as the camera reports them.
    virtual void SetProgressText(const std::string& text) = 0;
    virtual void SetSecondText(const std::string& text) = 0;
    virtual bool IsCancelPressed() const = 0;
    virtual bool IsAllCancelPressed() const = 0;
    // A request flag the dialogs keep but never set.
    virtual bool IsThirdRequestSet() const { return false; }
};

class CameraDownloadDialogs {
public:
    enum class Kind { Recording, Conversion };
    virtual ~CameraDownloadDialogs() = default;
    // The dialog for the scene, shown; null when none can be made.
    virtual std::unique_ptr<CameraDownloadDialog> Open(Kind /*kind*/, const FrameDownloadScene& /*scene*/)
    {
        return nullptr;
    }
};

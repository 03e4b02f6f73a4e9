#pragma once

// Services of the main window that other parts call: the counting busy
// cursor, the one modeless message box, and the free-space watch of an
// output folder.

#include "controls/ui/MsgDlg.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class CDiskCheck;
class QWidget;

namespace win {
class Event;
}

class MainFrameServices : public QObject {
    Q_OBJECT
public:
    // Owned by the window; `diskCheck` may be null (nothing is watched).
    MainFrameServices(QWidget* window, CDiskCheck* diskCheck);
    ~MainFrameServices() override;
    // The services of the window; null when it has none.
    static MainFrameServices* Of(const QWidget* window);

    // The wait cursor from the first Begin until the matching End, also over
    // child windows; each returns the count.
    int BeginBusyCursor();
    int EndBusyCursor();
    int ResetBusyCursor();
    bool IsBusy() const { return busy_ > 0; }

    // One modeless box at a time: made (and shown) when there is none, then
    // given the text; parent null: the window.
    void SetMessageDlgText(const std::string& text, QWidget* parent = nullptr);
    void ShowMessageDlg();
    void CloseMessageDlg();
    CMsgDlg* MessageDlg() const { return messageDlg_; }
    // Whether closing the box enables its disabled parent for the moment
    // of the close (on until told otherwise); a download the multi-camera
    // bar runs switches it off.
    void SetMessageDlgEnablesParent(bool enables) { enablesParent_ = enables; }
    bool MessageDlgEnablesParent() const { return enablesParent_; }

    // The event signalled while the output path's file system runs short of
    // space; the same folder gives the same event. Null without a watcher.
    std::shared_ptr<win::Event> WatchOutputDrive(const std::string& path);

private:
    QWidget* window_;
    CDiskCheck* diskCheck_;
    int busy_ = 0;
    QPointer<CMsgDlg> messageDlg_;
    bool enablesParent_ = true;
};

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

// The parent other parts give the modeless box: none, so the box belongs to
// the main window.
inline QWidget* GetMessageDlgParent()
{
    return nullptr;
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

    // One modeless box at a time: a new one closes the one before; parent
    // null: the window. Made hidden.
    void CreateMessageDlg(QWidget* parent = nullptr);
    // The box made (and shown) when there is none, then given the text.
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
    // The event of the path as given (camera saves name their folder), made
    // on first use; the lookup alone makes none. Null without a watcher.
    std::shared_ptr<win::Event> AddWatchedDrive(const std::string& drive);
    std::shared_ptr<win::Event> FindWatchedDrive(const std::string& drive) const;

private:
    QWidget* window_;
    CDiskCheck* diskCheck_;
    int busy_ = 0;
    QPointer<CMsgDlg> messageDlg_;
    bool enablesParent_ = true;
};

#include "app/ui/MainFrameServices.h"

#include "controls/ui/MsgDlg.h"
#include "foundation/DiskCheck.h"
#include "foundation/PathHelpers.h"

#include <QApplication>
#include <QWidget>

MainFrameServices::MainFrameServices(QWidget* window, CDiskCheck* diskCheck)
    : QObject(window), window_(window), diskCheck_(diskCheck)
{
}

MainFrameServices* MainFrameServices::Of(const QWidget* window)
{
    return window ? window->findChild<MainFrameServices*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

MainFrameServices::~MainFrameServices()
{
    ResetBusyCursor();
}

int MainFrameServices::BeginBusyCursor()
{
    if (busy_++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return busy_;
}

int MainFrameServices::EndBusyCursor()
{
    if (busy_ <= 0)
        return 0;
    if (--busy_ == 0)
        QApplication::restoreOverrideCursor();
    return busy_;
}

int MainFrameServices::ResetBusyCursor()
{
    while (EndBusyCursor() > 0) {
    }
    return 0;
}

void MainFrameServices::CreateMessageDlg(QWidget* parent)
{
    CloseMessageDlg();
    messageDlg_ = new CMsgDlg(parent ? parent : window_); // owned by its parent
    messageDlg_->Create(parent ? parent : window_);
}

void MainFrameServices::SetMessageDlgText(const std::string& text, QWidget* parent)
{
    if (!messageDlg_) {
        CreateMessageDlg(parent);
        messageDlg_->ShowFront();
    }
    messageDlg_->SetMessage(QString::fromStdString(text));
}

void MainFrameServices::ShowMessageDlg()
{
    if (messageDlg_)
        messageDlg_->ShowFront();
}

void MainFrameServices::CloseMessageDlg()
{
    if (!messageDlg_)
        return;
    // The parent stays as it was: enabled for the moment of the close only.
    QWidget* parent = messageDlg_->parentWidget() ? messageDlg_->parentWidget() : window_;
    const bool reenable = enablesParent_ && parent && !parent->isEnabled();
    if (reenable)
        parent->setEnabled(true);
    messageDlg_->hide();
    delete messageDlg_.data();
    if (reenable)
        parent->setEnabled(false);
}

std::shared_ptr<win::Event> MainFrameServices::WatchOutputDrive(const std::string& path)
{
    if (!diskCheck_)
        return nullptr;
    // The folder the output goes to: its file system is the one that fills.
    return diskCheck_->AddDrive(IsExistingFolder(path) ? TrimTrailingBackslashes(path) : GetPathFolder(path));
}

std::shared_ptr<win::Event> MainFrameServices::AddWatchedDrive(const std::string& drive)
{
    return diskCheck_ ? diskCheck_->AddDrive(drive) : nullptr;
}

std::shared_ptr<win::Event> MainFrameServices::FindWatchedDrive(const std::string& drive) const
{
    return diskCheck_ ? diskCheck_->FindDrive(drive) : nullptr;
}

#include "platform/ui/QtMessageBoxPresenter.h"

#include "platform/win/DebugOutput.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>


namespace ui {

namespace {

QMessageBox::StandardButton ButtonFor(int result)
{
    switch (result) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

int ResultFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Abort: return IDABORT;
    case QMessageBox::Retry: return IDRETRY;
    case QMessageBox::Ignore: return IDIGNORE;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
    }
}

QMessageBox::Icon IconFor(uint32_t type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int QtMessageBoxPresenter::Show(const MessageBoxRequest& request)
{
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        // Only the user-interface thread may show windows; a box asked
        // elsewhere is a fault of the caller, answered without showing.
        win::OutputDebugString("message box asked off the user-interface thread: " + request.text + "\n");
        return MessageBoxDefaultAnswer(request.type);
    }
    const std::vector<int> buttons = MessageBoxButtons(request.type);
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    const QString caption = request.caption.empty() ? QApplication::applicationDisplayName()
                                                    : QString::fromStdString(request.caption);
    QMessageBox box(IconFor(request.type), caption, QString::fromStdString(request.text), QMessageBox::NoButton,
                    parent);
    for (int result : buttons)
        box.addButton(ButtonFor(result));
    box.setDefaultButton(ButtonFor(MessageBoxDefaultAnswer(request.type)));
    // Qt's own choice of the Escape button is kept: Cancel where the box has
    // one, else No, else a lone OK.
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        return MessageBoxDefaultAnswer(request.type);
    return ResultFor(box.standardButton(clicked));
}

void InstallQtMessageBoxPresenter()
{
    static QtMessageBoxPresenter presenter;
    SetMessageBoxPresenter(&presenter);
}

} // namespace ui

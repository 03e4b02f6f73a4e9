#include "camparam/ui/QtFszWarningPresenter.h"

#include "platform/win/DebugOutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace {

constexpr int kFirstButton = 1;
constexpr int kSecondButton = 2;

QPushButton* AddButton(QMessageBox& box, const std::string& text, QMessageBox::StandardButton standard,
                       QMessageBox::ButtonRole role)
{
    // An empty text keeps the box's own button.
    if (text.empty())
        return box.addButton(standard);
    return box.addButton(QString::fromStdString(text), role);
}

} // namespace

int QtFszWarningPresenter::Show(const FszWarningBox& request)
{
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        // Widgets live on the user-interface thread only; declining leaves the cameras as they are.
        win::OutputDebugString("frame-size warning asked off the user-interface thread: " + request.message + "\n");
        return kSecondButton;
    }
    QString message = QString::fromStdString(request.message);
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(request.caption), message, QMessageBox::NoButton,
                    parent_.data());
    box.setTextFormat(Qt::PlainText);
    QPushButton* first = AddButton(box, request.firstButton, QMessageBox::Ok, QMessageBox::AcceptRole);
    QPushButton* second = AddButton(box, request.secondButton, QMessageBox::Cancel, QMessageBox::RejectRole);
    box.setDefaultButton(first);
    box.setEscapeButton(second);
    box.exec();
    return box.clickedButton() == first ? kFirstButton : kSecondButton;
}

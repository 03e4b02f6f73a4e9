#include "camparam/ui/QtFszWarningPresenter.h"

#include "controls/ui/CustomMsgDlg.h"
#include "platform/win/DebugOutput.h"

#include <QApplication>
#include <QThread>

namespace {

constexpr int kSecondButton = 2;
// The box shows its first and second buttons only.
constexpr int kTwoButtons = 2;

const char* TextOrNull(const std::string& text)
{
    // No text keeps the box's own button text.
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

int QtFszWarningPresenter::Show(const FszWarningBox& request)
{
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        // Widgets live on the user-interface thread only; declining leaves the cameras as they are.
        win::OutputDebugString("frame-size warning asked off the user-interface thread: " + request.message + "\n");
        return kSecondButton;
    }
    CCustomMsgDlg box(parent_.data(), request.caption.c_str(), request.message.c_str(), kTwoButtons,
                      TextOrNull(request.firstButton), TextOrNull(request.secondButton));
    return box.exec();
}

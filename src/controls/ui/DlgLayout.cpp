#include "controls/ui/DlgLayout.h"

#include "platform/ui/DialogBase.h"

#include <QWidget>

void EnableDlgItem(ui::DialogBase* dialog, int nID, win::BOOL bEnable)
{
    if (dialog)
        dialog->EnableControl(static_cast<uint32_t>(nID), bEnable != 0);
}

QRect GetCtrlRectInDialog(QWidget* dialog, QWidget* control)
{
    if (!dialog || !control)
        return {};
    const QPoint topLeft = dialog->mapFromGlobal(control->mapToGlobal(QPoint(0, 0)));
    return {topLeft, control->contentsRect().size()};
}

void SetWindowHeight(QWidget* window, int nHeight)
{
    if (window)
        window->resize(window->width(), nHeight);
}

#pragma once

// Layout helpers of the report, option and measurement dialogs.

#include "platform/win/Types.h"

#include <QRect>

class QWidget;

namespace ui {
class DialogBase;
}

// Enables or disables the dialog's control with the id, when both exist.
void EnableDlgItem(ui::DialogBase* dialog, int nID, win::BOOL bEnable);
// The control's top-left corner in the dialog's coordinates with the size of
// its inside (without its border); the empty rectangle when either is null.
QRect GetCtrlRectInDialog(QWidget* dialog, QWidget* control);
// Sets the height, keeping place and width.
void SetWindowHeight(QWidget* window, int nHeight);

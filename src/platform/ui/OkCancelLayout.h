#pragma once

// The dialogs' one OK / Cancel layout: the dialog's controls on the left and
// OK over Cancel at the top right. Neither button is an auto-default one, so
// Enter stays with the edits; the caller connects the buttons.

#include <QString>

class QDialog;
class QLayout;
class QPushButton;

namespace ui {

struct OkCancelButtons {
    QPushButton* ok;
    QPushButton* cancel;
};

OkCancelButtons LayOutWithOkCancel(QDialog* dialog, QLayout* controls, const QString& okText,
                                   const QString& cancelText);

} // namespace ui

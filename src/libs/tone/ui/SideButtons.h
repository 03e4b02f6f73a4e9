#pragma once

// The small adjustment dialogs share one frame: their controls on the left
// and OK / Cancel stacked at the top right.

class QDialog;
class QLayout;
class QPushButton;

namespace tone {

struct SideButtons {
    QPushButton* ok;
    QPushButton* cancel;
};

// Makes the dialog's top layout from its controls and a fresh OK / Cancel
// column. Neither button is an auto-default one, so Enter stays with the
// edits; the caller connects the buttons and places the focus.
SideButtons LayOutWithSideButtons(QDialog* dialog, QLayout* controls);

} // namespace tone

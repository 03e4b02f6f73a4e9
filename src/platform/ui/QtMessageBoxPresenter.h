#pragma once

// The message box presenter of the program: a modal dialog over the active
// window, with the buttons, icon and default button the box type asks for.

#include "platform/app/MessageBox.h"

namespace ui {

class QtMessageBoxPresenter : public MessageBoxPresenter {
public:
    int Show(const MessageBoxRequest& request) override;
};

// Makes the dialog answer every MessageBox() call from now on.
void InstallQtMessageBoxPresenter();

} // namespace ui

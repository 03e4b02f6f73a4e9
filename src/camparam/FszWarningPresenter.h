#pragma once

// How a frame-size check asks the user to confirm its changes: a modal box
// with a caption, the check's message and two buttons. The program installs
// a dialog (camparam/ui); tests answer with a script.

#include "platform/win/Types.h"

#include <string>

struct FszWarningBox {
    std::string caption;
    std::string message;
    std::string firstButton;
    std::string secondButton;
};

class FszWarningPresenter {
public:
    virtual ~FszWarningPresenter() = default;
    // 1 for the first button, 2 for the second (closing the box counts as the second).
    virtual int Show(const FszWarningBox& box) = 0;
};

// Shows the message with the two buttons' texts of the current language:
// -1 without a box when the message is empty, 6 for the first button, 7 for
// the second, any other answer unchanged.
int ShowFszWarning(FszWarningPresenter& presenter, const std::string& message, win::UINT firstButtonId,
                   win::UINT secondButtonId);

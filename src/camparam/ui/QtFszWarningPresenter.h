#pragma once

// The frame-size checks' confirmation box on screen: the program's own
// warning box, modal over the given window, with the check's two button
// texts.

#include "camparam/FszWarningPresenter.h"

#include <QPointer>
#include <QWidget>

class QtFszWarningPresenter : public FszWarningPresenter {
public:
    explicit QtFszWarningPresenter(QWidget* parent = nullptr) : parent_(parent) {}

    // Off the user-interface thread nothing is shown and the answer is the second button.
    int Show(const FszWarningBox& box) override;

private:
    QPointer<QWidget> parent_;
};

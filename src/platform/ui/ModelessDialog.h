#pragma once

// A modeless dialog its owner keeps at most one of: shown on demand, brought
// to the front when asked again, and deleted when it closes (the owner's
// pointer then reads null). The owner window deletes it with itself.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

template <class Dialog>
class ModelessDialog {
public:
    // Shows the open one, or makes one with `make` (parented to the owner).
    Dialog* Show(const std::function<Dialog*()>& make)
    {
        if (!dialog_) {
            dialog_ = make();
            if (!dialog_)
                return nullptr;
            dialog_->setAttribute(Qt::WA_DeleteOnClose);
            dialog_->setModal(false);
        }
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
        return dialog_;
    }
    Dialog* Get() const { return dialog_; }
    void Close()
    {
        if (dialog_)
            dialog_->close();
    }

private:
    QPointer<Dialog> dialog_;
};

} // namespace ui

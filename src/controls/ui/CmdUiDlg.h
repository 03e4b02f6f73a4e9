#pragma once

// A dialog whose controls follow update handlers of the dialog itself: on
// every idle pass each control with a handler is enabled or disabled as the
// handler says; controls without one are left alone.

#include "platform/ui/DialogBase.h"

#include <QTimer>

#include <functional>
#include <map>

class CCmdUiDlg : public ui::DialogBase {
    Q_OBJECT
public:
    CCmdUiDlg(int templateId, QWidget* parent = nullptr);

    int TemplateId() const { return templateId_; }
    // The handler answers whether the control should be enabled.
    void SetUpdateHandler(uint32_t id, std::function<bool()> handler);
    // One idle pass.
    void OnKickIdle();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int templateId_;
    std::map<uint32_t, std::function<bool()>> handlers_;
    QTimer idle_;
};

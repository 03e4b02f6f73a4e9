#pragma once

// The base of the program's dialogs: controls by id, data exchange with
// validation whose messages come from the string table, a command route of
// its own (the dialog, then its owner's road) with an idle update pass for
// its buttons, and a look at Enter and Escape before the focused control.

#include "platform/app/CommandRoute.h"
#include "platform/app/CommandTarget.h"
#include "platform/ui/CommandRouter.h"

#include <QDialog>

#include <map>

class QAbstractButton;
class QKeyEvent;

namespace ui {

class DataExchange;

class DialogBase : public QDialog, public CommandTarget {
    Q_OBJECT
public:
    explicit DialogBase(QWidget* owner = nullptr);
    ~DialogBase() override;

    // Controls by the ids the program gives them.
    void SetControlId(uint32_t id, QWidget* control);
    QWidget* Control(uint32_t id) const;
    template <class T>
    T* ControlAs(uint32_t id) const
    {
        return qobject_cast<T*>(Control(id));
    }
    // Enables or disables the control with the id, when there is one.
    void EnableControl(uint32_t id, bool enable);

    // Moves values between the controls and the dialog's members:
    // saving = true reads the controls, checking each value; false when one
    // failed (its message shown and its control given the focus).
    bool UpdateData(bool saving = true);

    // The dialog's route: itself, then its owner's.
    CommandRoute Route();
    CommandRouter& Router() { return router_; }
    // A button that sends a command id through the dialog's route; the idle
    // pass keeps it enabled and checked by the rules.
    void BindCommandButton(QAbstractButton* button, uint32_t id);
    // Runs the dialog-local update pass every intervalMs while it is shown.
    void StartIdleUpdates(int intervalMs = 100);

public slots:
    // OK reads and checks the controls first and stays open when a value is
    // refused.
    void accept() override;

protected:
    // The values of the dialog (DDX/DDV role); the base exchanges nothing.
    virtual void DoDataExchange(DataExchange& dx);
    // Enter or Escape before the focused control sees it; true eats it. The
    // base lets both do what a dialog does (Enter: the default button,
    // Escape: Cancel).
    virtual bool PreTranslateKey(QKeyEvent* key);

private:
    std::map<uint32_t, QWidget*> controls_; // children of the dialog
    CommandRouter router_;
};

// The route of whatever a widget belongs to: the dialog or main frame that
// holds it, walking up the owners; empty for a lone widget.
CommandRoute RouteOfWidget(QWidget* widget);

} // namespace ui

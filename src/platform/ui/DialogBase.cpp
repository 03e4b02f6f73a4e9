#include "platform/ui/DialogBase.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/KeyPreFilter.h"
#include "platform/ui/MainFrameBase.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QTimer>

namespace ui {

DialogBase::DialogBase(QWidget* owner) : QDialog(owner), router_(this)
{
    router_.SetRouteSource([this] { return Route(); });
    new KeyPreFilter(this, [this](QKeyEvent* key) { return PreTranslateKey(key); }); // owned by the dialog
}

DialogBase::~DialogBase() = default;

void DialogBase::SetControlId(uint32_t id, QWidget* control)
{
    controls_[id] = control;
}

QWidget* DialogBase::Control(uint32_t id) const
{
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void DialogBase::EnableControl(uint32_t id, bool enable)
{
    if (QWidget* control = Control(id))
        control->setEnabled(enable);
}

bool DialogBase::UpdateData(bool saving)
{
    DataExchange dx(*this, saving);
    DoDataExchange(dx);
    return !dx.Failed();
}

void DialogBase::DoDataExchange(DataExchange&) {}

CommandRoute DialogBase::Route()
{
    return DialogRoute(this, RouteOfWidget(parentWidget()));
}

void DialogBase::BindCommandButton(QAbstractButton* button, uint32_t id)
{
    router_.BindButton(button, id);
}

void DialogBase::StartIdleUpdates(int intervalMs)
{
    router_.StartIdleUpdates(intervalMs);
}

void DialogBase::accept()
{
    if (UpdateData(true))
        QDialog::accept();
}

bool DialogBase::PreTranslateKey(QKeyEvent*)
{
    return false;
}

CommandRoute RouteOfWidget(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* dialog = qobject_cast<DialogBase*>(w))
            return dialog->Route();
        if (auto* frame = qobject_cast<MainFrameBase*>(w))
            return frame->Route();
    }
    return {};
}

} // namespace ui

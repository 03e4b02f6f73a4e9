#include "docview/ui/PlaybarButtons.h"

#include "controls/ui/LongPressButtons.h"
#include "docview/ui/BarControls.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/StringText.h"

#include <QPushButton>

namespace {

// The icon resource a button shows.
constexpr const char* kIconProperty = "iconId";

} // namespace

PlaybarButtons::PlaybarButtons(QWidget* bar, ui::CommandRouter* router)
    : QObject(bar), bar_(bar), router_(router), target_(new ui::MessageQueueTarget(*this, this))
{
}

void SetBarTips(QWidget* control, int id)
{
    const QString text = ui::StringText(static_cast<uint32_t>(id));
    if (text.isEmpty())
        return;
    const int cut = text.indexOf('\n');
    control->setStatusTip(cut < 0 ? text : text.left(cut));
    control->setToolTip(cut < 0 ? text : text.mid(cut + 1));
}

void PlaybarButtons::Bind(QAbstractButton* button, int id, const QRect& place)
{
    SetBarControlId(button, id);
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    SetBarTips(button, id);
    if (router_)
        router_->BindButton(button, static_cast<uint32_t>(id));
}

QAbstractButton* PlaybarButtons::Add(int id, int icon, const QRect& place, BarButtonKind kind, uint32_t pressCmd,
                                     uint32_t releaseCmd)
{
    QPushButton* button = nullptr;
    switch (kind) {
    case BarButtonKind::LongPress:
        button = new CCustomPushBtn(bar_);
        break;
    case BarButtonKind::PressCommands: {
        auto* updown = new CCustomUpDnRegBtn(bar_);
        updown->pressCmd = pressCmd;
        updown->releaseCmd = releaseCmd;
        updown->SetNotifyTarget(target_);
        button = updown;
        break;
    }
    case BarButtonKind::Check:
        button = new QPushButton(bar_);
        button->setCheckable(true);
        break;
    case BarButtonKind::Push:
        button = new QPushButton(bar_);
        break;
    }
    button->setIcon(BarIcon(icon));
    Bind(button, id, place);
    return button;
}

QAbstractButton* PlaybarButtons::AddText(int id, const QString& text, const QRect& place)
{
    auto* button = new QPushButton(text, bar_);
    Bind(button, id, place);
    return button;
}

int PlaybarButtons::GetButtonState(int id) const
{
    QWidget* control = BarControl(bar_, id);
    if (auto* push = qobject_cast<CCustomPushBtn*>(control))
        return push->IsLongPressed() ? 1 : 0;
    if (auto* updown = qobject_cast<CCustomUpDnRegBtn*>(control))
        return updown->IsLongPressed() ? 1 : 0;
    return 0;
}

void PlaybarButtons::ResetButton(int id)
{
    QWidget* control = BarControl(bar_, id);
    if (auto* push = qobject_cast<CCustomPushBtn*>(control))
        push->ResetLongPress();
    else if (auto* updown = qobject_cast<CCustomUpDnRegBtn*>(control))
        updown->ResetLongPress();
}

bool PlaybarButtons::SetButtonIcon(int iconId, int id)
{
    auto* button = BarControlAs<QAbstractButton>(bar_, id);
    if (!button)
        return false;
    button->setIcon(BarIcon(iconId));
    button->setProperty(kIconProperty, iconId);
    return true;
}

int PlaybarButtons::GetButtonIcon(int id) const
{
    const auto* button = BarControlAs<QAbstractButton>(bar_, id);
    return button ? button->property(kIconProperty).toInt() : 0;
}

bool PlaybarButtons::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t)
{
    if (msg != kCommandMessage)
        return false;
    if (router_)
        router_->Execute(static_cast<uint32_t>(wParam));
    return true;
}

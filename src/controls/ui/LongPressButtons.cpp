#include "controls/ui/LongPressButtons.h"

#include "platform/app/MessageTarget.h"

#include <QCoreApplication>
#include <QMouseEvent>

CCustomPushBtn::CCustomPushBtn(QWidget* parent) : QPushButton(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { OnPressTimer(kPressTimerId); });
}

void CCustomPushBtn::Apply(const LongPressActions& actions)
{
    if (actions.killTimer)
        timer_.stop();
    if (actions.startTimer)
        timer_.start(logic_.pressDelay);
    if (actions.endPress) {
        // A queued release at the button's own corner ends the press: the
        // owner gets the click now, and the user's real release later finds
        // the button already up.
        const QPointF corner(0, 0);
        QCoreApplication::postEvent(this, new QMouseEvent(QEvent::MouseButtonRelease, corner, mapToGlobal(corner),
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
}

void CCustomPushBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        held_ = true;
        Apply(logic_.OnPress());
    }
    QPushButton::mousePressEvent(event);
}

void CCustomPushBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (event->spontaneous())
            held_ = false;
        Apply(logic_.OnRelease());
    }
    QPushButton::mouseReleaseEvent(event);
}

void CCustomPushBtn::OnPressTimer(uint32_t id) { Apply(logic_.OnTimer(id, held_ && isDown())); }

CCustomUpDnRegBtn::CCustomUpDnRegBtn(QWidget* parent) : QPushButton(parent)
{
    // Keeps running while the button is held: later ticks post nothing.
    connect(&timer_, &QTimer::timeout, this, [this] { OnPressTimer(kPressTimerId); });
}

void CCustomUpDnRegBtn::Apply(const LongPressActions& actions)
{
    if (actions.killTimer)
        timer_.stop();
    if (actions.startTimer)
        timer_.start(logic_.pressDelay);
    if (actions.postCommand != 0)
        if (ui::MessageTarget* target = GetNotifyWnd())
            target->PostMessage(kCommandMessage, actions.postCommand, 0);
}

void CCustomUpDnRegBtn::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnPress(event);
    else
        QPushButton::mousePressEvent(event);
}

void CCustomUpDnRegBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnRelease(event);
    else
        QPushButton::mouseReleaseEvent(event);
}

void CCustomUpDnRegBtn::OnPress(QMouseEvent* event)
{
    held_ = true;
    const LongPressActions actions = logic_.OnPress();
    QPushButton::mousePressEvent(event);
    Apply(actions);
}

void CCustomUpDnRegBtn::OnRelease(QMouseEvent* event)
{
    held_ = false;
    LongPressActions actions = logic_.OnRelease();
    const uint32_t post = actions.postCommand;
    actions.postCommand = 0;
    Apply(actions);
    QPushButton::mouseReleaseEvent(event);
    Apply(LongPressActions{.postCommand = post});
}

void CCustomUpDnRegBtn::OnPressTimer(uint32_t id) { Apply(logic_.OnTimer(id, held_)); }

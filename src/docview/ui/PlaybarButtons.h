#pragma once

// The buttons of the playback bars: each sends its command id through the
// main frame's router (so the update rules enable and check it, and a
// command nobody handles is greyed), shows its icon and its tip from the
// string table (the text after the line break; the status text before it).
// Long-press step buttons also send their press and release commands.

#include "platform/app/MessageTarget.h"

#include <QObject>

#include <cstdint>

class QAbstractButton;
class QRect;
class QWidget;

namespace ui {
class CommandRouter;
class MessageQueueTarget;
}

enum class BarButtonKind {
    Push,
    Check,      // push-like check box
    LongPress,  // ends a long press itself (play)
    PressCommands, // sends commands on a long press and its release (steps)
};

// Makes the bar's buttons and carries the long-press commands to the router.
class PlaybarButtons : public QObject, private ui::MessageHandler {
    Q_OBJECT
public:
    PlaybarButtons(QWidget* bar, ui::CommandRouter* router);

    // The button with the id and icon at the place (dialog units already
    // converted); pressCmd and releaseCmd only for PressCommands.
    QAbstractButton* Add(int id, int icon, const QRect& place, BarButtonKind kind, uint32_t pressCmd = 0,
                         uint32_t releaseCmd = 0);
    // A plain text button (the "SetT=0" buttons).
    QAbstractButton* AddText(int id, const QString& text, const QRect& place);

    // The long-press flag of a long-press button with the id; 0 for others.
    int GetButtonState(int id) const;
    void ResetButton(int id);
    // Sets the icon as the image of the button with the id; false without one.
    bool SetButtonIcon(int iconId, int id);
    // The icon resource the button with the id shows since SetButtonIcon;
    // 0 before, or without such a button.
    int GetButtonIcon(int id) const;

private:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    void Bind(QAbstractButton* button, int id, const QRect& place);

    QWidget* bar_;
    ui::CommandRouter* router_;
    ui::MessageQueueTarget* target_; // child of this object
};

// Gives a control its tips from the string text of its id.
void SetBarTips(QWidget* control, int id);

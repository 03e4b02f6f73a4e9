#pragma once

// The program's own warning box: a warning icon, a caption, a message the
// box grows to fit, up to three buttons with the caller's texts (results
// IDOK, IDCANCEL and 5), and an attention mode that blinks the box in two
// colours and beeps on a timer. Modal through exec(); modeless through
// Create(), whose result arrives with finished(int).

#include "platform/win/Types.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/DialogBase.h"

#include <QPalette>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class Timers;
}

struct CustomMsgAttention {
    int flash = 0;
    int beep = 0;
    win::COLORREF bkColor = 0x0000FF;
    win::COLORREF textColor = 0;
    int interval = 500;
};

class CCustomMsgDlg : public ui::DialogBase {
    Q_OBJECT
public:
    static constexpr uint32_t kAttentionTimerId = 4113;
    static constexpr int kThirdButtonResult = 5;

    CCustomMsgDlg(QWidget* parent, const char* caption, const char* message, int layout,
                  const char* button1 = nullptr, const char* button2 = nullptr, const char* button3 = nullptr);
    ~CCustomMsgDlg() override;

    // Shows the box modeless and without an owner.
    win::BOOL Create(const char* caption, const char* message, int layout, const char* button1 = nullptr,
                     const char* button2 = nullptr, const char* button3 = nullptr);

    void SetFlash(int flag) { flash = flag; }
    void SetBeep(int flag) { beep = flag; }
    void SetInterval(int ms) { interval = ms; }
    void SetFlashColors(win::COLORREF bk, win::COLORREF text);
    void ApplyAttention(const CustomMsgAttention& attention);
    void StartAttentionTimer();
    void StopAttentionTimer();

    // The attention timer's tick; the timer calls it, tests may too.
    void OnAttentionTimer();
    bool InFlashColours() const { return flashOn && flash; }
    bool AttentionTimerRunning() const;
    QPlainTextEdit* MessageEdit() const { return messageEdit; }

protected:
    // Once, before the box first shows: texts, growth, sound and timer.
    virtual void OnInitDialog();
    virtual void PlayWarningSound();
    void showEvent(QShowEvent* event) override;
    void reject() override { done(ui::IDCANCEL); }

private:
    void ApplyColours();

    QPlainTextEdit* messageEdit;
    QLabel* icon_;
    QPushButton* buttons_[3];
    ui::Timers* timers_;
    QPalette normalPalette_;
    int layout;
    int beep = 0;
    int flash = 0;
    bool flashOn = true;
    int interval = 500;
    win::COLORREF flashBkColor = 0x0000FF;
    win::COLORREF flashTextColor = 0;
    int focusCancel = 0;
    QString caption;
    QString message;
    QString buttonTexts_[3];
    bool initialised_ = false;
};

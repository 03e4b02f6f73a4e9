#include "controls/ui/CustomMsgDlg.h"

#include "controls/CustomMsgLayout.h"
#include "controls/ui/NoticeWindow.h"
#include "overlay/ColorRef.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/ui/Timers.h"
#include "strings/StringIds.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

QString TextOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The template's places, in pixels.
constexpr QRect kBox(0, 0, 320, 124);
constexpr QRect kIcon(14, 14, 32, 32);
constexpr QRect kEdit(60, 14, 246, 56);
constexpr QRect kButtonRects[3] = {{20, 86, 84, 26}, {118, 86, 84, 26}, {216, 86, 84, 26}};

} // namespace

CCustomMsgDlg::CCustomMsgDlg(QWidget* parent, const char* cap, const char* msg, int lay, const char* b1,
                             const char* b2, const char* b3)
    : ui::DialogBase(parent), messageEdit(new QPlainTextEdit(this)), icon_(new QLabel(this)),
      buttons_{new QPushButton(ui::StringText(uitext::Continue), this), new QPushButton(ui::StringText(uitext::Cancel), this),
               new QPushButton(QStringLiteral("Button1"), this)},
      timers_(new ui::Timers([this](uint32_t) { OnAttentionTimer(); }, this)), layout(lay), caption(TextOf(cap)),
      message(TextOf(msg)), buttonTexts_{TextOf(b1), TextOf(b2), TextOf(b3)}
{
    resize(kBox.size());
    icon_->setGeometry(kIcon);
    messageEdit->setGeometry(kEdit);
    messageEdit->setReadOnly(true);
    messageEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (int i = 0; i < 3; ++i)
        buttons_[i]->setGeometry(kButtonRects[i]);
    buttons_[0]->setDefault(true);
    SetControlId(ui::IDOK, buttons_[0]);
    SetControlId(ui::IDCANCEL, buttons_[1]);
    SetControlId(1094, buttons_[2]);
    SetControlId(1095, icon_);
    SetControlId(1294, messageEdit);
    connect(buttons_[0], &QPushButton::clicked, this, [this] { done(ui::IDOK); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { done(ui::IDCANCEL); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { done(kThirdButtonResult); });
    normalPalette_ = palette();
}

CCustomMsgDlg::~CCustomMsgDlg() = default;

win::BOOL CCustomMsgDlg::Create(const char* cap, const char* msg, int lay, const char* b1, const char* b2,
                                const char* b3)
{
    caption = TextOf(cap);
    message = TextOf(msg);
    layout = lay;
    buttonTexts_[0] = TextOf(b1);
    buttonTexts_[1] = TextOf(b2);
    buttonTexts_[2] = TextOf(b3);
    setParent(nullptr, Qt::Dialog);
    setModal(false);
    show();
    return win::TRUE;
}

void CCustomMsgDlg::SetFlashColors(win::COLORREF bk, win::COLORREF text)
{
    flashBkColor = bk;
    flashTextColor = text;
    if (initialised_)
        ApplyColours();
}

void CCustomMsgDlg::ApplyAttention(const CustomMsgAttention& a)
{
    SetFlash(a.flash);
    SetBeep(a.beep);
    SetFlashColors(a.bkColor, a.textColor);
    SetInterval(a.interval);
}

void CCustomMsgDlg::StartAttentionTimer()
{
    StopAttentionTimer();
    if (interval != 0)
        timers_->SetTimer(kAttentionTimerId, static_cast<uint32_t>(interval));
}

void CCustomMsgDlg::StopAttentionTimer()
{
    timers_->KillTimer(kAttentionTimerId);
}

bool CCustomMsgDlg::AttentionTimerRunning() const
{
    return timers_->IsActive(kAttentionTimerId);
}

void CCustomMsgDlg::OnAttentionTimer()
{
    StopAttentionTimer();
    flashOn = !flashOn;
    if (flashOn && beep)
        PlayWarningSound();
    if (flash)
        ApplyColours();
    StartAttentionTimer();
}

void CCustomMsgDlg::PlayWarningSound()
{
    QApplication::beep();
}

void CCustomMsgDlg::ApplyColours()
{
    if (!InFlashColours()) {
        setPalette(normalPalette_);
        update();
        return;
    }
    QPalette p = normalPalette_;
    const QColor bk = QColorOf(flashBkColor);
    const QColor text = QColorOf(flashTextColor);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, bk);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    setAutoFillBackground(true);
    setPalette(p);
    update();
}

void CCustomMsgDlg::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        controls::CheckNoticeMayShow("message box");
        OnInitDialog();
    }
    ui::DialogBase::showEvent(event);
}

void CCustomMsgDlg::OnInitDialog()
{
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    if (!caption.isEmpty())
        setWindowTitle(caption);
    const std::vector<std::string> lines = controls::SplitMessageLines(message.toStdString());
    if (!message.isEmpty()) {
        QStringList text;
        for (const std::string& line : lines)
            text << QString::fromStdString(line);
        messageEdit->setPlainText(text.join(QLatin1Char('\n')));
    }
    for (int i = 0; i < 3; ++i)
        if (!buttonTexts_[i].isEmpty())
            buttons_[i]->setText(buttonTexts_[i]);

    // Measure as the edit shows the text; the edit's frame and margins count
    // as part of the room a line needs.
    const QFontMetrics fm(messageEdit->font());
    int widest = 0;
    int lineHeight = fm.lineSpacing();
    for (const std::string& line : lines)
        widest = std::max(widest, fm.boundingRect(QRect(), Qt::TextExpandTabs, QString::fromStdString(line)).width());
    const int chrome = 2 * (messageEdit->frameWidth() + static_cast<int>(messageEdit->document()->documentMargin()));
    const controls::MsgGrowth growth =
        controls::ComputeMsgGrowth(message.isEmpty() ? 0 : widest + chrome, lineHeight,
                                   static_cast<int>(lines.size()), messageEdit->width(),
                                   messageEdit->height() - chrome);

    QWidget* focused = focusWidget();
    resize(width() + growth.dx, height() + growth.dy);
    messageEdit->resize(messageEdit->width() + growth.dx, messageEdit->height() + growth.dy);
    std::array<controls::MsgButtonRect, 3> rects;
    for (int i = 0; i < 3; ++i)
        rects[static_cast<size_t>(i)] = {buttons_[i]->x(), buttons_[i]->y(), buttons_[i]->width()};
    const auto places = controls::PlaceMsgButtons(layout, rects, growth, width());
    for (int i = 0; i < 3; ++i) {
        buttons_[i]->move(places[static_cast<size_t>(i)].x, places[static_cast<size_t>(i)].y);
        buttons_[i]->setVisible(places[static_cast<size_t>(i)].visible);
    }
    if (focused)
        focused->setFocus();

    ApplyColours();
    if (beep)
        PlayWarningSound();
    StartAttentionTimer();
    if (focusCancel)
        buttons_[1]->setFocus();
}

#include "libs/tone/ui/CustomGainDlg.h"

#include "libs/tone/ui/CustomSlider.h"
#include "libs/tone/ui/HistgramWnd.h"
#include "libs/tone/ui/SideButtons.h"
#include "libs/tone/ui/ToneIcons.h"
#include "strings/StringIds.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tone {

namespace {

constexpr int histogramWidth = 256;
constexpr int histogramHeight = 170;

int EditInt(const QLineEdit* edit)
{
    return static_cast<int>(std::clamp<long long>(win::ParseLeadingInt(edit->text().toStdString()), INT32_MIN, INT32_MAX));
}

} // namespace

CCustomGainDlg::CCustomGainDlg(int16_t& brightness, double& contrast, std::function<void()> committed, QWidget* parent,
                               int planeWidth, int planeHeight, const uint16_t* plane)
    : QDialog(parent), brightnessTarget_(brightness), contrastTarget_(contrast), committed_(std::move(committed)),
      brightness_(brightness), contrastPercent_(static_cast<int>(contrast * 100)), planeWidth_(planeWidth),
      planeHeight_(planeHeight), plane_(plane), slider_(new CCustomSlider(this)),
      histogram_(new CHistgramWnd(this)), brightnessEdit_(new QLineEdit(this)), contrastEdit_(new QLineEdit(this))
{
    setWindowTitle(ui::StringText(text::GainCaption));
    slider_->sliderMin = -20;
    slider_->sliderMax = 200;
    slider_->AddThumb(-20, 20, ThumbIcon(Qt::black), brightness_);
    slider_->AddThumb(40, 200, ThumbIcon(Qt::white), contrastPercent_);
    for (int tick : {0, 20, 40, 100})
        slider_->AddTick(tick);

    // Open with the black point at minus the brightness and the white point
    // that gives the contrast.
    slider_->SetThumbPos(0, std::clamp(-brightness_, -20, 20));
    slider_->SetThumbPos(1, WhitePoint(contrastPercent_));

    // One slider unit spans a hundredth of the histogram's width, and the
    // histogram starts under the slider's value 0.
    const int inset = slider_->WidestThumb() / 2;
    histogram_->setFixedSize(histogramWidth, histogramHeight);
    slider_->setFixedSize(2 * inset + static_cast<int>(2.21 * histogramWidth), 26);
    auto* plot = new QWidget(this);
    plot->setFixedSize(slider_->width(), histogramHeight + slider_->height());
    histogram_->setParent(plot);
    slider_->setParent(plot);
    histogram_->move(inset + static_cast<int>(0.2 * histogramWidth), 0);
    slider_->move(0, histogramHeight);

    auto* edits = new QGridLayout;
    edits->addWidget(new QLabel(ui::StringText(text::GainLevel), this), 1, 0);
    edits->addWidget(new QLabel(ui::StringText(text::GainBrightness), this), 0, 1);
    edits->addWidget(new QLabel(ui::StringText(text::GainContrast), this), 0, 3);
    edits->addWidget(brightnessEdit_, 1, 1);
    edits->addWidget(new QLabel(ui::StringText(text::Percent), this), 1, 2);
    edits->addWidget(contrastEdit_, 1, 3);
    edits->addWidget(new QLabel(ui::StringText(text::Percent), this), 1, 4);
    edits->setColumnStretch(5, 1);
    brightnessEdit_->setFixedWidth(56);
    contrastEdit_->setFixedWidth(56);

    auto* left = new QVBoxLayout;
    left->addLayout(edits);
    left->addWidget(plot);
    const auto [ok, cancel] = LayOutWithSideButtons(this, left);

    WriteEdits();
    // Entering an edit commits the other one; the dialog opens with the
    // focus on OK so that opening commits nothing.
    ok->setFocus();
    brightnessEdit_->installEventFilter(this);
    contrastEdit_->installEventFilter(this);
    connect(contrastEdit_, &QLineEdit::textEdited, this, [this] {
        contrastPercent_ = EditInt(contrastEdit_);
        slider_->SetThumbPos(1, WhitePoint(contrastPercent_));
    });
    connect(brightnessEdit_, &QLineEdit::textEdited, this, [this] {
        brightness_ = EditInt(brightnessEdit_);
        slider_->SetThumbPos(0, std::clamp(-brightness_, -20, 20));
    });
    connect(slider_, &CCustomSlider::thumbMoved, this, &CCustomGainDlg::ThumbMoved);
    connect(slider_, &CCustomSlider::dragEnded, this, [this] {
        ValidateBrightness();
        ValidateContrast();
        Commit();
    });
    connect(ok, &QPushButton::clicked, this, &CCustomGainDlg::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CCustomGainDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The owner sets the histogram's level range between construction and
    // showing.
    if (planeCounted_)
        return;
    planeCounted_ = true;
    histogram_->margin = 8;
    if (plane_ && planeWidth_ > 0 && planeHeight_ > 0 && histogram_->lowLevel <= histogram_->highLevel)
        histogram_->SetPlaneData(planeWidth_, planeHeight_, plane_, histogram_->lowLevel, histogram_->highLevel);
}

int CCustomGainDlg::WhitePoint(int contrastPercent) const
{
    if (contrastPercent == 0)
        return 40;
    const int b = slider_->GetThumbPos(0);
    const int w = static_cast<int>((100.0 - b) * 100 / contrastPercent + b + 0.555);
    return std::clamp(w, 40, 200);
}

void CCustomGainDlg::ThumbMoved(int index, int position)
{
    if (index == 0) {
        const int w = slider_->GetThumbPos(1);
        brightness_ = -position;
        contrastPercent_ = position == w ? 6400 : static_cast<int>((100.0 - position) * 100 / (w - position) + 0.555);
    } else if (index == 1) {
        const int b = slider_->GetThumbPos(0);
        brightness_ = -b;
        contrastPercent_ = position == b ? 6400 : static_cast<int>((100.0 - b) * 100 / (position - b) + 0.555);
    } else {
        return;
    }
    WriteEdits();
}

void CCustomGainDlg::WriteEdits()
{
    brightnessEdit_->setText(QString::number(brightness_));
    contrastEdit_->setText(QString::number(contrastPercent_));
}

void CCustomGainDlg::ValidateBrightness()
{
    brightness_ = std::clamp(EditInt(brightnessEdit_), -100, 100);
    brightnessEdit_->setText(QString::number(brightness_));
}

void CCustomGainDlg::ValidateContrast()
{
    contrastPercent_ = std::clamp(EditInt(contrastEdit_), 0, 6400);
    contrastEdit_->setText(QString::number(contrastPercent_));
}

void CCustomGainDlg::Commit()
{
    brightnessTarget_ = static_cast<int16_t>(brightness_);
    contrastTarget_ = contrastPercent_ / 100.0;
    if (committed_)
        committed_();
    notify.Post();
}

void CCustomGainDlg::GuardedCommit(void (CCustomGainDlg::*validate)())
{
    // A commit that moves the focus must not start another one.
    if (busy_)
        return;
    busy_ = true;
    (this->*validate)();
    Commit();
    busy_ = false;
}

void CCustomGainDlg::Accept()
{
    // A value typed into an edit and confirmed with OK is kept.
    ValidateBrightness();
    ValidateContrast();
    Commit();
    accept();
}

bool CCustomGainDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Entering one edit commits the other one.
    if (event->type() == QEvent::FocusIn) {
        if (watched == brightnessEdit_)
            GuardedCommit(&CCustomGainDlg::ValidateContrast);
        else if (watched == contrastEdit_)
            GuardedCommit(&CCustomGainDlg::ValidateBrightness);
    }
    return QDialog::eventFilter(watched, event);
}

void CCustomGainDlg::keyPressEvent(QKeyEvent* event)
{
    // Neither Enter nor Escape closes the dialog; Enter commits the edit.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == brightnessEdit_)
            GuardedCommit(&CCustomGainDlg::ValidateBrightness);
        else if (focusWidget() == contrastEdit_)
            GuardedCommit(&CCustomGainDlg::ValidateContrast);
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace tone

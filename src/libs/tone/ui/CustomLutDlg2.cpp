#include "libs/tone/ui/CustomLutDlg2.h"

#include "strings/StringIds.h"
#include "libs/tone/ui/TypingLimit.h"
#include "libs/tone/ui/UpDown.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tone {

namespace {

// The gamma in hundredths, as the edit shows it: gamma is kept as v / 100 in
// a float, which truncating would turn into v - 1 for many values (0.29f is
// 28.99... hundredths), so each drag step would lose one.
int Hundredths(float gamma)
{
    return static_cast<int>(std::lround(static_cast<double>(gamma) * 100));
}

enum DragMode { NoDrag = 0, LowHandle = 1, ShiftBoth = 2, HighHandle = 3, GammaHandle = 4 };

// The preview runs over 4096 entries, four per level, so that every level
// of 0..1023 has its own place on the graph's 0..1023 axis.
constexpr int previewScale = 4;

} // namespace

CCustomLutDlg2::CCustomLutDlg2(const LutLevels& levels, std::function<void(const LutLevels&)> apply, QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)), graphArea_(new QWidget(this)), highEdit_(new QLineEdit(this)),
      lowEdit_(new QLineEdit(this)), gammaEdit_(new QLineEdit(this)),
      invert_(new QCheckBox(ui::StringText(text::LutInv), this)), highUpDown_(new UpDown(this)),
      lowUpDown_(new UpDown(this)), gammaUpDown_(new UpDown(this)), shiftUpDown_(new UpDown(this)),
      timer_(new QTimer(this))
{
    setWindowTitle(ui::StringText(text::LutCaption));
    // A curve whose lower level is not below its upper one is inverted.
    low_ = levels.lower;
    high_ = levels.upper;
    gamma_ = levels.coefficient;
    inverted_ = levels.upper <= levels.lower;
    if (levels.upper < levels.lower)
        std::swap(low_, high_);

    graphArea_->setFixedSize(326, 218);
    graphArea_->installEventFilter(this);
    graphArea_->setAttribute(Qt::WA_OpaquePaintEvent);
    TypingLimit::Apply(highEdit_, 4, true);
    TypingLimit::Apply(lowEdit_, 4, true);
    TypingLimit::Apply(gammaEdit_, 4, false);
    for (QLineEdit* e : {highEdit_, lowEdit_, gammaEdit_}) {
        e->setFixedWidth(64);
        e->installEventFilter(this);
    }
    lowEdit_->setAlignment(Qt::AlignRight);
    gammaEdit_->setAlignment(Qt::AlignRight);
    highUpDown_->SetBuddy(highEdit_);
    lowUpDown_->SetBuddy(lowEdit_);
    gammaUpDown_->SetBuddy(gammaEdit_);
    invert_->setChecked(inverted_);
    WriteEdits();

    auto* side = new QGridLayout;
    side->addWidget(highEdit_, 0, 0);
    side->addWidget(highUpDown_, 0, 1);
    side->addWidget(new QLabel(ui::StringText(text::LutGamma), this), 1, 0, 1, 2);
    side->addWidget(gammaEdit_, 2, 0);
    side->addWidget(gammaUpDown_, 2, 1);
    side->addWidget(new QLabel(ui::StringText(text::LutBrightness), this), 3, 0);
    side->addWidget(shiftUpDown_, 3, 1);
    side->addWidget(invert_, 4, 0, 1, 2);
    side->addWidget(lowEdit_, 5, 0);
    side->addWidget(lowUpDown_, 5, 1);
    side->setRowStretch(6, 1);
    auto* upper = new QHBoxLayout;
    upper->addWidget(graphArea_);
    upper->addLayout(side);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* ok = new QPushButton(ui::StringText(text::Ok), this);
    auto* cancel = new QPushButton(ui::StringText(text::Cancel), this);
    for (QPushButton* b : {ok, cancel})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addLayout(upper);
    top->addWidget(line);
    top->addLayout(buttons);

    graph_.Layout({0, 0, graphArea_->width(), graphArea_->height()}, {}, 0, maxLevel);

    timer_->setSingleShot(true);
    timer_->setInterval(notifyDelayMs);
    connect(timer_, &QTimer::timeout, this, [this] { Apply(true); });
    connect(highUpDown_, &UpDown::deltaPos, this,
            [this](int s) { Step([this, s] { high_ = HighRule(EditValue(highEdit_) + s); WriteEdit(highEdit_); }); });
    connect(lowUpDown_, &UpDown::deltaPos, this,
            [this](int s) { Step([this, s] { low_ = LowRule(EditValue(lowEdit_) + s); WriteEdit(lowEdit_); }); });
    connect(gammaUpDown_, &UpDown::deltaPos, this, [this](int s) {
        Step([this, s] {
            gamma_ = std::clamp(GammaHundredths() + s, 1, 1000) / 100.0f;
            WriteEdit(gammaEdit_);
        });
    });
    connect(shiftUpDown_, &UpDown::deltaPos, this, [this](int s) { Shift(s); });
    connect(invert_, &QCheckBox::clicked, this, [this](bool checked) {
        inverted_ = checked;
        Apply(true);
    });
    connect(ok, &QPushButton::clicked, this, &CCustomLutDlg2::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ok->setFocus();
    // Opening applies the values to the curve and notifies the caller, once
    // the caller has had the chance to say where to.
    QTimer::singleShot(0, this, [this] { Apply(true); });
}

std::optional<int> CCustomLutDlg2::ParseGamma(const QString& text)
{
    // Read as the decimal text it is, truncated to hundredths: "0.29" is 29,
    // where a product of floating-point values would give 28.
    long long whole = 0;
    int fraction = 0;
    int fractionDigits = 0;
    int points = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (++points > 1)
                return std::nullopt;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            const int digit = c.digitValue();
            if (points == 0)
                whole = std::min(whole * 10 + digit, 1000000LL); // far above the gamma limit
            else if (fractionDigits < 2)
                fraction = fraction * 10 + digit, ++fractionDigits;
        } else {
            return std::nullopt;
        }
    }
    if (fractionDigits == 1)
        fraction *= 10;
    return static_cast<int>(whole * 100 + fraction);
}

int CCustomLutDlg2::GammaHundredths() const
{
    const std::optional<int> v = ParseGamma(gammaEdit_->text());
    if (!v || *v < 1)
        return 1;
    return std::min(*v, 1000);
}

int CCustomLutDlg2::HighRule(int a) const
{
    if (a < 0 || a <= low_)
        return low_ + 1;
    return std::min(a, maxLevel);
}

int CCustomLutDlg2::LowRule(int a) const
{
    if (a < 0)
        return 0;
    if (a > maxLevel || a >= high_)
        return high_ - 1;
    return a;
}

int CCustomLutDlg2::EditValue(const QLineEdit* edit) const
{
    return static_cast<int>(std::clamp<long long>(win::ParseLeadingInt(edit->text().toStdString()), INT32_MIN, INT32_MAX));
}

void CCustomLutDlg2::WriteEdit(QLineEdit* edit)
{
    if (edit == highEdit_)
        edit->setText(QString::number(high_));
    else if (edit == lowEdit_)
        edit->setText(QString::number(low_));
    else if (edit == gammaEdit_)
        edit->setText(QString::fromStdString(win::FormatString("%.2f", static_cast<double>(gamma_))));
}

void CCustomLutDlg2::WriteEdits()
{
    for (QLineEdit* edit : {highEdit_, lowEdit_, gammaEdit_})
        WriteEdit(edit);
}

void CCustomLutDlg2::CommitEdit(QObject* edit)
{
    if (edit == highEdit_)
        high_ = HighRule(EditValue(highEdit_));
    else if (edit == lowEdit_)
        low_ = LowRule(EditValue(lowEdit_));
    else if (edit == gammaEdit_)
        gamma_ = GammaHundredths() / 100.0f;
    else
        return;
    WriteEdit(static_cast<QLineEdit*>(edit));
    Apply(true);
}

void CCustomLutDlg2::Shift(int step)
{
    const int h = EditValue(highEdit_);
    const int l = EditValue(lowEdit_);
    const int s = std::clamp(step, -l, maxLevel - h);
    if (s == 0)
        return;
    Step([this, h, l, s] {
        high_ = h + s;
        low_ = l + s;
        WriteEdit(highEdit_);
        WriteEdit(lowEdit_);
    });
}

void CCustomLutDlg2::Step(std::function<void()> change)
{
    change();
    Apply(false);
    // The caller converts once the arrows rest.
    timer_->start();
}

LutLevels CCustomLutDlg2::BuildPreview()
{
    const LutLevels levels{static_cast<uint16_t>(inverted_ ? high_ : low_),
                           static_cast<uint16_t>(inverted_ ? low_ : high_), gamma_};
    preview_.whiteInput = levels.upper * previewScale;
    preview_.blackInput = levels.lower * previewScale;
    preview_.gamma = Hundredths(gamma_);
    preview_.wide = true;
    preview_.Build();
    graphArea_->update();
    return levels;
}

void CCustomLutDlg2::Apply(bool notifyCaller)
{
    const LutLevels levels = BuildPreview();
    if (apply_)
        apply_(levels);
    if (notifyCaller)
        notify.Post();
}

void CCustomLutDlg2::OnOk()
{
    const int h = EditValue(highEdit_);
    if (h < 0 || h > maxLevel || h <= low_) {
        ui::MessageBox(text::LutBadHigh, ui::MB_OK);
        highEdit_->selectAll();
        highEdit_->setFocus();
        return;
    }
    const int l = EditValue(lowEdit_);
    if (l < 0 || l > maxLevel || l >= high_) {
        ui::MessageBox(text::LutBadLow, ui::MB_OK);
        lowEdit_->selectAll();
        lowEdit_->setFocus();
        return;
    }
    const std::optional<int> g = ParseGamma(gammaEdit_->text());
    if (!g || *g < 1 || *g > 1000) {
        ui::MessageBox(text::LutBadGamma, ui::MB_OK);
        gammaEdit_->selectAll();
        gammaEdit_->setFocus();
        return;
    }
    accept();
}

void CCustomLutDlg2::MousePress(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    int mode = NoDrag;
    if (event->button() == Qt::LeftButton)
        mode = graph_.HitTest({p.x(), p.y()}, true);
    else if (event->button() == Qt::RightButton && graph_.HitTest({p.x(), p.y()}, false) == GammaGraph::Middle)
        mode = ShiftBoth;
    if (mode == NoDrag)
        return;
    // Take what the edits hold before the drag moves it.
    high_ = HighRule(EditValue(highEdit_));
    low_ = LowRule(EditValue(lowEdit_));
    gamma_ = GammaHundredths() / 100.0f;
    WriteEdits();
    BuildPreview();
    dragMode_ = mode;
    anchor_ = p;
    graphArea_->grabMouse();
}

void CCustomLutDlg2::MouseMove(QMouseEvent* event)
{
    if (dragMode_ == NoDrag)
        return;
    const QPoint p = event->position().toPoint();
    const int dx = p.x() - anchor_.x();
    const win::RECT& inner = graph_.Inner();
    const int plotWidth = std::max(inner.right - inner.left, 1);
    const int step = dragMode_ == GammaHandle ? (dx / 2) * 10 : dx * (graph_.RangeMax() - graph_.RangeMin()) / plotWidth;
    if (step == 0)
        return;
    anchor_ = p;
    const bool left = event->buttons() & Qt::LeftButton;
    const bool rightOnly = (event->buttons() & Qt::RightButton) && !left;
    if (left && dragMode_ == LowHandle)
        low_ = LowRule(low_ + step);
    else if (left && dragMode_ == HighHandle)
        high_ = HighRule(high_ + step);
    else if (left && dragMode_ == GammaHandle)
        gamma_ = std::clamp(Hundredths(gamma_) + step, 1, 1000) / 100.0f;
    else if (rightOnly && dragMode_ == ShiftBoth) {
        const int s = std::clamp(step, -low_, maxLevel - high_);
        high_ += s;
        low_ += s;
    } else
        return;
    WriteEdits();
    Apply(false);
}

void CCustomLutDlg2::MouseRelease(QMouseEvent* event)
{
    const bool ends = (event->button() == Qt::LeftButton &&
                       (dragMode_ == LowHandle || dragMode_ == HighHandle || dragMode_ == GammaHandle)) ||
                      (event->button() == Qt::RightButton && dragMode_ == ShiftBoth);
    if (!ends)
        return;
    dragMode_ = NoDrag;
    graphArea_->releaseMouse();
    Apply(true);
}

bool CCustomLutDlg2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == graphArea_) {
        switch (event->type()) {
        case QEvent::Paint: {
            QPainter painter(graphArea_);
            painter.fillRect(graphArea_->rect(), Qt::white);
            graph_.Paint(painter, preview_);
            return true;
        }
        case QEvent::MouseButtonPress:
            MousePress(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseMove:
            MouseMove(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            MouseRelease(static_cast<QMouseEvent*>(event));
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving an edit commits it through its rule.
        CommitEdit(watched);
    }
    return QDialog::eventFilter(watched, event);
}

void CCustomLutDlg2::keyPressEvent(QKeyEvent* event)
{
    // Enter commits the edit it was typed in; neither Enter nor Escape
    // closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CommitEdit(focusWidget());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tone

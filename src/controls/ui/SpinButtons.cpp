#include "controls/ui/SpinButtons.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

CSpinButtons::CSpinButtons(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(1); });
}

void CSpinButtons::SetBuddy(QLineEdit* edit, bool buddyInt)
{
    if (buddy_)
        buddy_->removeEventFilter(this);
    buddy_ = edit;
    buddyInt_ = buddyInt;
    if (buddy_)
        buddy_->installEventFilter(this);
}

void CSpinButtons::SetRange(int min, int max)
{
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    pos_ = std::clamp(pos_, min_, max_);
}

void CSpinButtons::SetPos(int pos)
{
    pos_ = std::clamp(pos, min_, max_);
}

void CSpinButtons::Step(int delta)
{
    if (buddyInt_ && buddy_) {
        bool ok = false;
        const int typed = buddy_->text().trimmed().toInt(&ok);
        pos_ = std::clamp((ok ? typed : pos_) - delta, min_, max_);
        buddy_->setText(QString::number(pos_));
    }
    emit deltaPos(delta);
}

bool CSpinButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

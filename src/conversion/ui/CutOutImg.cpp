#include "conversion/ui/CutOutImg.h"

#include "formats/Bitmap.h"
#include "formats/ui/BitmapImage.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/ui/UpDownArrows.h"
#include "strings/StringIds.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <array>

namespace conversion {

namespace {

const QColor kBackground(192, 192, 192);

const std::array<QColor, 8> kColours{QColor(255, 255, 255), QColor(0, 0, 255),   QColor(0, 255, 0),
                                     QColor(0, 255, 255),   QColor(255, 0, 0),   QColor(255, 0, 255),
                                     QColor(255, 255, 0),   QColor(0, 0, 0)};

} // namespace

CCutOutImg::CCutOutImg(FrameRead read, int resize, bool flipTopBottom, bool flipLeftRight, QWidget* parent)
    : QDialog(parent), read_(std::move(read)), resize_(resize), flipTopBottom_(flipTopBottom),
      flipLeftRight_(flipLeftRight)
{
    setWindowTitle(ui::StringText(uitext::Cutout));
    const auto named = [](QWidget* w, int id) { w->setObjectName(QString::number(id)); };
    ok_ = new QPushButton(tr("OK"), this);
    named(ok_, kOk);
    ok_->setDefault(true);
    cancel_ = new QPushButton(ui::StringText(uitext::Cancel), this);
    named(cancel_, kCancel);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    for (const bool x : {true, false}) {
        auto* label = new QLabel(x ? tr("X") : tr("Y"), this);
        label->setObjectName(QString::number(x ? 1257 : 1259));
        auto* edit = new QLineEdit(this);
        named(edit, x ? kXEdit : kYEdit);
        edit->installEventFilter(this);
        auto* spin = new ui::UpDownArrows(this);
        named(spin, x ? kXSpin : kYSpin);
        spin->SetBuddyEdit(edit);
        connect(spin, &ui::UpDownArrows::arrowed, this, [this, x](int up) { Step(x, up); });
        (x ? xEdit_ : yEdit_) = edit;
    }
}

CCutOutImg::~CCutOutImg()
{
    // The edits go after this part of the object: no focus notice may reach it.
    xEdit_->removeEventFilter(this);
    yEdit_->removeEventFilter(this);
}

QWidget* CCutOutImg::Control(int id) const { return findChild<QWidget*>(QString::number(id)); }

void CCutOutImg::SetPreviewSize(int width, int height)
{
    previewWidth_ = width;
    previewHeight_ = height;
    geometry_.SetPreviewSize(width, height);
}

void CCutOutImg::SetCutRect(const win::RECT& r) { geometry_.SetCutRect(r); }

void CCutOutImg::SetSteps(int xUnits, int xPixels, int yUnits, int yPixels)
{
    geometry_.SetSteps(xUnits, xPixels, yUnits, yPixels);
}

void CCutOutImg::SetRanges(int xMin, int xMax, int yMin, int yMax) { geometry_.SetRanges(xMin, xMax, yMin, yMax); }

int CCutOutImg::exec()
{
    Prepare();
    return QDialog::exec();
}

void CCutOutImg::Prepare()
{
    if (prepared_)
        return;
    prepared_ = true;
    const int buttonWidth = 75, buttonHeight = 23;
    setFixedSize(previewWidth_ + buttonWidth + 10, previewHeight_);
    ok_->setGeometry(previewWidth_ + 5, 20, buttonWidth, buttonHeight);
    cancel_->setGeometry(previewWidth_ + 5, buttonHeight + 30, buttonWidth, buttonHeight);
    int width = 0, height = 0;
    if (read_) {
        frame_ = read_();
        if (!frame_ || frame_->isNull()) {
            frame_.reset();
            ui::MessageBox(IDS_NO_RESOURCE, ui::MB_OK);
        } else {
            width = frame_->width();
            height = frame_->height();
            picture_ = BitmapImage(*frame_)
                           .scaled(width / 2, height / 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                           .mirrored(flipLeftRight_, flipTopBottom_);
        }
    }
    geometry_.SetFrame(width, height, resize_);
    geometry_.Start();
    // The rows start where OK starts: Cancel's right edge less OK's width.
    const int rowX = previewWidth_ + 5;
    for (const bool x : {true, false}) {
        const int y = buttonHeight + 30 + (x ? buttonHeight + 10 : 2 * buttonHeight + 20);
        Control(x ? 1257 : 1259)->setGeometry(rowX, y, 12, 21);
        Control(x ? kXEdit : kYEdit)->setGeometry(rowX + 12, y, 48, 21);
        Control(x ? kXSpin : kYSpin)->setGeometry(rowX + 60, y, 16, 21);
    }
    ShowPosition();
    lastValid_[0] = xEdit_->text();
    lastValid_[1] = yEdit_->text();
    ready_ = true;
}

void CCutOutImg::ShowPosition()
{
    xEdit_->setText(QString::number(geometry_.XValue()));
    yEdit_->setText(QString::number(geometry_.YValue()));
}

void CCutOutImg::ApplyEdit(bool xAxis)
{
    if (!ready_)
        return;
    QLineEdit* edit = xAxis ? xEdit_ : yEdit_;
    QString& last = lastValid_[xAxis ? 0 : 1];
    int value = 0;
    if (geometry_.ValidatePositionText(xAxis, edit->text().toStdString(), value)) {
        last = edit->text();
    } else {
        QApplication::beep();
        edit->setText(last);
    }
    const int targetX = geometry_.TargetX(xEdit_->text().toInt());
    const int targetY = geometry_.TargetY(yEdit_->text().toInt());
    if (xAxis)
        geometry_.MoveCutX(targetX);
    else
        geometry_.MoveCutY(targetY);
    update();
}

void CCutOutImg::Step(bool xAxis, int up)
{
    if (!ready_)
        return;
    const win::RECT r = geometry_.GetCutRect();
    geometry_.SetDragStart({r.left, r.top});
    if (xAxis)
        geometry_.MoveCutX(r.left + up * geometry_.XAxis().pixelsPerStep);
    else
        geometry_.MoveCutY(r.top - up * geometry_.YAxis().pixelsPerStep);
    ShowPosition();
    update();
}

bool CCutOutImg::eventFilter(QObject* watched, QEvent* event)
{
    const bool x = watched == xEdit_, y = watched == yEdit_;
    if ((x || y) && event->type() == QEvent::FocusOut) {
        ApplyEdit(x);
    } else if ((x || y) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplyEdit(x);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CCutOutImg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, previewWidth_, previewHeight_, kBackground);
    const win::RECT image = geometry_.ImageDisplayRect();
    if (!picture_.isNull())
        painter.drawImage(image.left, image.top, picture_);
    painter.setClipRect(1, 1, previewWidth_ - 2, previewHeight_ - 2);
    painter.setPen(QPen(kColours[static_cast<size_t>(colourIndex_)], 1));
    const win::RECT r = geometry_.GetCutRect();
    painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).translated(dragOffset_));
}

void CCutOutImg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (!dragging_) {
            colourIndex_ = (colourIndex_ + 1) % static_cast<int>(kColours.size());
            update();
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    dragFrom_ = event->position().toPoint();
    geometry_.SetDragStart({dragFrom_.x(), dragFrom_.y()});
    setCursor(Qt::SizeAllCursor);
}

void CCutOutImg::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    dragOffset_ = event->position().toPoint() - dragFrom_;
    update();
}

void CCutOutImg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return;
    dragging_ = false;
    unsetCursor();
    dragOffset_ = {};
    const QPoint at = event->position().toPoint();
    geometry_.MoveCutX(at.x());
    geometry_.MoveCutY(at.y());
    ShowPosition();
    update();
}

} // namespace conversion

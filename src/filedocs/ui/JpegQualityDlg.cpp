#include "filedocs/ui/JpegQualityDlg.h"

#include "platform/ui/StringText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int kMinQuality = 1;
constexpr int kMaxQuality = 100;
constexpr int kTickInterval = 11;

} // namespace

JpegQualityDlg::JpegQualityDlg(int quality, int captionFlag, QWidget* parent)
    : QDialog(parent), captionFlag_(captionFlag), quality_(quality), slider_(new QSlider(Qt::Horizontal, this)),
      edit_(new QLineEdit(this)), ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(ui::StringText(uitext::JPEGQualitySetting));
    slider_->setTickPosition(QSlider::NoTicks);
    edit_->setReadOnly(true);
    edit_->setAlignment(Qt::AlignCenter);
    edit_->setValidator(new QIntValidator(kMinQuality, kMaxQuality, edit_));
    edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    ok_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(edit_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(slider_);
    layout->addLayout(buttons);

    connect(slider_, &QSlider::valueChanged, this, &JpegQualityDlg::OnSliderMoved);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void JpegQualityDlg::showEvent(QShowEvent* event)
{
    // The caption comes from the most derived class, which a constructor of
    // the base cannot ask yet.
    if (!initialised_)
        InitDialog();
    QDialog::showEvent(event);
}

void JpegQualityDlg::InitDialog()
{
    initialised_ = true;
    SetCaption();
    const QSignalBlocker block(slider_);
    slider_->setRange(kMinQuality, kMaxQuality);
    slider_->setTickInterval(kTickInterval);
    slider_->setValue(quality_);
    // A stored value outside 1..100 is shown, and returned, as the slider holds it.
    quality_ = slider_->value();
    edit_->setText(QString::number(quality_));
}

void JpegQualityDlg::SetCaption()
{
    if (captionFlag_ == 0)
        setWindowTitle(QString::fromStdString(win::LoadStringText(IDS_MJPEG_QUALITY_CAPTION)));
}

void JpegQualityDlg::OnSliderMoved(int position)
{
    quality_ = position;
    edit_->setText(QString::number(quality_));
}

JpegQualityDlg2::JpegQualityDlg2(const QString& caption, int quality, QWidget* parent)
    : JpegQualityDlg(quality, 0, parent), caption_(caption)
{
}

void JpegQualityDlg2::SetCaption() { setWindowTitle(caption_); }

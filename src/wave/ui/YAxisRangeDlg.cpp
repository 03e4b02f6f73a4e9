#include "wave/ui/YAxisRangeDlg.h"

#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"
#include "wave/ui/WarningBox.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kModeIds[3] = {1741, 1742, 1694};

// A text the user typed as a number: its leading number, if it has one.
bool ReadNumber(const QLineEdit* edit, double& value)
{
    return win::ParseDoublePrefix(edit->text().toStdString(), &value) > 0;
}

} // namespace

YAxisRangeDlg::YAxisRangeDlg(QWidget* parent, uint8_t scaleMode, double minimum, double maximum)
    : QDialog(parent), mode_(scaleMode), minimum_(minimum), maximum_(maximum)
{
    setWindowTitle(ui::StringText(uitext::YAxisScaleTitle));
    setProperty("dialogId", 436);
    const uint32_t captions[3] = {wave::IDS_SCALE_WAVE_DATA, wave::IDS_SCALE_INPUT_RANGE, uitext::ManualInput};
    auto* group = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        modes_[i] = new QRadioButton(ui::StringText(captions[i]), this);
        modes_[i]->setProperty("controlId", kModeIds[i]);
        group->addButton(modes_[i], i);
        layout->addWidget(modes_[i]);
        connect(modes_[i], &QRadioButton::clicked, this, &YAxisRangeDlg::EnableEdits);
    }
    // Any other mode checks no button.
    group->setExclusive(false);
    if (scaleMode < 3)
        modes_[scaleMode]->setChecked(true);
    group->setExclusive(true);
    auto* grid = new QGridLayout;
    minLabel_ = new QLabel(ui::StringText(uitext::Minimum), this);
    maxLabel_ = new QLabel(ui::StringText(uitext::Maximum), this);
    minEdit_ = new QLineEdit(QString::fromStdString(win::FormatString("%f", minimum)), this);
    maxEdit_ = new QLineEdit(QString::fromStdString(win::FormatString("%f", maximum)), this);
    minEdit_->setProperty("controlId", 1743);
    maxEdit_->setProperty("controlId", 1744);
    grid->addWidget(minLabel_, 0, 0);
    grid->addWidget(minEdit_, 0, 1);
    grid->addWidget(maxLabel_, 1, 0);
    grid->addWidget(maxEdit_, 1, 1);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &YAxisRangeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &YAxisRangeDlg::reject);
    layout->addWidget(buttons);
    minEdit_->installEventFilter(this);
    maxEdit_->installEventFilter(this);
    EnableEdits();
}

void YAxisRangeDlg::EnableEdits()
{
    const bool manual = modes_[2]->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(minLabel_), static_cast<QWidget*>(maxLabel_),
                       static_cast<QWidget*>(minEdit_), static_cast<QWidget*>(maxEdit_)})
        w->setEnabled(manual);
}

bool YAxisRangeDlg::CheckRange()
{
    if (!modes_[2]->isChecked())
        return true;
    double lo = 0, hi = 0;
    if (!ReadNumber(minEdit_, lo) || !ReadNumber(maxEdit_, hi) || lo > hi) {
        // The box takes the focus from the edit: that loss is not checked again.
        checking_ = true;
        wave::ShowWarning(wave::IDS_SCALE_RANGE_WRONG);
        checking_ = false;
        return false;
    }
    return true;
}

bool YAxisRangeDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !checking_ && (watched == minEdit_ || watched == maxEdit_))
        CheckRange();
    return QDialog::eventFilter(watched, event);
}

void YAxisRangeDlg::accept()
{
    if (!CheckRange())
        return;
    mode_ = modes_[1]->isChecked() ? 1 : modes_[2]->isChecked() ? 2 : 0;
    minimum_ = win::ParseLeadingDouble(minEdit_->text().toStdString());
    maximum_ = win::ParseLeadingDouble(maxEdit_->text().toStdString());
    QDialog::accept();
}

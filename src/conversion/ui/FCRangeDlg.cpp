#include "conversion/ui/FCRangeDlg.h"

#include "conversion/RangeEntry.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace conversion {
namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CFCRangeDlg::CFCRangeDlg(double start, double end, double recStart, double recEnd, bool showValues,
                         const FcTimeStyle& style, QWidget* parent)
    : ui::DialogBase(parent), style_(style), start_(start), end_(end), recStart_(recStart), recEnd_(recEnd)
{
    setWindowTitle(ui::StringText(uitext::ConversionRange));
    auto* grid = new QGridLayout(this);
    auto* startLabel = new QLabel(style.timeDisplay ? ui::StringText(uitext::StartSec) : Text(win::LoadStringText(IDS_START_FRAME_LABEL)), this);
    auto* endLabel = new QLabel(style.timeDisplay ? ui::StringText(uitext::EndSec) : Text(win::LoadStringText(IDS_END_FRAME_LABEL)), this);
    startEdit_ = new QLineEdit(this);
    endEdit_ = new QLineEdit(this);
    startEdit_->setObjectName(QStringLiteral("startEdit"));
    endEdit_->setObjectName(QStringLiteral("endEdit"));
    startLabel->setBuddy(startEdit_);
    endLabel->setBuddy(endEdit_);
    if (showValues) {
        startEdit_->setText(Text(RangeCellText(start, style)));
        endEdit_->setText(Text(RangeCellText(end, style)));
    }
    auto* rangeLabel = new QLabel(ui::StringText(uitext::TvrsRange), this);
    auto* range = new QLabel(Text(RangeCellText(recStart, style) + " TO " + RangeCellText(recEnd, style)), this);
    range->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    range->setObjectName(QStringLiteral("rangeText"));
    SetControlId(kStartEdit, startEdit_);
    SetControlId(kEndEdit, endEdit_);
    SetControlId(kRangeText, range);
    grid->addWidget(startLabel, 0, 0);
    grid->addWidget(startEdit_, 0, 1);
    grid->addWidget(endLabel, 1, 0);
    grid->addWidget(endEdit_, 1, 1);
    grid->addWidget(rangeLabel, 2, 0);
    grid->addWidget(range, 2, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CFCRangeDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CFCRangeDlg::reject);
    grid->addWidget(buttons, 3, 0, 1, 2);
}

void CFCRangeDlg::showEvent(QShowEvent* event)
{
    ui::DialogBase::showEvent(event);
    QLineEdit* first = focusColumn_ == 4 || focusColumn_ == 8 ? endEdit_
                       : focusColumn_ == 3 || focusColumn_ == 7 ? startEdit_
                                                                : nullptr;
    if (first) {
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
}

void CFCRangeDlg::accept()
{
    const RangeEntry entry = CheckRangeEntry(startEdit_->text().toStdString(), endEdit_->text().toStdString(),
                                             style_.timeDisplay, recStart_, recEnd_);
    if (!entry.ok) {
        ui::MessageBox(entry.message, ui::MB_OK);
        (entry.endAtFault ? endEdit_ : startEdit_)->setFocus(Qt::OtherFocusReason);
        return;
    }
    start_ = entry.start;
    end_ = entry.end;
    QDialog::accept();
}

} // namespace conversion

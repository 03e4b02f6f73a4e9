#include "conversion/ui/FormatConvStopDlg.h"

#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace conversion {

CFormatConvStopDlg::CFormatConvStopDlg(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(ui::StringText(uitext::FormatConversionInterruption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ui::StringText(uitext::IsTheFormatConversionAbortedAbortWillAbo),
                                 this));
    auto* row = new QHBoxLayout;
    auto* abort = new QPushButton(ui::StringText(uitext::Abort), this);
    auto* abortNow = new QPushButton(ui::StringText(uitext::AbortNow), this);
    auto* cancel = new QPushButton(ui::StringText(uitext::Cancel), this);
    SetControlId(kAbort, abort);
    SetControlId(kAbortNow, abortNow);
    SetControlId(2, cancel);
    abort->setDefault(true);
    connect(abort, &QPushButton::clicked, this, [this] {
        abortNow_ = false;
        QDialog::accept();
    });
    connect(abortNow, &QPushButton::clicked, this, [this] {
        abortNow_ = true;
        QDialog::accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addWidget(abort);
    row->addWidget(abortNow);
    row->addWidget(cancel);
    layout->addLayout(row);
}

} // namespace conversion

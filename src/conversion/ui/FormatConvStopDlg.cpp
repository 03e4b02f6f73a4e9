#include "conversion/ui/FormatConvStopDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace conversion {

CFormatConvStopDlg::CFormatConvStopDlg(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(tr("Format conversion interruption"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Is the format conversion aborted?\n\n Abort           will Abort at the next "
                                    "place after this file\n Abort Now     will Abort immediately\n Cancel         "
                                    "will cancel the Abort Process (No Action)"),
                                 this));
    auto* row = new QHBoxLayout;
    auto* abort = new QPushButton(tr("Abort"), this);
    auto* abortNow = new QPushButton(tr("Abort Now"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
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

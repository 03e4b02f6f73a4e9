#include "options/ui/OptionDialog.h"

#include "options/AppSettingsStore.h"
#include "options/ui/OptionPages.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

COptionDialog::COptionDialog(_APP_SETTINGS* store, QWidget* parent)
    : QDialog(parent), store_(store), list_(new QListWidget(this)), stack_(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("COptionDialog"));
    setWindowTitle(ui::StringText(IDS_OPTION_DIALOG_TITLE));
    working_.SetDefault();
    list_->setObjectName(QStringLiteral("optionList"));
    list_->setFixedWidth(150);
    pages_ = {new COptionContentsCommon(this),     new COptionContentsImageMeasurement(this),
              new COptionContentsReport(this),     new COptionContentsReportTemplate(this),
              new COptionContentsSnapshot(this),   new COptionContentsVideoExport(this),
              new COptionContentsAnnotation(this), new COptionContentsWave(this)};
    for (COptionContentsBase* page : pages_) {
        list_->addItem(page->Caption());
        stack_->addWidget(page);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionDialog::reject);
    auto* body = new QHBoxLayout;
    body->addWidget(list_);
    body->addWidget(stack_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(640, 420);
    connect(list_, &QListWidget::currentRowChanged, this, &COptionDialog::OnSelectionChanged);
}

COptionContentsBase* COptionDialog::Page(int index) const
{
    return index >= 0 && index < int(pages_.size()) ? pages_[size_t(index)] : nullptr;
}

void COptionDialog::SelectPage(int index)
{
    const QSignalBlocker block(list_);
    list_->setCurrentRow(index);
    stack_->setCurrentIndex(index);
    current_ = index;
}

void COptionDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        if (store_)
            working_ = store_->Options;
        for (COptionContentsBase* page : pages_)
            page->LoadSettings(working_);
        SelectPage(0);
    }
    QDialog::showEvent(event);
}

void COptionDialog::OnSelectionChanged()
{
    if (COptionContentsBase* page = Page(current_)) {
        if (!page->Validate()) {
            SelectPage(current_);
            return;
        }
        working_.StoreRecord(page->GetSettings());
    }
    const int index = std::max(0, list_->currentRow());
    if (COptionContentsBase* page = Page(index))
        page->LoadSettings(working_);
    SelectPage(index);
}

void COptionDialog::accept()
{
    if (COptionContentsBase* page = Page(current_)) {
        if (!page->Validate())
            return;
        working_.StoreRecord(page->GetSettings());
    }
    if (store_)
        store_->Options = working_;
    QDialog::accept();
}

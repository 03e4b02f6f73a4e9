#include "controls/ui/FontSetDialog.h"

#include "controls/ui/LanguageFont.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace controls {

QFont DialogFont()
{
    return LanguageFont(0, 9);
}

void SetFontOnDirectChildren(QWidget* window, const QFont& font)
{
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setFont(font);
}

} // namespace controls

win::BOOL CFontSetDialog::OnInitDialog()
{
    m_font = controls::DialogFont();
    controls::SetFontOnDirectChildren(this, m_font);
    return win::TRUE;
}

void CFontSetDialog::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    ui::DialogBase::showEvent(event);
}

CFontSetPropertyPage::CFontSetPropertyPage(const QString& caption, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(caption);
}

win::BOOL CFontSetPropertyPage::OnInitDialog()
{
    if (m_pFont)
        controls::SetFontOnDirectChildren(this, *m_pFont);
    return win::TRUE;
}

void CFontSetPropertyPage::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    QWidget::showEvent(event);
}

CFontSetPropertySheet::CFontSetPropertySheet(const QString& caption, QWidget* parent,
                                             CFontSetPropertyPage* firstPage)
    : ui::DialogBase(parent), m_font(controls::DialogFont()), tabs_(new QTabWidget(this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    AddFontPage(firstPage);
}

void CFontSetPropertySheet::AddFontPage(CFontSetPropertyPage* page)
{
    if (!page)
        return;
    tabs_->addTab(page, page->windowTitle());
    page->SetSheetFont(&m_font);
}

void CFontSetPropertySheet::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        tabs_->tabBar()->setFont(m_font);
    }
    ui::DialogBase::showEvent(event);
}

#include "controls/ui/TabPageSet.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QTabBar>

TabPageSet::TabPageSet(QTabBar* tab) : tabCtrl(tab) {}

TabPageSet::TabPageSet(QListWidget* list) : listBox(list) {}

TabPageSet::~TabPageSet()
{
    DestroyPages();
}

int TabPageSet::GetCurSel() const
{
    if (tabCtrl)
        return tabCtrl->currentIndex();
    if (listBox)
        return listBox->currentRow();
    return -1;
}

QWidget* TabPageSet::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return pages[static_cast<size_t>(index)];
}

void TabPageSet::AddPage(QWidget* page)
{
    if (!page)
        return;
    const QString label = page->windowTitle();
    if (page->isWindow()) {
        const bool visible = page->isVisible();
        const QPoint at = page->pos();
        page->setWindowFlags(Qt::Widget);
        page->move(at);
        page->setVisible(visible);
    }
    Append(label, page);
}

void TabPageSet::AddPage(const QString& label, QWidget* page)
{
    if (page)
        Append(label, page);
}

void TabPageSet::Append(const QString& label, QWidget* page)
{
    pages.emplace_back(page);
    const int index = GetPageCount() - 1;
    if (tabCtrl)
        tabCtrl->insertTab(index, label);
    else if (listBox)
        listBox->insertItem(index, label);
}

void TabPageSet::SelectPage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    previousSel = GetCurSel();
    for (int i = 0; i < GetPageCount(); ++i)
        if (QWidget* page = pages[static_cast<size_t>(i)])
            page->setVisible(i == index);
    if (GetCurSel() != index) {
        // Quietly: the owner's change handler is not run again.
        if (tabCtrl) {
            const QSignalBlocker quiet(tabCtrl);
            tabCtrl->setCurrentIndex(index);
        } else if (listBox) {
            const QSignalBlocker quiet(listBox);
            listBox->setCurrentRow(index);
        }
    }
}

void TabPageSet::MovePages(const QRect& rect, win::BOOL repaint)
{
    for (const QPointer<QWidget>& page : pages)
        if (page) {
            page->setGeometry(rect);
            if (repaint)
                page->update();
        }
}

void TabPageSet::DestroyPages()
{
    for (QPointer<QWidget>& page : pages)
        delete page.data();
    pages.clear();
}

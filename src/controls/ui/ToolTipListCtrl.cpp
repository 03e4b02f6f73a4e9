#include "controls/ui/ToolTipListCtrl.h"

#include "controls/ColumnWidths.h"
#include "controls/ui/ToolTipWidth.h"

#include <QHelpEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// Tips have always been cut to what an 80-character buffer holds.
constexpr int kTipLength = 79;

} // namespace

CToolTipListCtrl::CToolTipListCtrl(QWidget* parent) : ListCtrl(parent) {}

bool CToolTipListCtrl::GetCellTipText(int item, int subItem, QString& text)
{
    text = m_bSorted ? GetItemText(item, subItem) : GetCellToolTip(item, subItem);
    return !text.isEmpty();
}

bool CToolTipListCtrl::SortItems(const Compare& compare)
{
    m_bSorted = true;
    std::vector<QTreeWidgetItem*> items;
    while (topLevelItemCount() > 0)
        items.push_back(takeTopLevelItem(0));
    std::stable_sort(items.begin(), items.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return compare(a->data(0, kDataRole).value<quintptr>(), b->data(0, kDataRole).value<quintptr>()) < 0;
    });
    for (QTreeWidgetItem* item : items)
        addTopLevelItem(item);
    return true;
}

bool CToolTipListCtrl::DeleteAllItems()
{
    const bool done = ListCtrl::DeleteAllItems();
    if (done)
        RemoveAllToolTips();
    return done;
}

bool CToolTipListCtrl::SetItemText(int item, int subItem, const QString& text)
{
    const bool done = ListCtrl::SetItemText(item, subItem, text);
    if (done)
        SetCellToolTip(item, subItem, text);
    return done;
}

int CToolTipListCtrl::InsertItem(int index, const QString& text)
{
    const int row = ListCtrl::InsertItem(index, text);
    // Stored with the row actually inserted, wherever the list placed it.
    if (row != -1)
        SetCellToolTip(row, 0, text);
    return row;
}

int CToolTipListCtrl::InsertItem(const ListItem& record)
{
    const int row = ListCtrl::InsertItem(record);
    if (row != -1 && (record.mask & kItemText))
        SetCellToolTip(row, record.subItem, record.text);
    return row;
}

bool CToolTipListCtrl::SetItem(const ListItem& record)
{
    const bool done = ListCtrl::SetItem(record);
    if (done && (record.mask & kItemText))
        SetCellToolTip(record.item, record.subItem, record.text);
    return done;
}

void CToolTipListCtrl::RemoveAllToolTips()
{
    for (int r = 0; r < topLevelItemCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            RowItem(r)->setData(c, kTipRole, QVariant());
}

int CToolTipListCtrl::SetCellToolTip(int item, int subItem, const QString& text)
{
    QTreeWidgetItem* row = RowItem(item);
    if (!row || subItem < 0 || subItem >= columnCount())
        return 0;
    row->setData(subItem, kTipRole, text);
    return 1;
}

QString CToolTipListCtrl::GetCellToolTip(int item, int subItem)
{
    const QTreeWidgetItem* row = RowItem(item);
    return row ? row->data(subItem, kTipRole).toString() : QString();
}

QString CToolTipListCtrl::TipTextAt(const QPoint& pos)
{
    const HitTest hit = SubItemHitTest(pos);
    QString text;
    if (!(hit.flags & m_wHitMask) || !GetCellTipText(hit.row, hit.column, text))
        return {};
    return text.left(kTipLength);
}

bool CToolTipListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return ListCtrl::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = TipTextAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const HitTest hit = SubItemHitTest(help->pos());
    if (GetToolTipMaxWidth() < 0)
        SetToolTipWidthFromFont(*this);
    QToolTip::showText(help->globalPos(), FitToolTipWidth(text, QFontMetrics(QToolTip::font()), GetToolTipMaxWidth()),
                       viewport(), GetCellRect(hit.row, hit.column));
    return true;
}

bool SaveListColumnWidths(const ListCtrl& list, const std::string& section, const std::vector<std::string>& names,
                          const std::string& iniPath)
{
    if (static_cast<int>(names.size()) != list.GetColumnCount())
        return false;
    return controls::SaveListColumnWidths(section, names, list.GetColumnWidths(), iniPath);
}

#pragma once

// The base of the program's report-view lists: a tool tip for the cell
// under the mouse, either a text stored for that cell or, once the list has
// been sorted, the cell's own text. Stored tips belong to their row, so
// they follow it when rows are inserted, deleted or sorted.

#include "controls/ui/ListCtrl.h"

#include <functional>
#include <string>
#include <vector>

class CToolTipListCtrl : public ListCtrl {
    Q_OBJECT

public:
    explicit CToolTipListCtrl(QWidget* parent = nullptr);

    // The text of a cell's tip; true when it is not empty.
    virtual bool GetCellTipText(int item, int subItem, QString& text);
    // Orders the rows by their item data; from then on tips show the cell
    // texts.
    using Compare = std::function<int(quintptr, quintptr)>;
    virtual bool SortItems(const Compare& compare);
    bool DeleteAllItems() override;
    bool SetItemText(int item, int subItem, const QString& text) override;
    int InsertItem(int index, const QString& text) override;
    int InsertItem(const ListItem& record) override;
    bool SetItem(const ListItem& record) override;
    virtual void RemoveAllToolTips();
    // Stores a tip with the cell's row; 0 when there is no such row.
    virtual int SetCellToolTip(int item, int subItem, const QString& text);
    // The stored tip, empty when there is none.
    virtual QString GetCellToolTip(int item, int subItem);

    // The tip shown at a viewport point (cut to 79 characters), empty for
    // none.
    QString TipTextAt(const QPoint& pos);
    bool IsSorted() const { return m_bSorted; }

protected:
    bool viewportEvent(QEvent* event) override;

private:
    unsigned m_wHitMask = kHitIcon | kHitLabel | kHitStateIcon;
    bool m_bSorted = false;
};

// Writes the list's current column widths with the column names; nothing
// when the name count differs from the column count.
bool SaveListColumnWidths(const ListCtrl& list, const std::string& section, const std::vector<std::string>& names,
                          const std::string& iniPath);

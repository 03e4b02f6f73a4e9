#pragma once

// A check-box list whose cells are edited in place: by a text edit, by a
// drop-down choice whose entries the parent supplies on demand, or by a
// double-click handed to the parent. Row 0 is a first row with its own
// colour and check-box hook. The parent hears of everything through list
// notices: 33787 (posted) a notify cell was double-clicked, 33788 fill the
// entries of a column's drop-down, 33789 a cell edit ended.

#include "controls/ComboCellSets.h"
#include "controls/ui/ChkBoxListCtrl.h"

#include <string>
#include <vector>

class CInPlaceCombo;
class CInPlaceEdit;

class CComboListCtrl : public ChkBoxListCtrl {
    Q_OBJECT

public:
    explicit CComboListCtrl(QWidget* parent = nullptr);

    // Adds the first row (empty, ticked); call once the columns are built.
    virtual void InitList();
    // Check-box clicks: the list does not tick the box itself. Return 1.
    virtual int OnFirstRowCheckChange(bool newState);
    virtual int OnRowCheckChange(int row, bool newState);

    void SetComboColumn(int column, bool firstRow, bool enable) { cells_.SetComboColumn(column, firstRow, enable); }
    void SetNotifyColumn(int column, bool firstRow, bool enable) { cells_.SetNotifyColumn(column, firstRow, enable); }
    void SetEditColumn(int column, bool firstRow, bool enable) { cells_.SetEditColumn(column, firstRow, enable); }
    int IsComboCell(int row, int column) const { return cells_.IsComboCell(row, column); }
    int IsNotifyCell(int row, int column) const { return cells_.IsNotifyCell(row, column); }
    int IsEditCell(int row, int column) const { return cells_.IsEditCell(row, column); }
    bool IsPlainCell(int row, int column) const { return cells_.IsPlainCell(row, column); }
    void SetAllowedEditChars(const QString& chars) { m_strAllowedEditChars = chars; }
    void SetComboHScroll(bool on) { comboHScroll_ = on; }
    void SetComboVScroll(bool on) { comboVScroll_ = on; }

    // Column 0 inserts a row with the text (its index); other columns set
    // the cell (the row, or -1).
    int SetCellText(int row, int column, const QString& text);
    void AddFirstRow(const QString& text, bool check);
    bool CellFromPoint(const QPoint& pos, int& row, int& column) const;
    // The cell's rectangle after scrolling its column into view.
    QRect ScrollToCell(int column, int row);
    CInPlaceEdit* OpenCellEdit(int row, int column, const QString& text);
    // None when the row cannot be shown, the column does not exist or is
    // narrower than 10 pixels.
    CInPlaceCombo* OpenCellCombo(int row, int column, const std::vector<std::string>& entries, const QString& text,
                                 int selection);

    intptr_t OnEndLabelEdit(controls::ListNotice& notice) override;
    void GetCellBkColor(int row, int column, win::COLORREF& colour) override;
    void GetCellTextColor(int row, int column, win::COLORREF& colour) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    controls::ComboCellSets cells_;
    QString m_strAllowedEditChars;
    bool comboHScroll_ = false;
    bool comboVScroll_ = true;
    bool editLabels_ = true;
    CInPlaceEdit* edit_ = nullptr;
    CInPlaceCombo* combo_ = nullptr;
};

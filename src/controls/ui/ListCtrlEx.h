#pragma once

// A report list whose columns each have a kind: plain text, editable text
// (a click opens a text edit), check box, colour or push button. Check-box,
// colour and button cells carry real child controls, made the first time
// their row is painted and placed over their cells; they are kept by their
// cell id until their row or all rows are deleted. Every change of a cell
// value (edit, tick, colour, press) reaches the parent as one notice 9025
// with the row and column, after the cell's text holds the new value.

#include "controls/ui/ListCtrl.h"

#include "platform/win/Types.h"

#include <cstdint>
#include <vector>

class QAbstractButton;
class QLineEdit;

class CListCtrlEx : public ListCtrl {
    Q_OBJECT

public:
    enum ColumnKind { kPlainText = 0, kEditText = 1, kCheckBox = 2, kColour = 3, kButton = 4 };
    // What a colour button of a cell sends the list when its colour changed.
    static constexpr uint32_t kCellColourMessage = 9024;

    // Cell control types: push button, automatic check box, colour button.
    enum CellCtrlType { kCellPushButton = 0, kCellCheckBox = 1, kCellColourButton = 2 };

    explicit CListCtrlEx(QWidget* parent = nullptr);
    ~CListCtrlEx() override;

    // Both also destroy the cell controls of the rows they delete.
    bool DeleteAllItems() override;
    bool DeleteItem(int row) override;

    void AddColumn(const QString& heading, int width, int kind);
    void SetColumnHeading(int column, const QString& text);
    int GetColumnKind(int column) const;
    int AppendRow(const std::vector<QString>& texts);
    int SetRowTexts(int row, const std::vector<QString>& texts);
    int GetSelectedRows(std::vector<int>& rows) const;

    // Cells out of range: nothing happens, empty text, false, 0.
    void SetCellText(int row, int column, const QString& text);
    QString GetCellText(int row, int column) const;
    void SetCellBool(int row, int column, bool value);
    bool GetCellBool(int row, int column) const;
    void SetCellInt(int row, int column, int value);
    int GetCellInt(int row, int column) const;
    // Check-box cells whose box exists (its row was painted): the box's id,
    // 20000 + row * 10 + column; else 0.
    int GetCellCtrlId(int row, int column) const;
    void NotifyCellChanged(int row, int column);

    // A control over a cell, with the cell's id (20000 + row * 10 + column),
    // as a child of the list in its font; null when the id has one already
    // or the type is none of the three.
    QAbstractButton* CreateCellCtrl(int id, const QRect& rect, int type, bool visible, const QString& caption);
    QAbstractButton* FindCellCtrl(int id) const;
    bool HasCellCtrl(int id) const { return FindCellCtrl(id) != nullptr; }
    // The id of the cell control that is this window; 0 for none or any
    // other window. The window is compared, never used.
    int CellCtrlIdFromWindow(const QWidget* window) const;
    void DestroyCellCtrl(int id);
    void DestroyCellCtrls();

    // A command of the cell control `id` (a press or a tick): a check box's
    // state goes to its cell; the cell is reported.
    void OnCellCtrlCommand(int id);
    // Message 9024 of a colour button (`window`) with its new colour: the
    // colour goes to the button's cell as "%d" and is reported.
    void OnCellColourMessage(const QWidget* window, win::COLORREF colour);

    void BeginCellEdit(int row, int column);
    // Stores the open edit's text in its cell and reports it.
    void EndCellEdit();
    QLineEdit* CellEdit() const { return m_pCellEdit; }

    // The 14 x 14 box of a check-box cell.
    QRect CheckBoxRect(int row, int column) const;

    // Plain and edit cells are drawn; the others get their controls, made
    // here the first time, placed over them.
    void PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InRange(int row, int column) const;
    // The control of a check-box, colour or button cell, made when missing;
    // null when its id is out of the range of cell ids.
    QAbstractButton* CellCtrlFor(int row, int column);
    // A cell's value on its control: the tick, the colour or the caption.
    void ShowCellValue(QAbstractButton& control, int column, const QString& text);

    QLineEdit* m_pCellEdit = nullptr;
    int m_nEditRow = -1;
    int m_nEditColumn = 0;
    std::vector<int> m_ColumnKinds;
    // In creation order; children of the viewport.
    std::vector<std::pair<int, QAbstractButton*>> m_CellCtrls;
};

// Info tips, full-row selection and grid lines.
void SetListViewGridStyle(ListCtrl& list);
// The first selected row, -1 when none.
int ListCtrlGetSelected(const ListCtrl& list);
// Selects and focuses an existing row; for any other index clears the
// selection of the first selected row.
void ListCtrlSelectItem(ListCtrl& list, int row);

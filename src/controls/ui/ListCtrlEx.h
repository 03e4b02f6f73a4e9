#pragma once

// A report list whose columns each have a kind: plain text, editable text
// (a click opens a text edit), check box, colour or push button. Check
// boxes, colour swatches and buttons are painted in their cells and their
// clicks handled here, as no widget is made while a row paints; controls a
// caller places over cells are kept by their cell id. Every change of a
// cell value (edit, tick, colour, press) reaches the parent as one notice
// 9025 with the row and column, after the cell's text holds the new value.

#include "controls/ui/ListCtrl.h"

#include "platform/win/Types.h"

#include <functional>
#include <vector>

class QAbstractButton;
class QLineEdit;

class CListCtrlEx : public ListCtrl {
    Q_OBJECT

public:
    enum ColumnKind { kPlainText = 0, kEditText = 1, kCheckBox = 2, kColour = 3, kButton = 4 };
    // Asks the user for a colour, starting from `colour`; false when cancelled.
    using ColourChooser = std::function<bool(win::COLORREF& colour)>;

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
    // Check-box cells: 20000 + row * 10 + column while in the id range, else 0.
    int GetCellCtrlId(int row, int column) const;
    void NotifyCellChanged(int row, int column);

    // A control over a cell, with the cell's id (20000 + row * 10 + column),
    // as a child of the list in its font; null when the id has one already
    // or the type is none of the three.
    QAbstractButton* CreateCellCtrl(int id, const QRect& rect, int type, bool visible, const QString& caption);
    QAbstractButton* FindCellCtrl(int id) const;
    void DestroyCellCtrl(int id);
    void DestroyCellCtrls();

    void SetColourChooser(ColourChooser chooser) { chooser_ = std::move(chooser); }
    // A colour cell got a new colour: stored as "%d" and reported.
    void OnCellColourChanged(int row, int column, win::COLORREF colour);

    void BeginCellEdit(int row, int column);
    // Stores the open edit's text in its cell and reports it.
    void EndCellEdit();
    QLineEdit* CellEdit() const { return m_pCellEdit; }

    // The 14 x 14 box of a check-box cell.
    QRect CheckBoxRect(int row, int column) const;

    void PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InRange(int row, int column) const;

    QLineEdit* m_pCellEdit = nullptr;
    int m_nEditRow = -1;
    int m_nEditColumn = 0;
    std::vector<int> m_ColumnKinds;
    // In creation order; children of the viewport.
    std::vector<std::pair<int, QAbstractButton*>> m_CellCtrls;
    ColourChooser chooser_;
};

// Info tips, full-row selection and grid lines.
void SetListViewGridStyle(ListCtrl& list);
// The first selected row, -1 when none.
int ListCtrlGetSelected(const ListCtrl& list);
// Selects and focuses an existing row; for any other index clears the
// selection of the first selected row.
void ListCtrlSelectItem(ListCtrl& list, int row);

#pragma once

// A report list that behaves like a small spreadsheet grid: besides the row
// selection it keeps a current cell, moved by the arrow keys and the mouse,
// paints every cell with colours chosen by two hooks (with an optional
// frame), shortens texts that do not fit and can show column 0 as a grey
// row-header column.

#include "controls/ui/ToolTipListCtrl.h"

#include "platform/win/Types.h"

class CObrGridCtrl : public CToolTipListCtrl {
    Q_OBJECT

public:
    // Only a grid built as a report view moves its current cell with keys.
    explicit CObrGridCtrl(QWidget* parent = nullptr, bool reportStyle = true);

    virtual void SetHeaderColumn(int flag) { headerColumn = flag; }
    virtual int GetCurRow() { return curRow; }
    virtual int GetCurCol() { return curCol; }
    virtual void SetFirstRowMark(int flag) { firstRowMark = flag; }
    // Colours of the current cell and of any other cell; a non-zero frame
    // flag asks for a one-pixel frame in the frame colour.
    virtual void GetSelCellColors(int row, int column, win::COLORREF& bk, win::COLORREF& text, int& frame,
                                  win::COLORREF& frameColour);
    virtual void GetCellColors(int row, int column, win::COLORREF& bk, win::COLORREF& text, int& frame,
                               win::COLORREF& frameColour);

    void SetCurRow(int row) { curRow = row; }
    void SetCurCol(int column) { curCol = column; }
    void RedrawCurRow();
    int GetLastColumn() const;
    // Non-zero: the whole current row shows the selection colours.
    void SetRowSelect(int flag) { rowSelect = flag; }
    bool IsGridMode() const { return gridMode; }

    void PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsShownSelected(int row) const;
    void PaintHeaderCell(QPainter& painter, QRect& textRect, int row) const;

    int headerColumn = 0;
    bool gridMode = false;
    int curRow = -1;
    int curCol = -1;
    win::COLORREF textColor;
    win::COLORREF bkColor;
    win::COLORREF selTextColor;
    win::COLORREF selBkColor;
    int firstRowMark = 0;
    int rowSelect = 0;
    QRect curCellRect;
};

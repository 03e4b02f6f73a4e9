#pragma once

// An owner-painted report list whose rows carry check boxes and whose cells
// may have their own colours, chosen through two hooks. It keeps a selected
// cell (row and column), painted in the highlight colours; row 0 has a
// background of its own. Texts that do not fit are shortened with "...".
//
// CFullLowSelOwnListCtrl paints the whole selected row highlighted.

#include "controls/ui/ToolTipListCtrl.h"

#include "platform/win/Types.h"

class ChkBoxListCtrl : public CToolTipListCtrl {
    Q_OBJECT

public:
    explicit ChkBoxListCtrl(QWidget* parent = nullptr);

    // May replace the background or text colour of a cell of column 1 and up.
    virtual void GetCellBkColor(int row, int column, win::COLORREF& colour);
    virtual void GetCellTextColor(int row, int column, win::COLORREF& colour);

    void SetFirstRowBkColor(win::COLORREF colour) { m_crFirstRowBk = colour; }
    void SetRowBkColor(win::COLORREF colour) { m_crBk = colour; }
    // Stores the selected cell; the caller repaints the row.
    void SetSelectedCell(int row, int column);
    void GetSelectedCell(int& row, int& column) const;
    void GetCellColors(int row, int column, win::COLORREF& bk, win::COLORREF& text);
    // Selection is shown also while the list has no focus.
    void SetShowSelectionAlways(bool on) { showSelAlways_ = on; }

    QString FitTextToWidth(const QString& text, int width, int offset, bool* shortened = nullptr) const;

    void PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column) override;

protected:
    // The row is painted highlighted.
    bool IsHighlighted(int row) const;
    void SetFullRowSelection(bool on) { fullRow_ = on; }

    win::COLORREF m_crFirstRowBk;
    win::COLORREF m_crBk;
    win::COLORREF m_crText;
    int m_nSelRow = 0;
    int m_nSelCol = 0;

private:
    void PaintFirstColumn(QPainter& painter, int row);
    void PaintOtherColumn(QPainter& painter, int row, int column);

    bool showSelAlways_ = false;
    bool fullRow_ = false;
};

class CFullLowSelOwnListCtrl : public ChkBoxListCtrl {
    Q_OBJECT

public:
    explicit CFullLowSelOwnListCtrl(QWidget* parent = nullptr);
};

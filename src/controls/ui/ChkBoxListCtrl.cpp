#include "controls/ui/ChkBoxListCtrl.h"

#include "controls/TextFit.h"
#include "controls/ui/ListColours.h"

#include <QPainter>

using controls::ToQColor;

ChkBoxListCtrl::ChkBoxListCtrl(QWidget* parent) : CToolTipListCtrl(parent)
{
    const controls::SystemColours sys(palette());
    m_crFirstRowBk = sys.window;
    m_crBk = sys.window;
    m_crText = sys.windowText;
    SetCheckBoxes(true);
}

void ChkBoxListCtrl::GetCellBkColor(int, int, win::COLORREF&) {}

void ChkBoxListCtrl::GetCellTextColor(int, int, win::COLORREF&) {}

void ChkBoxListCtrl::SetSelectedCell(int row, int column)
{
    m_nSelRow = row;
    m_nSelCol = column;
}

void ChkBoxListCtrl::GetSelectedCell(int& row, int& column) const
{
    row = m_nSelRow;
    column = m_nSelCol;
}

void ChkBoxListCtrl::GetCellColors(int row, int column, win::COLORREF& bk, win::COLORREF& text)
{
    GetCellBkColor(row, column, bk);
    GetCellTextColor(row, column, text);
}

QString ChkBoxListCtrl::FitTextToWidth(const QString& text, int width, int offset, bool* shortened) const
{
    const QFontMetrics metrics(font());
    const auto measure = [&metrics](std::string_view t) {
        return metrics.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    };
    return QString::fromStdString(controls::FitTextToWidth(text.toStdString(), width, offset, measure, shortened));
}

bool ChkBoxListCtrl::IsHighlighted(int row) const
{
    return (hasFocus() || showSelAlways_) && IsRowSelected(row);
}

void ChkBoxListCtrl::PaintCell(QPainter& painter, const QStyleOptionViewItem&, int row, int column)
{
    painter.setFont(font());
    if (column == 0)
        PaintFirstColumn(painter, row);
    else
        PaintOtherColumn(painter, row, column);
}

void ChkBoxListCtrl::PaintFirstColumn(QPainter& painter, int row)
{
    const controls::SystemColours sys(palette());
    const bool highlighted = IsHighlighted(row);
    const QRect cell = GetCellRect(row, 0);
    const QRect label = GetLabelRect(row, 0);
    // The rows' background starts at the label; the full-row variant's at the cell.
    const QRect bounds = fullRow_ ? cell : QRect(label.left(), cell.top(), cell.right() - label.left() + 1,
                                                 cell.height());

    if (row == 0)
        painter.fillRect(cell, ToQColor(m_crFirstRowBk));
    if (fullRow_ && highlighted)
        painter.fillRect(label, ToQColor(sys.highlight));
    if (!fullRow_)
        DrawCheckBox(painter, row);

    win::COLORREF textColour = m_crText;
    const bool selectedCell = highlighted && row == m_nSelRow && (fullRow_ || m_nSelCol == 0);
    if (selectedCell) {
        painter.fillRect(bounds, ToQColor(sys.highlight));
        textColour = sys.highlightText;
    } else if (row != 0 && !(fullRow_ && highlighted)) {
        painter.fillRect(bounds, ToQColor(m_crBk));
    }

    const QString text = FitTextToWidth(GetItemText(row, 0), label.width(), 4);
    const QRect textRect = label.adjusted(2, 0, -2, 0);
    if (highlighted && !selectedCell) {
        // The text sits on the highlight colour, the rest of the cell not.
        const QRect extent = painter.fontMetrics().boundingRect(CellTextLine(textRect), Qt::AlignLeft | Qt::AlignTop, text);
        painter.fillRect(extent, ToQColor(sys.highlight));
    }
    painter.setPen(ToQColor(textColour));
    DrawCellText(painter, textRect, text, Qt::AlignLeft);
    if (fullRow_)
        DrawCheckBox(painter, row);
}

void ChkBoxListCtrl::PaintOtherColumn(QPainter& painter, int row, int column)
{
    const controls::SystemColours sys(palette());
    const QRect cell = GetCellRect(row, column);
    win::COLORREF bk = m_crBk;
    win::COLORREF textColour = m_crText;
    GetCellColors(row, column, bk, textColour);
    if (IsHighlighted(row) && row == m_nSelRow && (fullRow_ || column == m_nSelCol)) {
        painter.fillRect(cell, ToQColor(sys.highlight));
        textColour = sys.highlightText;
    } else {
        painter.fillRect(cell, ToQColor(bk));
    }
    const QString full = GetItemText(row, column);
    if (full.isEmpty())
        return;
    bool shortened = false;
    const QString text = FitTextToWidth(full, cell.width(), 12, &shortened);
    painter.setPen(ToQColor(textColour));
    DrawCellText(painter, cell.adjusted(6, 0, -6, 0), text,
                 shortened ? Qt::AlignLeft : AlignmentOf(GetColumnFormat(column)));
}

CFullLowSelOwnListCtrl::CFullLowSelOwnListCtrl(QWidget* parent) : ChkBoxListCtrl(parent)
{
    SetFullRowSelection(true);
}

#include "controls/ui/ObrGridCtrl.h"

#include "controls/GridKeys.h"
#include "controls/TextFit.h"
#include "controls/ui/ListColours.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using controls::ToQColor;

namespace {

controls::GridKey KeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return controls::GridKey::Left;
    case Qt::Key_Right:
        return controls::GridKey::Right;
    case Qt::Key_Up:
        return controls::GridKey::Up;
    case Qt::Key_Down:
        return controls::GridKey::Down;
    default:
        return controls::GridKey::Other;
    }
}

} // namespace

CObrGridCtrl::CObrGridCtrl(QWidget* parent, bool reportStyle) : CToolTipListCtrl(parent), gridMode(reportStyle)
{
    const controls::SystemColours sys(palette());
    textColor = sys.windowText;
    bkColor = sys.window;
    selTextColor = sys.highlightText;
    selBkColor = sys.highlight;
}

void CObrGridCtrl::GetSelCellColors(int, int, win::COLORREF& bk, win::COLORREF& text, int& frame,
                                    win::COLORREF& frameColour)
{
    bk = selBkColor;
    text = selTextColor;
    frame = 0;
    frameColour = selBkColor;
}

void CObrGridCtrl::GetCellColors(int row, int, win::COLORREF& bk, win::COLORREF& text, int& frame,
                                 win::COLORREF& frameColour)
{
    bk = bkColor;
    text = textColor;
    frame = 0;
    frameColour = bkColor;
    if (firstRowMark && row == 0)
        bk = 0xFFFF00;
}

void CObrGridCtrl::RedrawCurRow()
{
    RedrawRow(curRow);
}

int CObrGridCtrl::GetLastColumn() const
{
    return std::max(GetColumnCount() - 1, 0);
}

bool CObrGridCtrl::IsShownSelected(int row) const
{
    // A grid always shows its selection; a plain list only while focused.
    return (hasFocus() || gridMode) && IsRowSelected(row);
}

void CObrGridCtrl::PaintHeaderCell(QPainter& painter, QRect& textRect, int row) const
{
    const controls::SystemColours sys(palette());
    QRect h = GetLabelRect(row, 0).translated(-2, 0);
    painter.fillRect(row == 0 ? h.adjusted(0, -4, 0, 0) : h, ToQColor(sys.buttonFace));
    textRect.adjust(0, 0, -2, -1);
    const int left = h.left();
    const int top = h.top();
    const int right = h.left() + h.width();
    const int bottom = h.top() + h.height();
    painter.setPen(ToQColor(sys.buttonHighlight));
    painter.drawLine(left, bottom - 1, left, top);
    painter.setPen(ToQColor(sys.buttonShadow));
    painter.drawPolyline(QPolygon({QPoint(left + 1, bottom - 1), QPoint(right - 2, bottom - 1), QPoint(right - 2, top)}));
    painter.setPen(ToQColor(sys.darkShadow));
    painter.drawPolyline(QPolygon({QPoint(left, bottom), QPoint(right - 1, bottom), QPoint(right - 1, top)}));
}

void CObrGridCtrl::PaintCell(QPainter& painter, const QStyleOptionViewItem&, int row, int column)
{
    painter.setFont(font());
    const QRect cell = GetCellRect(row, column);
    win::COLORREF rowBk = 0;
    win::COLORREF unusedText = 0;
    int unusedFrame = 0;
    win::COLORREF unusedFrameColour = 0;
    GetCellColors(row, 0, rowBk, unusedText, unusedFrame, unusedFrameColour);
    painter.fillRect(cell, ToQColor(rowBk));

    const bool selected = IsShownSelected(row);
    win::COLORREF selBk = 0;
    win::COLORREF selText = 0;
    int selFrame = 0;
    win::COLORREF selFrameColour = 0;
    GetSelCellColors(curRow, curCol, selBk, selText, selFrame, selFrameColour);
    const bool currentRow = selected && row == curRow;
    const bool currentCell = currentRow && column == curCol;
    if (currentCell) {
        curCellRect = cell.adjusted(0, 0, 0, -1);
        painter.fillRect(curCellRect, ToQColor(selBk));
        if (selFrame) {
            painter.setPen(ToQColor(selFrameColour));
            painter.drawRect(curCellRect.adjusted(1, 0, -1, -1));
        }
    }

    const QFontMetrics metrics(font());
    const auto measure = [&metrics](std::string_view t) {
        return metrics.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    };
    const std::string full = GetItemText(row, column).toStdString();
    if (column == 0) {
        const QRect label = GetLabelRect(row, 0);
        QRect textRect = label.adjusted(2, 0, -2, 0);
        const QString text = QString::fromStdString(controls::FitTextToWidth(full, label.width(), 4, measure));
        if (headerColumn)
            PaintHeaderCell(painter, textRect, row);
        win::COLORREF colour = textColor;
        if (!rowSelect && currentCell)
            colour = selText;
        if (rowSelect && currentRow) {
            painter.fillRect(cell, ToQColor(selBk));
            colour = selText;
        }
        painter.setPen(ToQColor(colour));
        DrawCellText(painter, textRect, text, Qt::AlignLeft);
        return;
    }

    if (rowSelect && currentRow)
        painter.fillRect(cell, ToQColor(selBk));
    if (full.empty())
        return;
    bool shortened = false;
    const QString text = QString::fromStdString(controls::FitTextToWidth(full, cell.width(), 12, measure, &shortened));
    win::COLORREF colour = textColor;
    if (rowSelect && currentRow) {
        colour = selText;
    } else if (currentCell) {
        colour = selText;
    } else {
        win::COLORREF bk = 0;
        int frame = 0;
        win::COLORREF frameColour = 0;
        GetCellColors(row, column, bk, colour, frame, frameColour);
        painter.fillRect(cell, ToQColor(bk));
        if (frame) {
            painter.setPen(ToQColor(frameColour));
            painter.drawRect(cell.adjusted(1, 0, -1, -2));
        }
    }
    painter.setPen(ToQColor(colour));
    DrawCellText(painter, cell.adjusted(6, 0, -6, 0), text,
                 shortened ? Qt::AlignLeft : AlignmentOf(GetColumnFormat(column)));
}

void CObrGridCtrl::mousePressEvent(QMouseEvent* event)
{
    RedrawCurRow();
    const HitTest hit = SubItemHitTest(event->position().toPoint());
    if (headerColumn && hit.column == 0)
        return;
    if (hit.row != -1)
        curRow = hit.row;
    if (hit.column != -1)
        curCol = hit.column;
    RedrawCurRow();
    CToolTipListCtrl::mousePressEvent(event);
}

void CObrGridCtrl::keyPressEvent(QKeyEvent* event)
{
    const controls::GridKey key = KeyOf(event->key());
    if (gridMode && key != controls::GridKey::Other) {
        const controls::GridCell from{curRow, curCol};
        const controls::GridCell to = controls::GridKeyMove(
            from, key, {.rowCount = GetItemCount(), .lastColumn = GetLastColumn(), .headerColumn = headerColumn != 0});
        curRow = to.row;
        curCol = to.column;
        // Both rows: the one left must lose its highlight whichever way the move went.
        RedrawRow(from.row);
        RedrawCurRow();
    }
    // Left and Right belong to the current cell; the list would scroll with them.
    if (gridMode && (key == controls::GridKey::Left || key == controls::GridKey::Right))
        return;
    CToolTipListCtrl::keyPressEvent(event);
}

#include "controls/ui/ItemListCtrl.h"

#include "controls/ColumnWidths.h"
#include "controls/ui/ListColours.h"
#include "foundation/IniFile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using controls::ToQColor;

namespace {

// The last column of the normal layout is as wide as the first list built
// left room for; later lists keep that width.
int StatusColumnWidth(int clientWidth)
{
    static const int width = clientWidth - 150;
    return width;
}

} // namespace

CItemListCtrl::CItemListCtrl(QWidget* parent) : CToolTipListCtrl(parent), iniPath_(DefaultIniPath())
{
    const controls::SystemColours sys(palette());
    m_crBk = sys.window;
    m_crText = sys.windowText;
}

void CItemListCtrl::InitItemList(const QList<QIcon>& icons)
{
    m_LargeIcons = icons;
    SetSmallIcons(icons);
    SetCheckBoxes(true);
    SetGridLines(true);
    std::vector<int> widths = controls::ItemListDefaultWidths(wideLayout_, viewport()->width());
    if (!wideLayout_)
        widths.back() = StatusColumnWidth(viewport()->width());
    controls::ApplyLoadedWidths(widths,
                                controls::LoadListColumnWidths(controls::ItemListWidthSection(wideLayout_), iniPath_));
    const auto headings = controls::ItemListHeadings();
    const int formats[] = {kFormatLeft, kFormatCentre, kFormatCentre, kFormatLeft};
    m_ColumnNames = controls::ItemListColumnNames();
    for (size_t i = 0; i < headings.size(); ++i)
        InsertColumn(static_cast<int>(i), QString::fromStdString(headings[i]), formats[i], widths[i]);
}

int CItemListCtrl::AddBitmaps(const QPixmap& large, const QPixmap& small)
{
    m_LargeIcons.push_back(QIcon(large));
    QList<QIcon> smallIcons = SmallIcons();
    smallIcons.push_back(QIcon(small));
    SetSmallIcons(smallIcons);
    return 1;
}

const controls::CameraItemRecord* CItemListCtrl::Record(int row) const
{
    return reinterpret_cast<const controls::CameraItemRecord*>(GetItemData(row));
}

void CItemListCtrl::PaintCell(QPainter& painter, const QStyleOptionViewItem&, int row, int column)
{
    const controls::SystemColours sys(palette());
    const controls::CameraItemRecord* record = Record(row);
    win::COLORREF bk = m_crBk;
    win::COLORREF text = m_crText;
    controls::ItemRowColours(record, bk, text);
    const bool highlighted = IsRowSelected(row);
    const QRect cell = GetCellRect(row, column);
    const QRect label = GetLabelRect(row, column);
    painter.setFont(font());
    if (column != 0) {
        painter.fillRect(cell, ToQColor(bk));
        painter.setPen(ToQColor(text));
        DrawCellText(painter, cell.adjusted(6, 0, -6, 0), GetItemText(row, column),
                     AlignmentOf(GetColumnFormat(column)));
        return;
    }
    painter.fillRect(label, ToQColor(bk));
    if (controls::ItemRowHasCheckBox(record))
        DrawCheckBox(painter, row);
    const QRect icon = GetIconRect(row, 0);
    const int image = GetItemImage(row);
    if (icon.width() > 1 && image >= 0 && image < SmallIcons().size())
        SmallIcons()[image].paint(&painter, icon.adjusted(1, 1, -1, -1), Qt::AlignCenter,
                                  highlighted ? QIcon::Selected : QIcon::Normal);
    if (highlighted) {
        painter.fillRect(label, ToQColor(sys.highlight));
        text = sys.highlightText;
    }
    painter.setPen(ToQColor(text));
    DrawCellText(painter, label.adjusted(2, 0, -2, 0), GetItemText(row, 0), Qt::AlignLeft);
    if (hasFocus() && GetFocusRow() == row) {
        painter.setPen(QPen(ToQColor(sys.windowText), 1, Qt::DotLine));
        painter.drawRect(label.adjusted(0, 0, -1, -1));
    }
}

void CItemListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    HitTest hit;
    if (!CellForClick(pos, hit))
        return;
    if (event->button() == Qt::RightButton) {
        if (parentWidget())
            CToolTipListCtrl::mousePressEvent(event);
        return;
    }
    if (InCheckBoxArea(pos, hit.row, hit.column)) {
        SetCheck(hit.row, !GetCheck(hit.row));
        RedrawRow(hit.row);
    }
}

void CItemListCtrl::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys move nothing in this list.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        return;
    CToolTipListCtrl::keyPressEvent(event);
}

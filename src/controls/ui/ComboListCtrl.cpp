#include "controls/ui/ComboListCtrl.h"

#include "controls/ui/InPlaceCombo.h"
#include "controls/ui/InPlaceEdit.h"
#include "controls/ui/ListColours.h"

#include <QMouseEvent>

CComboListCtrl::CComboListCtrl(QWidget* parent) : ChkBoxListCtrl(parent)
{
    m_crFirstRowBk = win::RGB(0, 255, 255);
    m_crBk = win::RGB(192, 192, 192);
    m_crText = win::RGB(0, 0, 0);
}

void CComboListCtrl::InitList()
{
    AddFirstRow(QString(), true);
}

int CComboListCtrl::OnFirstRowCheckChange(bool)
{
    return 1;
}

int CComboListCtrl::OnRowCheckChange(int, bool)
{
    return 1;
}

int CComboListCtrl::SetCellText(int row, int column, const QString& text)
{
    ListItem record;
    record.mask = kItemText;
    record.item = row;
    record.subItem = column;
    record.text = text;
    if (column == 0)
        return InsertItem(record);
    return SetItem(record) ? row : -1;
}

void CComboListCtrl::AddFirstRow(const QString& text, bool check)
{
    if (GetColumnCount() == 0)
        return;
    InsertItem(0, text);
    for (int c = 1; c < GetColumnCount(); ++c)
        SetItemText(0, c, QString());
    SetCheck(0, check);
    // The list's own background; cells keep asking for the system colours.
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, controls::ToQColor(win::RGB(192, 192, 192)));
    viewport()->setPalette(p);
}

bool CComboListCtrl::CellFromPoint(const QPoint& pos, int& row, int& column) const
{
    row = indexAt(pos).isValid() ? indexAt(pos).row() : RowFromPoint(pos);
    column = 0;
    if (row < 0 || !GetItemRect(row).contains(pos))
        return false;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const QRect cell = GetCellRect(row, c);
        if (pos.x() >= cell.left() && pos.x() <= cell.left() + cell.width()) {
            column = c;
            return true;
        }
    }
    return false;
}

QRect CComboListCtrl::ScrollToCell(int column, int row)
{
    scrollTo(model()->index(row, column), QAbstractItemView::EnsureVisible);
    return GetCellRect(row, column);
}

CInPlaceEdit* CComboListCtrl::OpenCellEdit(int row, int column, const QString& text)
{
    if (!edit_)
        edit_ = new CInPlaceEdit(this);
    edit_->OpenOnCell(ScrollToCell(column, row), 0, row, column, m_strAllowedEditChars, text);
    return edit_;
}

CInPlaceCombo* CComboListCtrl::OpenCellCombo(int row, int column, const std::vector<std::string>& entries,
                                             const QString& text, int selection)
{
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount() ||
        GetColumnWidth(column) < 10)
        return nullptr;
    if (!combo_)
        combo_ = new CInPlaceCombo(this);
    combo_->OpenOnCell(ScrollToCell(column, row), 0, row, column, entries, text, selection, comboHScroll_,
                       comboVScroll_);
    return combo_;
}

intptr_t CComboListCtrl::OnEndLabelEdit(controls::ListNotice& notice)
{
    // Through the tool-tip list, so the cell's tip follows its text.
    CToolTipListCtrl::SetItemText(notice.row, notice.column, QString::fromStdString(notice.text));
    controls::ListNotice ended = notice;
    ended.message = controls::kComboEditEnded;
    ended.controlId = GetDlgCtrlID();
    SendNotice(ended);
    return ended.result;
}

void CComboListCtrl::GetCellBkColor(int row, int column, win::COLORREF& colour)
{
    if (row == 0)
        colour = m_crFirstRowBk;
    else if (!IsPlainCell(row, column))
        colour = controls::SystemColours(palette()).window;
}

void CComboListCtrl::GetCellTextColor(int row, int column, win::COLORREF& colour)
{
    if (row == 0)
        colour = m_crText;
    else if (!IsPlainCell(row, column))
        colour = win::RGB(0, 0, 0);
}

void CComboListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const HitTest hit = SubItemHitTest(pos);
    SetSelectedCell(hit.row, hit.column);
    RedrawRow(hit.row);
    if (hit.row >= 0 && InCheckBoxArea(pos, hit.row, hit.column)) {
        const bool newState = !GetCheck(hit.row);
        if (hit.row == 0)
            OnFirstRowCheckChange(newState);
        else
            OnRowCheckChange(hit.row, newState);
        return;
    }
    int row = -1;
    int column = -1;
    if (!CellFromPoint(pos, row, column))
        return;
    ChkBoxListCtrl::mousePressEvent(event);
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (modified || row < 0 || GetFocusRow() != row || !editLabels_)
        return;
    const QString text = GetItemText(row, column);
    if (IsComboCell(row, column) == 1) {
        controls::ListNotice fill;
        fill.message = controls::kComboFillEntries;
        fill.column = column;
        SendNotice(fill);
        if (CInPlaceCombo* combo = OpenCellCombo(row, column, fill.entries, text, -1))
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    } else if (IsComboCell(row, column) == -1 && IsNotifyCell(row, column) == -1 && IsEditCell(row, column) == 1) {
        OpenCellEdit(row, column, text);
    }
}

void CComboListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const HitTest hit = SubItemHitTest(event->position().toPoint());
    if (hit.row == -1 || hit.column == -1)
        return;
    if (IsNotifyCell(hit.row, hit.column) != -1) {
        controls::ListNotice notice;
        notice.message = controls::kComboNotifyDblClk;
        notice.row = hit.row;
        notice.column = hit.column;
        PostNotice(notice);
    }
    ChkBoxListCtrl::mouseDoubleClickEvent(event);
}

void CComboListCtrl::scrollContentsBy(int dx, int dy)
{
    // Taking the focus ends an open edit, which reports first.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    ChkBoxListCtrl::scrollContentsBy(dx, dy);
}

#include "controls/ui/ListCtrlEx.h"

#include "controls/ui/ColorBtn.h"
#include "controls/ui/ListColours.h"
#include "foundation/TextFormat.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace {

constexpr int kBox = 14;
constexpr int kFirstCellId = 20000;

bool ChooseColourWithDialog(win::COLORREF& colour)
{
    const QColor chosen = QColorDialog::getColor(controls::ToQColor(colour));
    if (!chosen.isValid())
        return false;
    colour = controls::ToColorRef(chosen);
    return true;
}

} // namespace

CListCtrlEx::CListCtrlEx(QWidget* parent) : ListCtrl(parent), chooser_(ChooseColourWithDialog) {}

CListCtrlEx::~CListCtrlEx()
{
    DestroyCellCtrls();
}

bool CListCtrlEx::DeleteAllItems()
{
    const bool done = ListCtrl::DeleteAllItems();
    DestroyCellCtrls();
    return done;
}

bool CListCtrlEx::DeleteItem(int row)
{
    if (row < 0 || row >= GetItemCount())
        return false;
    // The rows below keep the ids of their controls.
    for (int column = 0; column < static_cast<int>(m_ColumnKinds.size()); ++column)
        DestroyCellCtrl(kFirstCellId + row * 10 + column);
    // Cells carry no controls of their own, so nothing of a removed row is
    // left behind under another row's number; an open edit follows its row.
    if (m_pCellEdit && row == m_nEditRow)
        m_nEditRow = -1;
    else if (m_pCellEdit && row < m_nEditRow)
        --m_nEditRow;
    return ListCtrl::DeleteItem(row);
}

void CListCtrlEx::AddColumn(const QString& heading, int width, int kind)
{
    InsertColumn(GetColumnCount(), heading, kFormatLeft, width);
    m_ColumnKinds.push_back(kind);
}

void CListCtrlEx::SetColumnHeading(int column, const QString& text)
{
    if (column >= 0 && column < GetColumnCount())
        headerItem()->setText(column, text);
}

int CListCtrlEx::GetColumnKind(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_ColumnKinds.size()))
        return kPlainText;
    return m_ColumnKinds[static_cast<size_t>(column)];
}

int CListCtrlEx::AppendRow(const std::vector<QString>& texts)
{
    const int row = InsertItem(GetItemCount(), QString());
    if (row >= 0)
        SetRowTexts(row, texts);
    return row;
}

int CListCtrlEx::SetRowTexts(int row, const std::vector<QString>& texts)
{
    for (size_t c = 0; c < texts.size(); ++c)
        SetCellText(row, static_cast<int>(c), texts[c]);
    return static_cast<int>(texts.size());
}

int CListCtrlEx::GetSelectedRows(std::vector<int>& rows) const
{
    rows.clear();
    for (int r = 0; r < GetItemCount(); ++r)
        if (IsRowSelected(r))
            rows.push_back(r);
    return static_cast<int>(rows.size());
}

bool CListCtrlEx::InRange(int row, int column) const
{
    return row >= 0 && row < GetItemCount() && column >= 0 && column < static_cast<int>(m_ColumnKinds.size());
}

void CListCtrlEx::SetCellText(int row, int column, const QString& text)
{
    if (!InRange(row, column))
        return;
    SetItemText(row, column, text);
    if (GetColumnKind(column) != kEditText)
        RedrawRow(row);
}

QString CListCtrlEx::GetCellText(int row, int column) const
{
    return InRange(row, column) ? GetItemText(row, column) : QString();
}

void CListCtrlEx::SetCellBool(int row, int column, bool value)
{
    if (InRange(row, column) && GetColumnKind(column) == kCheckBox)
        SetCellText(row, column, QString::fromStdString(BoolToCString(value)));
}

bool CListCtrlEx::GetCellBool(int row, int column) const
{
    return InRange(row, column) && GetColumnKind(column) == kCheckBox &&
           CStringIsTrue(GetCellText(row, column).toStdString());
}

void CListCtrlEx::SetCellInt(int row, int column, int value)
{
    if (InRange(row, column) && GetColumnKind(column) == kColour)
        SetCellText(row, column, QString::fromStdString(IntToCString(value)));
}

int CListCtrlEx::GetCellInt(int row, int column) const
{
    if (!InRange(row, column) || GetColumnKind(column) != kColour)
        return 0;
    return CStringToLong(GetCellText(row, column).toStdString());
}

int CListCtrlEx::GetCellCtrlId(int row, int column) const
{
    if (!InRange(row, column) || GetColumnKind(column) != kCheckBox || column > 9 || row > 1999)
        return 0;
    return kFirstCellId + row * 10 + column;
}

void CListCtrlEx::NotifyCellChanged(int row, int column)
{
    if (!InRange(row, column))
        return;
    controls::ListNotice notice;
    notice.message = controls::kCellValueChanged;
    notice.row = row;
    notice.column = column;
    SendNotice(notice);
}

void CListCtrlEx::OnCellColourChanged(int row, int column, win::COLORREF colour)
{
    if (!InRange(row, column))
        return;
    SetCellText(row, column, QString::number(static_cast<int>(colour)));
    NotifyCellChanged(row, column);
}

void CListCtrlEx::BeginCellEdit(int row, int column)
{
    if (m_pCellEdit || !InRange(row, column) || GetColumnKind(column) != kEditText)
        return;
    m_nEditRow = row;
    m_nEditColumn = column;
    m_pCellEdit = new QLineEdit(viewport());
    m_pCellEdit->setGeometry(GetLabelRect(row, column).adjusted(1, 1, -1, -1));
    m_pCellEdit->setFont(font());
    m_pCellEdit->setText(GetCellText(row, column));
    m_pCellEdit->installEventFilter(this);
    connect(m_pCellEdit, &QLineEdit::returnPressed, this, &CListCtrlEx::EndCellEdit);
    m_pCellEdit->show();
    m_pCellEdit->setFocus(Qt::OtherFocusReason);
}

void CListCtrlEx::EndCellEdit()
{
    if (!m_pCellEdit)
        return;
    const QString text = m_pCellEdit->text();
    // Cleared first: hiding the edit moves the focus, which comes back here.
    QLineEdit* edit = m_pCellEdit;
    m_pCellEdit = nullptr;
    edit->removeEventFilter(this);
    edit->hide();
    edit->deleteLater();
    if (InRange(m_nEditRow, m_nEditColumn)) {
        SetCellText(m_nEditRow, m_nEditColumn, text);
        NotifyCellChanged(m_nEditRow, m_nEditColumn);
    }
}

QAbstractButton* CListCtrlEx::CreateCellCtrl(int id, const QRect& rect, int type, bool visible,
                                             const QString& caption)
{
    if (FindCellCtrl(id))
        return nullptr;
    QAbstractButton* control = nullptr;
    switch (type) {
    case kCellPushButton: control = new QPushButton(caption, viewport()); break;
    case kCellCheckBox: control = new QCheckBox(caption, viewport()); break;
    case kCellColourButton:
        control = new CColorBtn(viewport());
        control->setText(caption);
        break;
    default: return nullptr;
    }
    control->setGeometry(rect);
    control->setFont(font());
    control->setVisible(visible);
    m_CellCtrls.emplace_back(id, control);
    return control;
}

QAbstractButton* CListCtrlEx::FindCellCtrl(int id) const
{
    for (const auto& [cellId, control] : m_CellCtrls)
        if (cellId == id)
            return control;
    return nullptr;
}

void CListCtrlEx::DestroyCellCtrl(int id)
{
    for (auto it = m_CellCtrls.begin(); it != m_CellCtrls.end(); ++it) {
        if (it->first == id) {
            delete it->second;
            m_CellCtrls.erase(it);
            return;
        }
    }
}

void CListCtrlEx::DestroyCellCtrls()
{
    for (const auto& cell : m_CellCtrls)
        delete cell.second;
    m_CellCtrls.clear();
}

QRect CListCtrlEx::CheckBoxRect(int row, int column) const
{
    const QRect cell = GetCellRect(row, column);
    return QRect(cell.left() + (cell.width() - kBox) / 2, cell.top() + (cell.height() - kBox) / 2, kBox, kBox);
}

void CListCtrlEx::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    ListCtrl::mousePressEvent(event);
    const HitTest hit = SubItemHitTest(pos);
    if (!InRange(hit.row, hit.column)) {
        EndCellEdit();
        return;
    }
    switch (GetColumnKind(hit.column)) {
    case kCheckBox:
        if (CheckBoxRect(hit.row, hit.column).contains(pos)) {
            SetCellBool(hit.row, hit.column, !GetCellBool(hit.row, hit.column));
            NotifyCellChanged(hit.row, hit.column);
        }
        break;
    case kColour: {
        auto colour = static_cast<win::COLORREF>(GetCellInt(hit.row, hit.column));
        if (chooser_ && chooser_(colour))
            OnCellColourChanged(hit.row, hit.column, colour);
        break;
    }
    case kButton:
        NotifyCellChanged(hit.row, hit.column);
        break;
    default:
        BeginCellEdit(hit.row, hit.column);
        break;
    }
}

bool CListCtrlEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCellEdit && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        EndCellEdit();
    return ListCtrl::eventFilter(watched, event);
}

void CListCtrlEx::PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column)
{
    const controls::SystemColours sys(palette());
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = GetCellRect(row, column);
    painter.fillRect(cell, controls::ToQColor(selected ? sys.highlight : sys.window));
    painter.setPen(selected ? controls::ToQColor(sys.highlightText) : QColor(Qt::black));
    const QString text = GetItemText(row, column);
    switch (GetColumnKind(column)) {
    case kPlainText:
    case kEditText:
        painter.setFont(font());
        painter.drawText(cell.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        break;
    case kCheckBox: {
        QStyleOptionButton box;
        box.initFrom(this);
        box.rect = CheckBoxRect(row, column);
        box.state = QStyle::State_Enabled | (CStringIsTrue(text.toStdString()) ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, this);
        break;
    }
    case kColour:
    case kButton: {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = cell;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        if (GetColumnKind(column) == kColour) {
            painter.fillRect(cell.adjusted(4, 4, -4, -4),
                             controls::ToQColor(static_cast<win::COLORREF>(CStringToLong(text.toStdString()))));
        } else {
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawText(cell, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
        break;
    }
    default:
        break;
    }
}

void SetListViewGridStyle(ListCtrl& list)
{
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.SetGridLines(true);
}

int ListCtrlGetSelected(const ListCtrl& list)
{
    return list.GetFirstSelected();
}

void ListCtrlSelectItem(ListCtrl& list, int row)
{
    if (row >= 0 && row < list.GetItemCount()) {
        list.SetRowSelected(row, true);
        list.SetFocusRow(row);
    } else if (const int selected = list.GetFirstSelected(); selected >= 0) {
        list.SetRowSelected(selected, false);
    }
}

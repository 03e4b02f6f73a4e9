#include "controls/ui/ListCtrlEx.h"

#include "controls/ui/ColorBtn.h"
#include "controls/ui/ListColours.h"
#include "foundation/TextFormat.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kBox = 14;
constexpr int kFirstCellId = 20000;
constexpr int kLastCellId = 40000;

// The id of cell (row, column)'s control; 0 outside the ids a list has.
int CellIdOf(int row, int column)
{
    if (row < 0 || column < 0 || column > 9)
        return 0;
    const int id = kFirstCellId + row * 10 + column;
    return id <= kLastCellId ? id : 0;
}

// The cell of a control id; (-1, -1) for an id below the cell ids.
std::pair<int, int> CellOfId(int id)
{
    if (id < kFirstCellId)
        return {-1, -1};
    return {(id - kFirstCellId) / 10, (id - kFirstCellId) % 10};
}

} // namespace

CListCtrlEx::CListCtrlEx(QWidget* parent) : ListCtrl(parent) {}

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
    for (int column = 0; column < static_cast<int>(m_ColumnKinds.size()); ++column)
        DestroyCellCtrl(CellIdOf(row, column));
    // An open edit follows its row.
    if (m_pCellEdit && row == m_nEditRow)
        m_nEditRow = -1;
    else if (m_pCellEdit && row < m_nEditRow)
        --m_nEditRow;
    const bool done = ListCtrl::DeleteItem(row);
    // The rows below keep the ids of their controls, so a control now
    // serves the row that moved up to its id's row, and shows that row's
    // value; one past the last row stands over nothing.
    for (const auto& [id, control] : m_CellCtrls) {
        const auto [r, c] = CellOfId(id);
        if (r < row)
            continue;
        if (!InRange(r, c)) {
            control->hide();
            continue;
        }
        ShowCellValue(*control, c, GetItemText(r, c));
    }
    return done;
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
    // An existing control shows the value at once.
    if (QAbstractButton* control = FindCellCtrl(CellIdOf(row, column)))
        ShowCellValue(*control, column, text);
    if (GetColumnKind(column) != kEditText)
        RedrawRow(row);
}

void CListCtrlEx::ShowCellValue(QAbstractButton& control, int column, const QString& text)
{
    switch (GetColumnKind(column)) {
    case kCheckBox: control.setChecked(CStringIsTrue(text.toStdString())); break;
    case kColour:
        if (auto* colour = qobject_cast<CColorBtn*>(&control))
            colour->SetColor(static_cast<win::COLORREF>(CStringToLong(text.toStdString())));
        break;
    case kButton: control.setText(text); break;
    default: break;
    }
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
    if (!InRange(row, column) || GetColumnKind(column) != kCheckBox)
        return 0;
    const int id = CellIdOf(row, column);
    return HasCellCtrl(id) ? id : 0;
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

void CListCtrlEx::OnCellCtrlCommand(int id)
{
    QAbstractButton* control = FindCellCtrl(id);
    if (id == 0 || !control)
        return;
    const auto [row, column] = CellOfId(id);
    if (!InRange(row, column))
        return;
    SetCellBool(row, column, control->isChecked());
    NotifyCellChanged(row, column);
}

void CListCtrlEx::OnCellColourMessage(const QWidget* window, win::COLORREF colour)
{
    const int id = CellCtrlIdFromWindow(window);
    if (id == 0)
        return;
    const auto [row, column] = CellOfId(id);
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
    if (HasCellCtrl(id))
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

int CListCtrlEx::CellCtrlIdFromWindow(const QWidget* window) const
{
    if (!window)
        return 0;
    for (const auto& [cellId, control] : m_CellCtrls)
        if (control == window)
            return cellId;
    return 0;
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
    if (InRange(hit.row, hit.column))
        BeginCellEdit(hit.row, hit.column);
    else
        EndCellEdit();
}

bool CListCtrlEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pCellEdit && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        EndCellEdit();
    return ListCtrl::eventFilter(watched, event);
}

QAbstractButton* CListCtrlEx::CellCtrlFor(int row, int column)
{
    const int id = CellIdOf(row, column);
    if (id == 0)
        return nullptr;
    if (QAbstractButton* existing = FindCellCtrl(id))
        return existing;
    const QString text = GetItemText(row, column);
    const int kind = GetColumnKind(column);
    const int type = kind == kCheckBox ? kCellCheckBox : kind == kColour ? kCellColourButton : kCellPushButton;
    // Made hidden and shown once placed: nothing paints at a wrong place.
    QAbstractButton* control = CreateCellCtrl(id, QRect(), type, false, QString());
    if (!control)
        return nullptr;
    ShowCellValue(*control, column, text);
    if (auto* colour = qobject_cast<CColorBtn*>(control)) {
        colour->m_nNotifyMsg = kCellColourMessage;
        connect(colour, &CColorBtn::Notify, this, [this](uint32_t message, quintptr window, qintptr value) {
            if (message == kCellColourMessage)
                OnCellColourMessage(reinterpret_cast<const QWidget*>(window), static_cast<win::COLORREF>(value));
        });
    } else {
        connect(control, &QAbstractButton::clicked, this, [this, id] { OnCellCtrlCommand(id); });
    }
    return control;
}

void CListCtrlEx::PaintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int column)
{
    const controls::SystemColours sys(palette());
    const bool selected = option.state & QStyle::State_Selected;
    const QRect cell = GetCellRect(row, column);
    painter.fillRect(cell, controls::ToQColor(selected ? sys.highlight : sys.window));
    painter.setPen(selected ? controls::ToQColor(sys.highlightText) : QColor(Qt::black));
    const int kind = GetColumnKind(column);
    if (kind == kPlainText || kind == kEditText) {
        painter.setFont(font());
        painter.drawText(cell.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         GetItemText(row, column));
        return;
    }
    if (kind != kCheckBox && kind != kColour && kind != kButton)
        return;
    QAbstractButton* control = CellCtrlFor(row, column);
    if (!control)
        return;
    const QRect place = kind == kCheckBox ? CheckBoxRect(row, column) : cell;
    if (control->geometry() != place)
        control->setGeometry(place);
    if (control->isHidden())
        control->show();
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

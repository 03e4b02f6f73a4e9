#include "conversion/ui/FormatConvList.h"

#include "controls/ColumnWidths.h"
#include "controls/ui/InPlaceEdit.h"
#include "conversion/JobRecords.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace conversion {
namespace {

constexpr const char* kWidthSection = "ConvListWidth";

struct ColumnInfo {
    uint32_t secondsHeading;
    uint32_t framesHeading;
    int format;
    int width;
};

// Headings: the first id when positions show in seconds, the second when in
// frame numbers.
constexpr ColumnInfo kColumns[kFcColumns] = {
    {651, 651, ListCtrl::kFormatLeft, 100},    {652, 858, ListCtrl::kFormatRight, 70},
    {653, 859, ListCtrl::kFormatRight, 70},    {654, 837, ListCtrl::kFormatRight, 70},
    {655, 838, ListCtrl::kFormatRight, 70},    {656, 656, ListCtrl::kFormatCentre, 60},
    {657, 657, ListCtrl::kFormatLeft, 120},    {658, 658, ListCtrl::kFormatLeft, 120},
    {659, 659, ListCtrl::kFormatCentre, 60},
};

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CFormatConvList::CFormatConvList(QWidget* parent, const FcTimeStyle& style, const std::string& iniPath)
    : ChkBoxListCtrl(parent), style_(style), iniPath_(iniPath)
{
    SetDlgCtrlID(kListId);
    SetShowSelectionAlways(true);
    SetGridLines(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    SetupColumns();
}

CFormatConvList::~CFormatConvList()
{
    if (!columnNames_.empty())
        SaveListColumnWidths(*this, kWidthSection, columnNames_, iniPath_);
}

void CFormatConvList::SetupColumns()
{
    // A default width that cuts its heading short grows to show it; widths
    // the user left stay as they were.
    const QFontMetrics metrics(header()->font());
    std::vector<int> widths;
    for (const ColumnInfo& c : kColumns) {
        const std::string heading = win::LoadStringText(style_.timeDisplay ? c.secondsHeading : c.framesHeading);
        widths.push_back(std::max(c.width, metrics.horizontalAdvance(Text(heading)) + 12));
    }
    controls::ApplyLoadedWidths(widths, controls::LoadListColumnWidths(kWidthSection, iniPath_));
    columnNames_.clear();
    for (int i = 0; i < kFcColumns; ++i) {
        const ColumnInfo& c = kColumns[i];
        const std::string heading = win::LoadStringText(style_.timeDisplay ? c.secondsHeading : c.framesHeading);
        columnNames_.push_back(heading);
        InsertColumn(i, Text(heading), c.format, widths[static_cast<size_t>(i)]);
    }
}

void CFormatConvList::FillRows(const std::vector<FCParam>& jobs)
{
    InsertCollectiveRow();
    for (const FCParam& job : jobs)
        AddJobRow(job);
}

void CFormatConvList::InsertCollectiveRow()
{
    SetCellText(0, 0, win::LoadStringText(IDS_COLLECTIVE));
    for (int c = 1; c < kFcColumns; ++c)
        SetCellText(0, c, {});
    SetCheck(0, true);
    RedrawRow(0);
}

void CFormatConvList::AddJobRow(const FCParam& job)
{
    const int row = GetItemCount();
    const auto texts = JobRowTexts(job, style_);
    for (int c = 0; c < kFcColumns; ++c)
        SetCellText(row, c, texts[static_cast<size_t>(c)]);
    SetCheck(row, job.enabled != 0);
    RedrawRow(row);
}

void CFormatConvList::SetCellText(int row, int column, const std::string& text)
{
    const QString shown = Text(text);
    if (column == 0)
        InsertItem(row, shown);
    else
        SetItemText(row, column, shown);
    FitColumnTo(column, shown);
}

void CFormatConvList::FitColumnTo(int column, const QString& text)
{
    // The first column's cells begin with their check box.
    const int checkBox = column == 0 ? 24 : 0;
    const int needed = fontMetrics().horizontalAdvance(text) + 16 + checkBox;
    if (needed > GetColumnWidth(column))
        SetColumnWidth(column, needed);
}

void CFormatConvList::SetConvRangeText(int row, double start, double end)
{
    SetCellText(row, kColStart, RangeCellText(start, style_));
    SetCellText(row, kColEnd, RangeCellText(end, style_));
}

void CFormatConvList::SetSaveTypeText(int row, const std::string& text)
{
    SetCellText(row, kColType, text);
}

void CFormatConvList::SetFileNameText(int row, const std::string& text)
{
    SetCellText(row, kColFileName, text);
}

void CFormatConvList::SetSaveFolderText(int row, const std::string& text)
{
    SetCellText(row, kColFolder, text);
}

void CFormatConvList::SetStatusText(int row, const std::string& text)
{
    SetCellText(row, kColStatus, text);
}

void CFormatConvList::GetCellBkColor(int row, int column, win::COLORREF& colour)
{
    if (row == 0) {
        colour = m_crFirstRowBk;
        return;
    }
    if (column >= kColStart && column <= kColFolder && ownerColours_) {
        win::COLORREF text = m_crText;
        ownerColours_(row, column, colour, text);
    }
}

void CFormatConvList::GetCellTextColor(int row, int column, win::COLORREF& colour)
{
    if (row == 0) {
        colour = m_crText;
        return;
    }
    if (column >= kColStart && column <= kColFolder && ownerColours_) {
        win::COLORREF bk = m_crBk;
        ownerColours_(row, column, bk, colour);
    }
}

QString CFormatConvList::GetCellToolTip(int item, int subItem)
{
    controls::ListNotice ask;
    ask.message = kFcListTipText;
    ask.row = item;
    ask.column = subItem;
    SendNotice(ask);
    if (!ask.text.empty())
        return Text(ask.text);
    return ChkBoxListCtrl::GetCellToolTip(item, subItem);
}

bool CFormatConvList::HitEditableCell(controls::ListNotice& notice, const QPoint* pos)
{
    const QPoint at = pos ? *pos : viewport()->mapFromGlobal(QCursor::pos());
    const HitTest hit = SubItemHitTest(at);
    if (hit.row != notice.row || hit.row <= 0 || !IsEditableColumn(hit.column))
        return false;
    notice.column = hit.column;
    return true;
}

bool CFormatConvList::BeginCellEdit(const controls::ListNotice& notice)
{
    if (notice.row <= 0 || !IsEditableColumn(notice.column) || !OpenLabelEditor(notice.row, notice.column))
        return false;
    LabelEditor()->setObjectName(QStringLiteral("fileNameEditor"));
    return true;
}

void CFormatConvList::AskCheck(int row)
{
    controls::ListNotice check;
    check.message = kFcListCheck;
    check.row = row;
    check.value = GetCheck(row) ? 0 : 1;
    SendNotice(check);
}

void CFormatConvList::AskEdit(int row, int column)
{
    controls::ListNotice begin;
    begin.message = controls::kBeginLabelEdit;
    begin.controlId = GetDlgCtrlID();
    begin.row = row;
    begin.column = column;
    begin.text = "Edit_OK";
    begin.value = kEditAtCell;
    SendNotice(begin);
}

void CFormatConvList::ActOnCell(int row, int column)
{
    bool usable = false;
    if (row > 0) {
        usable = GetCheck(row);
    } else {
        for (int r = 1; r < GetItemCount() && !usable; ++r)
            usable = GetCheck(r);
    }
    if (!usable) {
        ui::MessageBox(IDS_CHECK_FIRST, ui::MB_OK);
        return;
    }
    controls::ListNotice notice;
    notice.row = row;
    notice.column = column;
    if (column == kColStart || column == kColEnd)
        notice.message = kFcListRange;
    else if (column == kColType)
        notice.message = kFcListSaveType;
    else if (column == kColFolder)
        notice.message = kFcListSaveFolder;
    if (notice.message != 0)
        PostNotice(notice);
}

void CFormatConvList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPoint pos = event->position().toPoint();
    const HitTest hit = SubItemHitTest(pos);
    SetSelectedCell(hit.row, hit.column);
    RedrawRow(hit.row);
    if (hit.row >= 0 && InCheckBoxArea(pos, hit.row, hit.column)) {
        AskCheck(hit.row);
        return;
    }
    if (hit.row > 0 && !IsLabelEditorOpen() && IsEditableColumn(hit.column)) {
        clearSelection();
        SetRowSelected(hit.row, true);
        SetFocusRow(hit.row);
        AskEdit(hit.row, hit.column);
        return;
    }
    ChkBoxListCtrl::mousePressEvent(event);
}

void CFormatConvList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPoint pos = event->position().toPoint();
    const HitTest hit = SubItemHitTest(pos);
    if (hit.row == -1 || hit.column == -1 || InCheckBoxArea(pos, hit.row, hit.column))
        return;
    ActOnCell(hit.row, hit.column);
    ChkBoxListCtrl::mouseDoubleClickEvent(event);
}

void CFormatConvList::keyPressEvent(QKeyEvent* event)
{
    // Keys the editor leaves (the arrows among them) end there: while a name
    // is edited, the list neither moves nor acts.
    if (IsLabelEditorOpen()) {
        event->accept();
        return;
    }
    int row = GetFocusRow();
    if (row < 0)
        row = GetFirstSelected();
    int column = 0;
    int selectedRow = 0;
    GetSelectedCell(selectedRow, column);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        column = std::clamp(column + (event->key() == Qt::Key_Left ? -1 : 1), 0, kFcColumns - 1);
        SetSelectedCell(row, column);
        scrollTo(model()->index(std::max(row, 0), column));
        RedrawRow(row);
        return;
    case Qt::Key_Space:
        if (row >= 0)
            AskCheck(row);
        return;
    case Qt::Key_F2:
        if (row > 0 && IsRowSelected(row))
            AskEdit(row, kColFileName);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row >= 0)
            ActOnCell(row, column);
        return;
    default:
        ChkBoxListCtrl::keyPressEvent(event);
        // The current cell follows the current row.
        if (const int now = GetFocusRow(); now >= 0 && now != row) {
            SetSelectedCell(now, column);
            RedrawRow(row);
            RedrawRow(now);
        }
    }
}

} // namespace conversion

#include "controls/ui/SceneListCtrl.h"

#include "controls/ColumnWidths.h"
#include "foundation/IniFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QMouseEvent>

namespace {

constexpr const char* kWidthSection = "DownLoadListWidth";

QString StringText(uint32_t id)
{
    return QString::fromStdString(win::LoadStringText(id));
}

int FormatOf(controls::ColumnAlign align)
{
    switch (align) {
    case controls::ColumnAlign::Right:
        return ListCtrl::kFormatRight;
    case controls::ColumnAlign::Centre:
        return ListCtrl::kFormatCentre;
    default:
        return ListCtrl::kFormatLeft;
    }
}

} // namespace

CSceneListCtrl::CSceneListCtrl(QWidget* parent, int controlId)
    : ChkBoxListCtrl(parent), iniPath_(DefaultIniPath())
{
    SetDlgCtrlID(controlId);
    SetShowSelectionAlways(true);
    SetGridLines(true);
}

CSceneListCtrl::~CSceneListCtrl()
{
    if (!m_ColumnNames.empty())
        SaveListColumnWidths(*this, kWidthSection, m_ColumnNames, iniPath_);
}

void CSceneListCtrl::InitColumns()
{
    std::vector<int> widths = controls::SceneDefaultWidths(m_bShowRateColumn);
    controls::ApplyLoadedWidths(widths, controls::LoadListColumnWidths(kWidthSection, iniPath_));
    const auto columns = controls::SceneColumns(m_bShowRateColumn);
    m_ColumnNames.clear();
    for (size_t i = 0; i < columns.size(); ++i) {
        const controls::SceneColumnInfo& c = columns[i];
        const uint32_t id = !mode_.showTimes && c.frameHeadingId != 0 ? c.frameHeadingId : c.headingId;
        const QString heading = id != 0 ? StringText(id) : QString::fromUtf8(c.heading);
        m_ColumnNames.push_back(heading.toStdString());
        InsertColumn(static_cast<int>(i), heading, FormatOf(c.align), widths[i]);
    }
}

int CSceneListCtrl::ColumnOf(controls::SceneColumn role) const
{
    return controls::SceneColumnIndex(role, m_bShowRateColumn);
}

void CSceneListCtrl::FillSceneColumns(const controls::SceneListEntry& scene, int row)
{
    const auto texts = controls::SceneRowTexts(scene, m_bShowRateColumn, mode_);
    for (int c = ColumnOf(controls::SceneColumn::SaveType); c < static_cast<int>(texts.size()); ++c)
        SetCellText(row, c, QString::fromStdString(texts[static_cast<size_t>(c)]));
    SetCheck(row, scene.checked);
}

int CSceneListCtrl::IsEditableColumn(int column)
{
    return controls::SceneIsEditableColumn(column, m_bShowRateColumn);
}

int CSceneListCtrl::GetColumnAction(int column)
{
    return controls::SceneColumnAction(column, m_bShowRateColumn);
}

void CSceneListCtrl::AddCollectiveRow()
{
    SetCellText(0, 0, StringText(IDS_COLLECTIVE));
    SetCheck(0, true);
    RedrawRow(0);
}

void CSceneListCtrl::FillSceneList(const std::vector<controls::SceneListEntry>& scenes)
{
    AddCollectiveRow();
    for (const auto& scene : scenes)
        AddScene(scene);
}

void CSceneListCtrl::AddScene(const controls::SceneListEntry& scene)
{
    const int row = GetItemCount();
    const auto texts = controls::SceneRowTexts(scene, m_bShowRateColumn, mode_);
    for (int c = 0; c < ColumnOf(controls::SceneColumn::SaveType); ++c)
        SetCellText(row, c, QString::fromStdString(texts[static_cast<size_t>(c)]));
    FillSceneColumns(scene, row);
    RedrawRow(row);
}

void CSceneListCtrl::SetCellText(int row, int column, const QString& text)
{
    if (column == 0)
        InsertItem(row, text);
    else
        SetItemText(row, column, text);
}

void CSceneListCtrl::SetSaveStartText(int row, double value)
{
    SetCellText(row, ColumnOf(controls::SceneColumn::SaveStart),
                QString::fromStdString(controls::SaveRangeValueText(value, false, mode_)));
}

void CSceneListCtrl::SetSaveEndText(int row, double value)
{
    SetCellText(row, ColumnOf(controls::SceneColumn::SaveEnd),
                QString::fromStdString(controls::SaveRangeValueText(value, true, mode_)));
}

void CSceneListCtrl::SetSaveTypeText(int row, const QString& text)
{
    SetCellText(row, ColumnOf(controls::SceneColumn::SaveType), text);
}

void CSceneListCtrl::SetFileNameText(int row, const QString& text)
{
    SetCellText(row, ColumnOf(controls::SceneColumn::FileName), text);
}

void CSceneListCtrl::SetFolderText(int row, const QString& text)
{
    if (const int column = ColumnOf(controls::SceneColumn::SaveIn); column >= 0)
        SetCellText(row, column, text);
}

void CSceneListCtrl::SetStatusText(int row, const QString& text)
{
    SetCellText(row, ColumnOf(controls::SceneColumn::Status), text);
}

void CSceneListCtrl::SetFramesText(int row, const QString& text)
{
    SetCellText(row, ColumnOf(controls::SceneColumn::Frames), text);
}

bool CSceneListCtrl::CanEditAtCursor(controls::ListNotice& notice, const QPoint* pos)
{
    const QPoint at = pos ? *pos : viewport()->mapFromGlobal(QCursor::pos());
    const HitTest hit = SubItemHitTest(at);
    if (hit.row != notice.row || hit.row <= 0 || IsEditableColumn(hit.column) != 1)
        return false;
    notice.column = hit.column;
    return true;
}

bool CSceneListCtrl::BeginSceneEdit(const controls::ListNotice& notice)
{
    return OpenLabelEditor(notice.row, notice.column);
}

QString CSceneListCtrl::GetCellToolTip(int item, int subItem)
{
    controls::ListNotice ask;
    ask.message = controls::kSceneTipText;
    ask.row = item;
    ask.column = subItem;
    SendNotice(ask);
    if (!ask.text.empty())
        return QString::fromStdString(ask.text);
    return ChkBoxListCtrl::GetCellToolTip(item, subItem);
}

void CSceneListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!m_bActive || event->button() == Qt::RightButton)
        return;
    const QPoint pos = event->position().toPoint();
    const HitTest hit = SubItemHitTest(pos);
    SetSelectedCell(hit.row, hit.column);
    RedrawRow(hit.row);
    if (hit.row >= 0 && InCheckBoxArea(pos, hit.row, hit.column)) {
        controls::ListNotice check;
        check.message = controls::kSceneCheckClicked;
        check.row = hit.row;
        check.value = GetCheck(hit.row) ? 0 : 1;
        SendNotice(check);
        return;
    }
    if (hit.row >= 0 && IsRowSelected(hit.row) && !IsLabelEditorOpen() && IsEditableColumn(hit.column) == 1) {
        controls::ListNotice begin;
        begin.message = controls::kBeginLabelEdit;
        begin.controlId = GetDlgCtrlID();
        begin.row = hit.row;
        begin.column = hit.column;
        begin.text = "Edit_OK";
        SendNotice(begin);
        return;
    }
    ChkBoxListCtrl::mousePressEvent(event);
}

void CSceneListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bActive || event->button() == Qt::RightButton)
        return;
    const QPoint pos = event->position().toPoint();
    const HitTest hit = SubItemHitTest(pos);
    if (hit.row == -1 || hit.column == -1 || InCheckBoxArea(pos, hit.row, hit.column))
        return;
    controls::ListNotice notice;
    notice.row = hit.row;
    notice.column = hit.column;
    switch (GetColumnAction(hit.column)) {
    case 1:
        notice.message = controls::kSceneSaveRangeDblClk;
        break;
    case 4:
        notice.message = controls::kSceneSaveTypeDblClk;
        break;
    case 3:
        notice.message = controls::kSceneSaveFolderDblClk;
        break;
    default:
        break;
    }
    if (notice.message != 0)
        PostNotice(notice);
    ChkBoxListCtrl::mouseDoubleClickEvent(event);
}

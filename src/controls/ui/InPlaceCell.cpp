#include "controls/ui/InPlaceCell.h"

#include "controls/ui/ListCtrl.h"

bool InPlaceCell::Open(int controlId, int row, int column, const QString& startText)
{
    controlId_ = controlId;
    m_nCellRow = row;
    m_nCellColumn = column;
    m_strStartText = startText;
    m_bCancelled = false;
    if (open_)
        return false;
    open_ = true;
    return true;
}

void InPlaceCell::End(QWidget* editor, const QString& currentText)
{
    if (!open_)
        return;
    open_ = false;
    controls::ListNotice notice;
    notice.message = controls::kEndLabelEdit;
    notice.controlId = controlId_;
    notice.row = m_nCellRow;
    notice.column = m_nCellColumn;
    notice.text = (m_bCancelled ? m_strStartText : currentText).toStdString();
    editor->hide();
    list_->OnEndLabelEdit(notice);
}

#include "controls/ui/InPlaceCombo.h"

#include "controls/ComboCellSets.h"
#include "controls/ui/ListCtrl.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>

CInPlaceCombo::CInPlaceCombo(ListCtrl* list) : QComboBox(list->viewport()), list_(list)
{
    hide();
    setEditable(false);
}

bool CInPlaceCombo::OpenOnCell(const QRect& rect, int controlId, int row, int column,
                               const std::vector<std::string>& entries, const QString& initialText, int selection,
                               bool horizontalScroll, bool verticalScroll)
{
    m_nCellRow = row;
    m_nCellColumn = column;
    m_bCancelled = false;
    controlId_ = controlId;
    m_strStartText.clear();
    if (selection >= 0 && selection < static_cast<int>(entries.size()))
        m_strStartText = QString::fromStdString(entries[static_cast<size_t>(selection)]);
    else if (!initialText.isEmpty())
        m_strStartText = initialText;
    if (!open_) {
        open_ = true;
        setFont(list_->font());
        setGeometry(rect);
        show();
        setFocus(Qt::OtherFocusReason);
    }
    clear();
    for (const std::string& entry : entries)
        addItem(QString::fromStdString(entry));
    setMaxVisibleItems(controls::ComboDropRows(static_cast<int>(entries.size())) - 1);
    view()->setHorizontalScrollBarPolicy(horizontalScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view()->setVerticalScrollBarPolicy(verticalScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setCurrentIndex(selection);
    return true;
}

void CInPlaceCombo::hidePopup()
{
    QComboBox::hidePopup();
    // The chosen entry becomes current only after the drop-down has closed.
    if (open_)
        QTimer::singleShot(0, this, [this] {
            list_->setFocus(Qt::OtherFocusReason);
            EndEdit();
        });
}

void CInPlaceCombo::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (key == Qt::Key_Escape)
            m_bCancelled = true;
        list_->setFocus(Qt::OtherFocusReason);
        EndEdit();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CInPlaceCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The drop-down takes the focus while it is open; that is still the
    // edit, which ends when the drop-down closes.
    if (event->reason() != Qt::PopupFocusReason && !view()->isVisible())
        EndEdit();
}

void CInPlaceCombo::EndEdit()
{
    if (!open_)
        return;
    open_ = false;
    controls::ListNotice notice;
    notice.message = controls::kEndLabelEdit;
    notice.controlId = controlId_;
    notice.row = m_nCellRow;
    notice.column = m_nCellColumn;
    notice.text = (m_bCancelled ? m_strStartText : currentText()).toStdString();
    hide();
    list_->OnEndLabelEdit(notice);
}

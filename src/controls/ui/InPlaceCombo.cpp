#include "controls/ui/InPlaceCombo.h"

#include "controls/ComboCellSets.h"
#include "controls/ui/ListCtrl.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QTimer>

CInPlaceCombo::CInPlaceCombo(ListCtrl* list) : QComboBox(list->viewport()), cell_(list)
{
    hide();
    setEditable(false);
}

bool CInPlaceCombo::OpenOnCell(const QRect& rect, int controlId, int row, int column,
                               const std::vector<std::string>& entries, const QString& initialText, int selection,
                               bool horizontalScroll, bool verticalScroll)
{
    QString startText;
    if (selection >= 0 && selection < static_cast<int>(entries.size()))
        startText = QString::fromStdString(entries[static_cast<size_t>(selection)]);
    else if (!initialText.isEmpty())
        startText = initialText;
    if (cell_.Open(controlId, row, column, startText)) {
        setFont(cell_.List()->font());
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
    if (cell_.IsOpen())
        QTimer::singleShot(0, this, [this] {
            cell_.List()->setFocus(Qt::OtherFocusReason);
            EndEdit();
        });
}

void CInPlaceCombo::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (key == Qt::Key_Escape)
            cell_.Cancel();
        cell_.List()->setFocus(Qt::OtherFocusReason);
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

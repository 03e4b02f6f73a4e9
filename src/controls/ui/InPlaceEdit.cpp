#include "controls/ui/InPlaceEdit.h"

#include "controls/InPlaceFilter.h"
#include "controls/ui/ListCtrl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

namespace {

bool IsEnterOrEscape(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// A focus change to a popup of the edit itself (its context menu) is not
// the end of the edit.
bool EndsEdit(const QFocusEvent* event)
{
    return event->reason() != Qt::PopupFocusReason;
}

} // namespace

CInPlaceEdit::CInPlaceEdit(ListCtrl* list) : QLineEdit(list->viewport()), cell_(list)
{
    hide();
    setFrame(true);
    setDragEnabled(false);
    setAcceptDrops(false);
}

bool CInPlaceEdit::OpenOnCell(const QRect& rect, int controlId, int row, int column, const QString& allowedChars,
                              const QString& initialText)
{
    m_strAllowedChars = allowedChars;
    if (!cell_.Open(controlId, row, column, initialText))
        return true;
    setFont(cell_.List()->font());
    setGeometry(rect);
    show();
    setText(initialText);
    selectAll();
    setFocus(Qt::OtherFocusReason);
    return true;
}

void CInPlaceEdit::PasteFiltered()
{
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty() && controls::AcceptPastedText(m_strAllowedChars.toStdString(), text.toStdString()))
        insert(text);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterOrEscape(event->key())) {
        if (event->key() == Qt::Key_Escape)
            cell_.Cancel();
        cell_.List()->setFocus(Qt::OtherFocusReason);
        // Without a window that can take the focus the report comes from here.
        EndEdit();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1 || (text.size() == 2 && text[0].isHighSurrogate())) {
        const char32_t ch = text.toUcs4().value(0);
        // Delete edits like the arrow keys move: it types no character.
        if (ch != 0x7F && !controls::AcceptTypedChar(m_strAllowedChars.toStdString(), ch)) {
            QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CInPlaceEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed with an input method is typed text too.
    const QString commit = event->commitString();
    if (!commit.isEmpty() && !controls::AcceptPastedText(m_strAllowedChars.toStdString(), commit.toStdString())) {
        QApplication::beep();
        QInputMethodEvent dropped(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&dropped);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (EndsEdit(event))
        EndEdit();
}

void CInPlaceEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button would paste the selection past the filter.
    if (event->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(event);
}

void CInPlaceEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's Paste goes through the filter like Ctrl+V.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, &CInPlaceEdit::PasteFiltered);
        }
    }
    menu->exec(event->globalPos());
}

CEditInPlace::CEditInPlace(QWidget* parent) : QLineEdit(parent) {}

void CEditInPlace::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterOrEscape(event->key())) {
        emit editKey(event->key() == Qt::Key_Escape ? Qt::Key_Escape : Qt::Key_Return);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CEditInPlace::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (EndsEdit(event))
        emit focusLost();
}

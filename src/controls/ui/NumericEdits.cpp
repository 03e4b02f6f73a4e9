#include "controls/ui/NumericEdits.h"
#include "controls/ui/FrameNoEdit.h"

#include "controls/DecimalEditText.h"
#include "common/Range.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

NumericEditBase::NumericEditBase(QWidget* parent) : QLineEdit(parent)
{
    // Dropped text would bypass the key rules.
    setAcceptDrops(false);
    connect(this, &QLineEdit::editingFinished, this, [this] { OnEditingDone(); });
}

win::BOOL NumericEditBase::AttachDlgItem(int nID, QWidget* pOwner)
{
    m_nCtrlID = nID;
    m_pOwner = pOwner;
    EnableFilter();
    if (nID == 0 || !pOwner || !qobject_cast<QDialog*>(pOwner))
        return win::FALSE;
    if (!parentWidget())
        setParent(pOwner);
    m_bAttached = win::TRUE;
    m_bReadOnly = isReadOnly() ? win::TRUE : win::FALSE;
    return win::TRUE;
}

void NumericEditBase::Beep() { QApplication::beep(); }

void NumericEditBase::Selection(int& start, int& end) const
{
    if (hasSelectedText()) {
        start = selectionStart();
        end = selectionEnd();
    } else {
        start = end = cursorPosition();
    }
}

void NumericEditBase::keyPressEvent(QKeyEvent* event)
{
    if (!FilterOn()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteFiltered();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo)) {
        Beep();
        return;
    }
    const QString text = event->text();
    // Keys that type nothing (arrows, Home) and the dialog keys are not
    // characters: the rules do not see them.
    // Delete types no character either, though some platforms give it a text.
    const bool dialogKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
                           event->key() == Qt::Key_Escape || event->key() == Qt::Key_Delete;
    if (text.isEmpty() || dialogKey) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar ch = event->key() == Qt::Key_Backspace ? QChar(kBackspace) : text.at(0);
    int start = 0;
    int end = 0;
    Selection(start, end);
    if (text.size() != 1 || ch.unicode() > 0x7F ||
        !FilterKey(KeyOptions(), this->text().toStdString(), start, end, static_cast<char>(ch.unicode()))) {
        Beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericEditBase::PasteFiltered()
{
    if (isReadOnly())
        return;
    const QString pasted = QApplication::clipboard()->text();
    int start = 0;
    int end = 0;
    Selection(start, end);
    if (!FilterPaste(KeyOptions(), text().toStdString(), start, end, pasted.toStdString())) {
        Beep();
        return;
    }
    insert(pasted);
}

void NumericEditBase::inputMethodEvent(QInputMethodEvent* event)
{
    if (!FilterOn() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    int start = 0;
    int end = 0;
    Selection(start, end);
    if (!FilterPaste(KeyOptions(), text().toStdString(), start, end, event->commitString().toStdString())) {
        Beep();
        event->ignore();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void NumericEditBase::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (FilterOn()) {
        // The menu's Paste and Cut would bypass the rules.
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste")) {
                action->disconnect();
                connect(action, &QAction::triggered, this, [this] { PasteFiltered(); });
            } else if (action->objectName() == QLatin1String("edit-cut") ||
                       action->objectName() == QLatin1String("edit-undo") ||
                       action->objectName() == QLatin1String("edit-redo")) {
                action->setEnabled(false);
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

CDecimalEdit::CDecimalEdit(QWidget* parent) : NumericEditBase(parent) {}

CDecimalEdit::CDecimalEdit(double dMin, double dMax, int nDecimals, QWidget* parent)
    : NumericEditBase(parent), m_nDecimals(nDecimals), m_dMin(dMin), m_dMax(dMax)
{
}

win::BOOL CDecimalEdit::GetValue(double& dValue) const
{
    if (!m_bFilter)
        return win::FALSE;
    const std::optional<double> value = DecimalEditValue(text().toStdString());
    if (!value)
        return win::FALSE;
    dValue = *value;
    return win::TRUE;
}

win::BOOL CDecimalEdit::GetValue(int& nValue) const
{
    double value = 0;
    if (!GetValue(value))
        return win::FALSE;
    nValue = static_cast<int>(std::trunc(value));
    return win::TRUE;
}

win::BOOL CDecimalEdit::IsOutOfRange() const
{
    return DecimalEditOutOfRange(text().toStdString(), m_dMin, m_dMax) ? win::TRUE : win::FALSE;
}

void CDecimalEdit::SetDecimals(int nDecimals)
{
    if (!m_bFilter || nDecimals < 0)
        return;
    m_nDecimals = nDecimals;
    if (text().isEmpty())
        return;
    setText(QString::fromStdString(DecimalEditTextForDecimals(text().toStdString(), nDecimals)));
}

void CDecimalEdit::SetRange(double dMin, double dMax)
{
    const Range<double> range(dMin, dMax);
    m_dMin = range.Min();
    m_dMax = range.Max();
}

void CDecimalEdit::focusInEvent(QFocusEvent* event)
{
    beforeEdit_ = text().toStdString();
    NumericEditBase::focusInEvent(event);
}

void CDecimalEdit::OnEditingDone()
{
    if (!m_bFilter)
        return;
    if (IsOutOfRange()) {
        setText(QString::fromStdString(beforeEdit_));
        return;
    }
    beforeEdit_ = text().toStdString();
}

int CFrameNoEdit::WidthToShow(const QString& text) const
{
    // As the edit lays its text out: two pixels of its own on either side,
    // the text margins, the contents margins and the style's frame around
    // them, and a pixel for the cursor after the last character.
    const QMargins margins = textMargins(), contents = contentsMargins();
    const int inner = fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right() +
                      contents.left() + contents.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, height()), this).width();
}

namespace {

template <class Edit>
Edit* CreateAttachedEdit(QWidget* parent, int controlId, double minimum, double maximum, int textLimit,
                         int decimals)
{
    // A range that cannot hold a value is refused before a control is made.
    static_cast<void>(Range<double>(minimum, maximum));
    auto* edit = new Edit(minimum, maximum, decimals, parent);
    edit->AttachDlgItem(controlId, parent);
    edit->setMaxLength(textLimit);
    return edit;
}

} // namespace

CDecimalEdit* CreateDecimalEdit(QWidget* parent, int controlId, double minimum, double maximum, int textLimit)
{
    return CreateAttachedEdit<CDecimalEdit>(parent, controlId, minimum, maximum, textLimit, 1);
}

CUnsignedDecimalEdit* CreateUnsignedDecimalEdit(QWidget* parent, int controlId, double minimum, double maximum,
                                                int textLimit, int decimals)
{
    return CreateAttachedEdit<CUnsignedDecimalEdit>(parent, controlId, minimum, maximum, textLimit, decimals);
}

#include "libs/tone/ui/RangeEdit.h"

#include "platform/win/Format.h"

#include <QKeyEvent>

#include <cctype>
#include <limits>

namespace tone {

namespace {

constexpr int maxTextChars = 1024;

std::string EditText(const QLineEdit& edit)
{
    return edit.text().left(maxTextChars).toStdString();
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

RangeEditBase::RangeEditBase(QWidget* parent) : QLineEdit(parent) {}

bool RangeEditBase::CanTypeMinus() const
{
    const QString t = text();
    if (t.isEmpty())
        return true;
    if (hasSelectedText() && selectionStart() == 0)
        return true;
    return cursorPosition() == 0 && !t.startsWith(QLatin1Char('-'));
}

void RangeEditBase::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ValidateText();
        emit enterPressed();
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isPrint() && !(event->modifiers() & Qt::ControlModifier) &&
        !Accepts(typed[0])) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void RangeEditBase::focusOutEvent(QFocusEvent* event)
{
    ValidateText();
    QLineEdit::focusOutEvent(event);
    emit focusLeft();
}

template <>
bool CRangeEdit<int>::GetValue(int& value)
{
    const std::string t = EditText(*this);
    double number = 0;
    size_t start = 0;
    while (start < t.size() && std::isspace(static_cast<unsigned char>(t[start])))
        ++start;
    // Integers only: a sign and digits.
    size_t end = start;
    if (end < t.size() && (t[end] == '-' || t[end] == '+'))
        ++end;
    const size_t digits = end;
    while (end < t.size() && std::isdigit(static_cast<unsigned char>(t[end])))
        ++end;
    if (end > digits) {
        number = static_cast<double>(win::ParseLeadingInt(t.substr(start, end - start)));
        value = static_cast<int>(std::clamp(number, static_cast<double>(std::numeric_limits<int>::min()),
                                            static_cast<double>(std::numeric_limits<int>::max())));
    }
    outOfRange = value < Minimum() || value > Maximum();
    return !outOfRange;
}

template <>
bool CRangeEdit<float>::GetValue(float& value)
{
    double number = 0;
    if (win::ParseDoublePrefix(EditText(*this), &number) > 0)
        value = static_cast<float>(number);
    outOfRange = value < Minimum() || value > Maximum();
    return !outOfRange;
}

template <>
void CRangeEdit<int>::SetValue(int value)
{
    setText(QString::number(value));
}

template <>
void CRangeEdit<float>::SetValue(float value)
{
    setText(QString::fromStdString(win::FormatString("%g", static_cast<double>(value))));
}

bool CIntEdit::Accepts(QChar c) const
{
    if (IsAsciiDigit(c))
        return true;
    return c == QLatin1Char('-') && CanTypeMinus();
}

bool CFloatEdit::CanTypePoint() const
{
    const QString t = text();
    if (t.isEmpty() || !t.contains(QLatin1Char('.')))
        return true;
    return hasSelectedText() && selectedText() == t;
}

bool CFloatEdit::Accepts(QChar c) const
{
    if (IsAsciiDigit(c))
        return true;
    return c == QLatin1Char('.') && CanTypePoint();
}

} // namespace tone

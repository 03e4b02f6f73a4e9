#pragma once

// String-table texts for widgets: the text of an id in the current language
// (see platform/win/StringTable.h), as a QString; empty when the id is in no
// table.

#include "platform/win/StringTable.h"

#include <QRegularExpression>
#include <QString>

#include <cstdint>

namespace ui {

inline QString StringText(uint32_t id)
{
    return QString::fromStdString(win::LoadStringText(id));
}

// A menu item's text as a button or label shows it, without its mnemonic:
// "Export &Video" reads "Export Video", and the Japanese "(&V)" after the
// text goes with its brackets.
inline QString StringTextWithoutMnemonic(uint32_t id)
{
    QString text = StringText(id);
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^)]\\)$"));
    text.remove(bracketed);
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return text.replace(mark, QStringLiteral("\\1"));
}

} // namespace ui

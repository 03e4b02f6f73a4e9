#pragma once

// String-table texts for widgets: the text of an id in the current language
// (see platform/win/StringTable.h), as a QString; empty when the id is in no
// table.

#include "platform/win/StringTable.h"

#include <QString>

#include <cstdint>

namespace ui {

inline QString StringText(uint32_t id)
{
    return QString::fromStdString(win::LoadStringText(id));
}

} // namespace ui

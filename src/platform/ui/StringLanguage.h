#pragma once

// Sets the language of every text of the process: the string tables (ours
// and every library's, which share them) and Qt's default locale, which the
// libraries' widgets follow. Numbers in texts still never depend on it.

#include "platform/win/Types.h"

namespace ui {

void InstallStringLanguage(win::WORD language);

} // namespace ui

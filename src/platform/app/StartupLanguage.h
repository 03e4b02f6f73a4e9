#pragma once

// The language of the program's texts at start: the setting
// PROGRAM/LocalizationUS picks English (1) or Japanese (2); any other value
// keeps the language of the user's desktop.

#include "platform/win/StringTable.h"

namespace ui {

inline win::WORD StartupLanguage(int localizationSetting, bool desktopIsJapanese)
{
    if (localizationSetting == 1)
        return win::LANG_ENGLISH_US;
    if (localizationSetting == 2)
        return win::LANG_JAPANESE;
    return desktopIsJapanese ? win::LANG_JAPANESE : win::LANG_ENGLISH_US;
}

} // namespace ui

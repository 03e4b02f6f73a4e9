#include "platform/ui/StringLanguage.h"

#include "platform/win/StringTable.h"

#include <QLocale>

namespace ui {

void InstallStringLanguage(win::WORD language)
{
    win::SetStringLanguage(language);
    QLocale::setDefault(QLocale(win::GetStringLanguage() == win::LANG_JAPANESE ? QLocale::Japanese
                                                                                : QLocale::English,
                                win::GetStringLanguage() == win::LANG_JAPANESE ? QLocale::Japan
                                                                                : QLocale::UnitedStates));
}

} // namespace ui

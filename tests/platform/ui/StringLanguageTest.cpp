// The start-up language: the setting first, else the desktop's; installing
// it sets the string tables and the locale the libraries' widgets follow.

#include "platform/app/StartupLanguage.h"
#include "platform/ui/StringLanguage.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

TEST(StringLanguage, SettingFirstThenTheDesktop)
{
    struct Case {
        int setting;
        bool desktopJapanese;
        win::WORD language;
    };
    for (const Case& c : {Case{1, true, win::LANG_ENGLISH_US}, Case{2, false, win::LANG_JAPANESE},
                          Case{0, true, win::LANG_JAPANESE}, Case{0, false, win::LANG_ENGLISH_US},
                          Case{7, true, win::LANG_JAPANESE}, Case{-1, false, win::LANG_ENGLISH_US}})
        EXPECT_EQ(ui::StartupLanguage(c.setting, c.desktopJapanese), c.language)
            << c.setting << " " << c.desktopJapanese;
}

TEST(StringLanguage, InstallingSetsTablesAndLocaleTogether)
{
    ui::InstallStringLanguage(win::LANG_JAPANESE);
    EXPECT_EQ(win::GetStringLanguage(), win::LANG_JAPANESE);
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    ui::InstallStringLanguage(win::LANG_ENGLISH_US);
    EXPECT_EQ(win::GetStringLanguage(), win::LANG_ENGLISH_US);
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // Numbers in texts still use a point.
    EXPECT_EQ(std::to_string(0.5).substr(0, 3), "0.5");
}

} // namespace

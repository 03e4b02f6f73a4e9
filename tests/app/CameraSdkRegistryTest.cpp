// The camera SDK keys the start-up requires, and the message when one lacks.

#include "SettingsTestSupport.h"
#include "app/CameraSdkRegistry.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

namespace {

using settings_test::RegistryContent;

std::string SdkKey(const char* name, const char* actLog, const char* cmd, const char* prm)
{
    return std::string("[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\") + name + "]\n\"ActLogPath\"=\"" + actLog +
           "\"\n\"TtCmdDb\"=\"" + cmd + "\"\n\"TtPrmDb\"=\"" + prm + "\"\n";
}

TEST(CameraSdkRegistry, RequiresThreeNonEmptyValues)
{
    struct Case {
        const char* name;
        std::string keys;
        bool v5, v3;
    };
    const Case cases[] = {
        {"both complete", SdkKey("SARN_V5", "a", "b", "c") + SdkKey("SARN_V3", "a", "b", "c"), true, true},
        {"no keys", "", false, false},
        {"V5 value empty", SdkKey("SARN_V5", "a", "", "c") + SdkKey("SARN_V3", "a", "b", "c"), false, true},
        {"V3 value missing",
         SdkKey("SARN_V5", "a", "b", "c") + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V3]\n\"ActLogPath\"=\"a\"\n", true,
         false},
    };
    for (const Case& c : cases) {
        RegistryContent registry(c.keys);
        ui::MessageBoxAnswers boxes;
        EXPECT_EQ(ReadSdkV5Registry(), c.v5) << c.name;
        EXPECT_EQ(ReadSdkV3Registry(), c.v3) << c.name;
        std::vector<std::string> texts;
        for (const auto& box : boxes.Asked())
            texts.push_back(box.text);
        std::vector<std::string> expected;
        if (!c.v5)
            expected.push_back("Not Found No SARN_V5 or Nor a necessary key in the registry. ");
        if (!c.v3)
            expected.push_back("Not Found No SARN_V3 or Nor a necessary key in the registry. ");
        EXPECT_EQ(texts, expected) << c.name;
    }
}

} // namespace

// Options read from the registry, the KT compatibility rule that combines
// one of them with the settings file, and the language setting.

#include "SettingsTestSupport.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace settings_test {
namespace {

const char* const kDuVoze = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\DuVoze]\n";
const char* const kDownload = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\AVI_DOWNLOAD]\n";

TEST(RegistryOptions, FlagsFromTheRegistry)
{
    struct Case {
        const char* name;
        std::string keys;
        int humanError, outputSaveTime, guiCompati;
    };
    const Case cases[] = {
        {"no keys", "", 0, 0, 0},
        {"nonzero is on", std::string(kDuVoze) + "\"HumanErrorEnable\"=dword:00000005\n\"OutputSaveTime\"=dword:00000001\n", 1, 1, 0},
        {"zero is off", std::string(kDuVoze) + "\"HumanErrorEnable\"=dword:00000000\n", 0, 0, 0},
        {"key without values", kDuVoze, 0, 0, 0},
        {"compatibility 1", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\VARIR]\n\"ktGUICompati\"=dword:00000001\n", 0, 0, 1},
        {"compatibility 2 is off", "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\VARIR]\n\"ktGUICompati\"=dword:00000002\n", 0, 0, 0},
    };
    for (const Case& c : cases) {
        RegistryContent registry(c.keys);
        RegistryOptions options;
        options.ReadHumanErrorEnable();
        options.ReadOutputSaveTime();
        EXPECT_EQ(options.humanErrorEnable, c.humanError) << c.name;
        EXPECT_EQ(options.outputSaveTime, c.outputSaveTime) << c.name;
        EXPECT_EQ(RegistryOptions::ReadGuiCompati(), c.guiCompati) << c.name;
    }
}

TEST(RegistryOptions, SaveModeKeepsItsValueOnlyWithoutTheKey)
{
    struct Case {
        const char* name;
        std::string keys;
        int before, after;
    };
    const Case cases[] = {
        {"missing key keeps", "", 1, 1},
        {"missing value gives 0", kDownload, 1, 0},
        {"1 is on", std::string(kDownload) + "\"TvrSaveMode\"=dword:00000001\n", 0, 1},
        {"2 is off", std::string(kDownload) + "\"TvrSaveMode\"=dword:00000002\n", 1, 0},
    };
    for (const Case& c : cases) {
        RegistryContent registry(c.keys);
        RegistryOptions options;
        options.tvrSaveMode = c.before;
        EXPECT_EQ(options.ReadTvrSaveMode(), "") << c.name;
        EXPECT_EQ(options.tvrSaveMode, c.after) << c.name;
    }
}

TEST(RegistryOptions, SaveModeIsReadByTheLoad)
{
    RegistryContent registry(std::string(kDownload) + "\"TvrSaveMode\"=dword:00000001\n");
    SettingsFolder folder;
    EXPECT_EQ(folder.Load().registry.tvrSaveMode, 1);
}

TEST(RegistryOptions, DAzeParameterFileBesideTheServer)
{
    const struct {
        const char* server;
        const char* expected;
    } cases[] = {
        {"/opt/daze/libdaze.so", "/opt/daze/DAzeParam.ini"},
        {"C:\\Prog\\DAze\\daze.dll", "C:\\Prog\\DAze/DAzeParam.ini"},
        {"daze.dll", "daze.dll/DAzeParam.ini"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegistryOptions::DAzeParamPathFor(c.server), c.expected) << c.server;

    {
        RegistryContent registry(
            "[HKEY_CLASSES_ROOT\\CLSID\\{34BAE52A-5306-4939-A751-0768CD0102E4}\\InprocServer32]\n@=\"/opt/daze/libdaze.so\"\n");
        EXPECT_EQ(RegistryOptions::GetDAzeParamPath(), "/opt/daze/DAzeParam.ini");
    }
    {
        RegistryContent registry;
        EXPECT_EQ(RegistryOptions::GetDAzeParamPath(), "");
    }
    {
        // A path longer than the program reads gives no path at all.
        RegistryContent registry("[HKEY_CLASSES_ROOT\\CLSID\\{34BAE52A-5306-4939-A751-0768CD0102E4}\\InprocServer32]\n@=\"/" +
                                 std::string(5000, 'a') + "\"\n");
        EXPECT_EQ(RegistryOptions::GetDAzeParamPath(), "");
    }
}

TEST(KtCompatibility, FileKeyFirstThenRegistry)
{
    struct Case {
        const char* name;
        const char* registryValue; // nullptr: no value
        const char* fileKey;       // nullptr: no key
        int mode;
        int irigLockEvent2;
        const char* saved;
    };
    const Case cases[] = {
        {"registry on, no key", "00000001", nullptr, 1, 0, "1"},
        {"registry off, no key", "00000000", nullptr, 0, 1, "0"},
        {"no registry, no key", nullptr, nullptr, 0, 1, "0"},
        {"key 2 whatever the registry", "00000001", "2", 0, 1, "0"},
        {"key 0 whatever the registry", "00000001", "0", 0, 1, "0"},
        {"key 1", nullptr, "1", 1, 0, "1"},
    };
    for (const Case& c : cases) {
        RegistryContent registry(c.registryValue == nullptr
                                     ? std::string()
                                     : std::string("[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\VARIR]\n\"ktGUICompati\"=dword:") +
                                           c.registryValue + "\n");
        SettingsFolder folder;
        folder.Write(std::string("[SARN]\nIRIG_LOCK_EVENT2=1\n[PROGRAM]\n") +
                     (c.fileKey ? std::string("KT_GUI_COMPATI=") + c.fileKey + "\n" : ""));
        AppSettingsPorts ports;
        AppSettings s = folder.Load(ports);
        EXPECT_EQ(s.program.ktGuiCompati, c.mode) << c.name;
        EXPECT_EQ(s.program.ktGuiCompatiSaved, c.mode) << c.name;
        EXPECT_EQ(s.sarn.irigLockEvent2, c.irigLockEvent2) << c.name;
        ASSERT_EQ(s.SaveSettings(ports), 1);
        EXPECT_EQ(folder.Value("PROGRAM", "KT_GUI_COMPATI"), std::optional<std::string>(c.saved)) << c.name;
    }
}

TEST(Language, SettingChoosesTheLocale)
{
    EXPECT_EQ(LanguageFromSetting(1), win::LANG_ENGLISH_US);
    EXPECT_EQ(LanguageFromSetting(2), win::LANG_JAPANESE);
    for (int other : {0, 3, -1})
        EXPECT_EQ(LanguageFromSetting(other), 0) << other;
}

} // namespace
} // namespace settings_test

namespace settings_test {
namespace {

TEST(RegistryOptions, ShippedRegistryLeavesEveryOptionOff)
{
    const char* bin = std::getenv("VARIR_BIN_DIR");
    if (bin == nullptr)
        GTEST_SKIP() << "VARIR_BIN_DIR not set";
    RegistryContent cleanup;
    const win::RegistryParseResult r = win::LoadRegistryFile(std::filesystem::path(bin) / "registry.reg");
    ASSERT_TRUE(r.opened);
    EXPECT_TRUE(r.errors.empty());
    RegistryOptions options;
    options.humanErrorEnable = options.outputSaveTime = options.tvrSaveMode = 1;
    options.ReadHumanErrorEnable();
    options.ReadOutputSaveTime();
    EXPECT_EQ(options.ReadTvrSaveMode(), "");
    EXPECT_EQ(options.humanErrorEnable, 0);
    EXPECT_EQ(options.outputSaveTime, 0);
    EXPECT_EQ(options.tvrSaveMode, 0);
    EXPECT_EQ(RegistryOptions::ReadGuiCompati(), 0);
}

} // namespace
} // namespace settings_test

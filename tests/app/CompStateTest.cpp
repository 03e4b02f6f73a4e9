// Compressor states too long for one ini value go to CSDT side files in the
// program folder; everything else stays in the settings file.

#include "SettingsTestSupport.h"
#include "app/CompStateSetting.h"
#include "foundation/CsdtFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace settings_test {
namespace {

namespace fs = std::filesystem;

std::string HexState(size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < length; ++i)
        text += digits[(i * 7) % 16];
    return text;
}

struct StateCase {
    const char* name;
    std::string state;
    bool sideFile; // expected in FCV.csdt / FCSAVE.csdt
};

class CompStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(CompStateTest, SavedWhereItFitsAndReadBack)
{
    const StateCase& c = GetParam();
    SettingsFolder folder;
    // A previous save left the other form behind: the save must clear it.
    folder.Write("[CONVERSION]\nCOMP_STATE=OLD\nCOMP_STATE_EX=stale.csdt\nFCSAVE_COMP_STATE=OLD\n");
    AppSettingsPorts ports;
    AppSettings s = folder.Load(ports);
    s.conversion.compState = c.state;
    s.videoSave.compressorState = c.state;
    ASSERT_EQ(s.SaveSettings(ports), 1);

    for (const auto& [key, tag] : {std::pair{"COMP_STATE", "FCV"}, std::pair{"FCSAVE_COMP_STATE", "FCSAVE"}}) {
        const std::string ext = std::string(key) + "_EX";
        const fs::path side = folder.Dir() / (std::string(tag) + ".csdt");
        if (c.sideFile) {
            EXPECT_EQ(folder.Value("CONVERSION", key), std::nullopt) << key;
            EXPECT_EQ(folder.Value("CONVERSION", ext), std::optional<std::string>(std::string(tag) + ".csdt"));
            std::string stored;
            EXPECT_TRUE(ReadCsdtFile(stored, side.string()));
            EXPECT_EQ(stored, c.state);
        } else {
            EXPECT_EQ(folder.Value("CONVERSION", key), std::optional<std::string>(c.state)) << key;
            EXPECT_EQ(folder.Value("CONVERSION", ext), std::nullopt) << ext;
            EXPECT_FALSE(fs::exists(side)) << side;
        }
    }
    const AppSettings again = folder.Load(ports);
    EXPECT_EQ(again.conversion.compState, c.state);
    EXPECT_EQ(again.videoSave.compressorState, c.state);
}

INSTANTIATE_TEST_SUITE_P(
    States, CompStateTest,
    testing::Values(StateCase{"Empty", "", false}, StateCase{"Short", HexState(500), false},
                    StateCase{"AtTheLimit", HexState(510), false}, StateCase{"Long", HexState(600), true},
                    // The side file keeps bytes: texts it would not give back
                    // unchanged stay in the settings file.
                    StateCase{"LongLowerCase", std::string(600, 'a'), false},
                    StateCase{"LongNotHex", std::string(600, 'Z'), false},
                    StateCase{"LongOddDigits", HexState(601), false}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(CompStateRead, SideFileFallsBackToThePlainKey)
{
    struct Case {
        const char* name;
        const char* file;
        const char* sideBytes; // nullptr: no side file
        std::string expected;
    };
    const std::string payload = HexState(600);
    const Case cases[] = {
        {"side file wins", "COMP_STATE=AB\nCOMP_STATE_EX=FCV.csdt\n", "write", payload},
        {"missing side file", "COMP_STATE=AB\nCOMP_STATE_EX=FCV.csdt\n", nullptr, "AB"},
        {"damaged side file", "COMP_STATE=AB\nCOMP_STATE_EX=FCV.csdt\n", "CSDT\x01", "AB"},
        {"no extension key", "COMP_STATE=AB\n", "write", "AB"},
        {"nothing", "", nullptr, ""},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        folder.Write(std::string("[CONVERSION]\n") + c.file);
        const std::string side = (folder.Dir() / "FCV.csdt").string();
        if (c.sideBytes != nullptr && std::string(c.sideBytes) == "write")
            ASSERT_TRUE(WriteCsdtFile(payload, side));
        else if (c.sideBytes != nullptr)
            folder.Dir().write("FCV.csdt", c.sideBytes);
        std::string out = "unset";
        ReadCompStateSetting(RIniFile(folder.IniPath()), folder.Dir().path().string(), "CONVERSION", "COMP_STATE",
                             "COMP_STATE_EX", out);
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(CompStateWrite, UnwritableSideFileKeepsTheStateInTheSettingsFile)
{
    SettingsFolder folder;
    AppSettingsPorts ports;
    AppSettings s;
    s.LoadSettings({folder.IniPath(), (folder.Dir() / "no-such-folder").string()}, ports);
    s.conversion.compState = HexState(600);
    ASSERT_EQ(s.SaveSettings(ports), 1);
    EXPECT_EQ(folder.Value("CONVERSION", "COMP_STATE"), std::optional<std::string>(HexState(600)));
    EXPECT_EQ(folder.Value("CONVERSION", "COMP_STATE_EX"), std::nullopt);
}

} // namespace
} // namespace settings_test

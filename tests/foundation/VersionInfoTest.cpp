#include "foundation/CameraModelNames.h"
#include "foundation/VersionInfo.h"
#include "platform/win/Module.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;

constexpr uint32_t Translation(uint16_t language, uint16_t codePage)
{
    return language | (static_cast<uint32_t>(codePage) << 16);
}

class VersionInfoTest : public ::testing::Test {
protected:
    void TearDown() override { UnregisterFileVersionInfo(file.string()); }
    TempDir dir;
    std::filesystem::path file = dir.write("Outside.dll", "x");
};

TEST_F(VersionInfoTest, OwnModulesCarryTheBuildVersion)
{
    uint32_t translation = 0;
    const auto block = LoadFileVersionInfo(win::ProgramPath().string(), &translation);
    ASSERT_TRUE(block);
    EXPECT_EQ(translation, Translation(1033, 1200));
    std::string version;
    ASSERT_TRUE(QueryFileVersionString(version, *block, translation, "FileVersion"));
    EXPECT_EQ(version, OwnVersionText());
    int parts = 0;
    for (char c : version)
        parts += c == '.';
    EXPECT_EQ(parts, 3);
}

TEST_F(VersionInfoTest, UnknownFilesHaveNoBlock)
{
    uint32_t translation = 77;
    EXPECT_FALSE(LoadFileVersionInfo(file.string(), &translation));
    EXPECT_EQ(translation, 77u);
    EXPECT_FALSE(LoadFileVersionInfo((dir / "missing.dll").string(), &translation));
    EXPECT_FALSE(LoadFileVersionInfo("", &translation));
}

TEST_F(VersionInfoTest, FallbackOrderOfLanguagesAndCodePages)
{
    VersionBlock block;
    block.translation = Translation(1033, 1252);
    block.tables["041104b0"]["FileVersion"] = "japanese unicode";   // 1041, 1200
    block.tables["04110000"]["ProductName"] = "neutral code page";  // 1041, 0
    block.tables["040104e4"]["ProductName"] = "arabic 1252";        // 1025, 1252
    block.tables["0c0c0000"]["Comments"] = "late language";          // 3084, 0
    block.tables["0c0904b0"]["Comments"] = "not in the lists";       // 3081, 1200
    block.tables["040904e4"]["Own"] = "own translation";             // 1033, 1252
    RegisterFileVersionInfo(file.string(), block);

    uint32_t translation = 0;
    const auto loaded = LoadFileVersionInfo((dir.path() / "." / "Outside.dll").string(), &translation);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(translation, Translation(1033, 1252));

    struct Case {
        const char* name;
        bool found;
        const char* value;
    };
    const Case cases[] = {
        {"Own", true, "own translation"},
        {"FileVersion", true, "japanese unicode"},
        {"ProductName", true, "neutral code page"}, // code page 0 is tried first
        {"Comments", true, "late language"},
        {"Missing", false, ""},
    };
    for (const Case& c : cases) {
        std::string value = "stale";
        EXPECT_EQ(QueryFileVersionString(value, *loaded, translation, c.name), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST(CameraModelNamesTest, LongAndShortNames)
{
    struct Case {
        std::string code;
        std::string longName;
        std::string shortName;
    };
    const Case cases[] = {
        {"bz5", "Bolt BZ5 (standard unit)", "Bolt-BZ5"},
        {"bz5 ", "Bolt BZ5 (standard unit)", "Bolt-BZ5"}, // padded form
        {"bz5f", "Bolt BZ5 (fan unit)", "Bolt-BZ5"},
        {"l5  ", "Lumen L5 (monochrome)", "Lumen-L5"},
        {"l5v ", "Lumen L5 (colour)", "Lumen-L5"},
        {"BZ5", "BZ5", "BZ5"},       // other letter case: unchanged
        {"x9  ", "x9  ", "x9  "},    // padding the table does not list: unchanged
        {"bz5  ", "bz5  ", "bz5  "}, // too much padding
        {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string name = "stale";
        GetCameraModelDisplayName(c.code, name);
        EXPECT_EQ(name, c.longName) << '"' << c.code << '"';
        GetCameraModelShortName(c.code, name);
        EXPECT_EQ(name, c.shortName) << '"' << c.code << '"';
    }
}

} // namespace

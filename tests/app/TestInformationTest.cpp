// The test information file of a test folder.

#include "app/TestInformation.h"
#include "platform/win/StringTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using testing_support::TempDir;

class LanguageScope {
public:
    explicit LanguageScope(win::WORD language) : saved_(win::GetStringLanguage()) { win::SetStringLanguage(language); }
    ~LanguageScope() { win::SetStringLanguage(saved_); }

private:
    win::WORD saved_;
};

TEST(TestInformation, LegacyFileInTheJapaneseCodePage)
{
    const std::string path =
        (std::filesystem::path(std::getenv("VARIR_TEST_DATA")) / "app" / "TestInfoCp932.ini").string();
    LanguageScope english(win::LANG_ENGLISH_US);
    TestInformation info;
    ASSERT_EQ(info.ReadTestInformation(path), 1);
    EXPECT_EQ(info.date, "2026/12/17");
    EXPECT_EQ(info.testNo, "T-042");
    EXPECT_EQ(info.testName, "ブレーキ試験");
    EXPECT_EQ(info.testType, "Crash");
    EXPECT_EQ(info.project, "プロジェクトA");
    EXPECT_EQ(info.comments, "テスト 1");
    ASSERT_EQ(info.cameraCount, 2);
    EXPECT_EQ(info.cameras[0].name, "Front");
    EXPECT_EQ(info.cameras[0].frames, 1000);
    EXPECT_EQ(info.cameras[0].frameRate, 500);
    EXPECT_EQ(info.cameras[0].t0, 100);
    EXPECT_EQ(info.cameras[0].rangeText, "-100 To 899");
    EXPECT_EQ(info.cameras[1].name, "側面");
    EXPECT_EQ(info.cameras[1].rangeText, "0 To 9");
}

TEST(TestInformation, SectionNamesAndMissingFiles)
{
    struct Case {
        const char* name;
        const char* file; // nullptr: no file
        int result;
    };
    const Case cases[] = {
        {"correct spelling", "[TestInformation]\nTestName=A\n", 1},
        {"older spelling", "[TestInfomation]\nTestName=A\n", 1},
        {"other letter case", "[testinformation]\nTestName=A\n", 0},
        {"no section", "[Other]\nTestName=A\n", 0},
        {"empty file", "", 0},
        {"no file", nullptr, 0},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = (dir / "test.ini").string();
        if (c.file != nullptr)
            dir.write("test.ini", c.file);
        TestInformation info;
        info.testName = "before";
        EXPECT_EQ(info.ReadTestInformation(path), c.result) << c.name;
        EXPECT_EQ(info.testName, c.result == 1 ? "A" : "before") << c.name;
    }
}

TEST(TestInformation, CameraCountBoundsTheEntries)
{
    struct Case {
        const char* name;
        const char* count;
        int expected;
    };
    const Case cases[] = {
        {"none", "0", 0}, {"missing", nullptr, 0}, {"negative", "-3", 0}, {"above the table", "100000", 30}};
    for (const Case& c : cases) {
        TempDir dir;
        std::string text = "[TestInformation]\nDate=d\n";
        if (c.count != nullptr)
            text += std::string("Camera_Num=") + c.count + "\n";
        text += "[Cam_29]\nName=last\nFrames=5\n";
        const std::string path = dir.write("test.ini", text).string();
        TestInformation info;
        ASSERT_EQ(info.ReadTestInformation(path), 1) << c.name;
        EXPECT_EQ(info.cameraCount, c.expected) << c.name;
        EXPECT_EQ(info.date, "d") << c.name;
        EXPECT_EQ(info.cameras[29].name, c.expected == 30 ? "last" : "") << c.name;
    }
}

TEST(TestInformation, NextTestKeepsEntriesBeyondItsCount)
{
    TempDir dir;
    LanguageScope japanese(win::LANG_JAPANESE);
    TestInformation info;
    const std::string first =
        dir.write("a.ini", "[TestInformation]\nCamera_Num=2\n[Cam_0]\nName=A0\n[Cam_1]\nName=A1\nFrames=3\nT0=1\n")
            .string();
    const std::string second = dir.write("b.ini", "[TestInformation]\nCamera_Num=1\n[Cam_0]\nName=B0\n").string();
    ASSERT_EQ(info.ReadTestInformation(first), 1);
    EXPECT_EQ(info.cameras[1].rangeText, "-1～1");
    ASSERT_EQ(info.ReadTestInformation(second), 1);
    EXPECT_EQ(info.cameraCount, 1);
    EXPECT_EQ(info.cameras[0].name, "B0");
    EXPECT_EQ(info.cameras[1].name, "A1");
    EXPECT_EQ(info.cameras[0].rangeText, "0～-1");
}

// The frame range is worked out from numbers anyone can write in the file:
// every value in range gives -T0 To Frames-T0-1, and the ends of int give a
// saturated range instead of an overflow.
TEST(TestInformation, FrameRangeOfExtremeNumbers)
{
    struct Case {
        const char* name;
        const char* frames;
        const char* t0;
        const char* range;
    };
    const Case cases[] = {
        {"ordinary", "100", "10", "-10 To 89"},
        {"trigger after the end", "5", "-20", "20 To 24"},
        {"largest count from the trigger", "2147483647", "0", "0 To 2147483646"},
        {"T0 of int min", "0", "-2147483648", "2147483647 To 2147483647"},
        {"T0 of int max", "-2147483648", "2147483647", "-2147483647 To -2147483648"},
        {"frames of int max before the trigger", "2147483647", "-2147483648", "2147483647 To 2147483647"},
        {"frames of int min", "-2147483648", "1", "-1 To -2147483648"},
    };
    LanguageScope english(win::LANG_ENGLISH_US);
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path =
            dir.write("test.ini", std::string("[TestInformation]\nCamera_Num=1\n[Cam_0]\nFrames=") + c.frames +
                                      "\nT0=" + c.t0 + "\n")
                .string();
        TestInformation info;
        ASSERT_EQ(info.ReadTestInformation(path), 1) << c.name;
        EXPECT_EQ(info.cameras[0].rangeText, c.range) << c.name;
    }
}

} // namespace

#include "libs/tone/ToneProfile.h"
#include "libs/tone/ToneSettings.h"
#include "platform/win/Profile.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

using testing_support::FileSizeLimit;
using testing_support::TempDir;

namespace {

// The settings read from a settings file holding the given text.
tone::ToneSettings ReadSettingsText(const std::string& text)
{
    TempDir dir;
    return tone::ToneSettings::Read(dir.write("TONIX.ini", text).string());
}

TEST(ToneSettingsFile, MissingFileGivesTheDefaults)
{
    TempDir dir;
    EXPECT_EQ(tone::ToneSettings::Read((dir / "TONIX.ini").string()), tone::ToneSettings{});
}

TEST(ToneSettingsFile, ReadsLimitsAndColoursFieldByField)
{
    const tone::ToneSettings s = ReadSettingsText("[COLOR]\nHueMin=-90.00\nHueMax=90.00\n"
                                                  "[WB]\nRGainMax=3.5\n"
                                                  "[GUI]\nGamLine=0x0000FF00\nBackCol=255\nHistHigh=4\nTransparency=0.25\n");
    EXPECT_EQ(s.hue.min, -90.0);
    EXPECT_EQ(s.hue.max, 90.0);
    EXPECT_EQ(s.hue.base, 0.0);
    EXPECT_EQ(s.red.max, 3.5);
    EXPECT_EQ(s.red.min, 0.0);
    EXPECT_EQ(s.gamLine, 0x0000FF00u);
    EXPECT_EQ(s.backCol, 255u);
    EXPECT_EQ(s.histHigh, 4);
    EXPECT_EQ(s.transparency, 0.25);
    // Untouched keys keep their defaults.
    EXPECT_EQ(s.gamMark, 0x000000FFu);
    EXPECT_EQ(s.histR, 0x001443C8u);
    EXPECT_EQ(s.contrast, (tone::ToneRange{0.0, 2.0, 1.0}));
}

TEST(ToneSettingsFile, BadValuesKeepTheirDefaults)
{
    const tone::ToneSettings s = ReadSettingsText("[Y]\nBrightMin=0.4\nBrightMax=0.1\nBrightBase=0.2\nContMax=lots\n"
                                                  "[GUI]\nGamMark=0X12\nBackCol=red\nHistR=0x\nHistHigh=0\n"
                                                  "HistWidth=-3\nTransparency=7\n");
    // A range whose maximum is not above its minimum keeps its limits.
    EXPECT_EQ(s.bright.min, -0.5);
    EXPECT_EQ(s.bright.max, 0.5);
    EXPECT_EQ(s.bright.base, 0.2);
    EXPECT_EQ(s.contrast.max, 2.0);
    // "0X" is not a hexadecimal prefix: the decimal 0 before it counts.
    EXPECT_EQ(s.gamMark, 0u);
    EXPECT_EQ(s.backCol, 0u);
    EXPECT_EQ(s.histR, 0x001443C8u);
    EXPECT_EQ(s.histHigh, 1);
    EXPECT_EQ(s.histWidth, 1);
    EXPECT_EQ(s.transparency, 1.0);
}

// Numbers that are not finite never reach the pipeline: they read as
// absent, in the settings file and in profiles alike.
TEST(ToneSettingsFile, NumbersThatAreNotFiniteAreRefused)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    for (const Case& c : {Case{"1.5", true, 1.5}, Case{"-0.25x", true, -0.25}, Case{"1e300", true, 1e300},
                          Case{"nan", false, 0}, Case{"-NaN(1)", false, 0}, Case{"inf", false, 0},
                          Case{"-Infinity", false, 0}, Case{"1e999", false, 0}, Case{"-1e999", false, 0},
                          Case{"abc", false, 0}}) {
        double v = 7;
        EXPECT_EQ(tone::ParseFiniteNumber(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 7) << c.text;
    }
    const tone::ToneSettings s =
        ReadSettingsText("[WB]\nRGainMax=inf\nRGainBase=nan\n[Y]\nContMax=1e999\n[GUI]\nTransparency=nan\n");
    EXPECT_EQ(s.red, tone::ToneSettings{}.red);
    EXPECT_EQ(s.contrast, tone::ToneSettings{}.contrast);
    EXPECT_EQ(s.transparency, tone::ToneSettings{}.transparency);
}

TEST(ColourText, HexadecimalDecimalAndNeither)
{
    struct Case {
        const char* text;
        bool ok;
        int64_t value;
    };
    for (const Case& c : {Case{"0x00FF0000", true, 0xFF0000}, Case{"0xff", true, 255}, Case{"  0x1A ", true, 26},
                          Case{"42", true, 42}, Case{"-1", true, -1}, Case{"0X12", true, 0}, Case{"0x", false, 0},
                          Case{"x12", false, 0}, Case{"", false, 0}}) {
        int64_t v = 0;
        EXPECT_EQ(tone::ParseColourText(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

tone::ToneParams SampleParams()
{
    tone::ToneParams p;
    p.redGain = 1.25;
    p.greenGain = 0.875;
    p.blueGain = 2.5;
    p.byGain = 1.5;
    p.chromaGain = 1.5;
    p.hue = -12.5;
    p.brightOffset = -38;
    p.contrast = 1.75;
    p.enhanceIndex = 2;
    tone::EnhanceColumn(2, p.enhance);
    return p;
}

TEST(ToneProfileFile, RoundTripsEveryValue)
{
    TempDir dir;
    const std::string path = (dir / "look.ini").string();
    const tone::LutLevels levels{30, 900, 0.5f};
    ASSERT_TRUE(tone::WriteToneProfile(path, SampleParams(), levels));

    tone::ToneParams read;
    tone::LutLevels readLevels;
    ASSERT_EQ(tone::ReadToneProfile(path, read, readLevels), tone::ProfileResult::Ok);
    EXPECT_EQ(read, SampleParams());
    EXPECT_EQ(readLevels, levels);
}

TEST(ToneProfileFile, WritesTheKeysInOrderWithTheirFormats)
{
    TempDir dir;
    const auto path = dir.write("p.ini", "[OTHER]\nkeep=1\n");
    ASSERT_TRUE(tone::WriteToneProfile(path.string(), SampleParams(), {30, 900, 0.5f}));
    EXPECT_EQ(TempDir::read(path), "[OTHER]\nkeep=1\n[TONIX]\nRGain=1.250\nGGain=0.875\nBGain=2.500\n"
                                   "B-YGain=1.500\nR-YGain=1.500\nHue=-12.500\nBrightness=-38\nContrast=1.750\n"
                                   "GamMin=30\nGamMax=900\nGamCoef=0.500\nEnhSel=2\n");
    // Nothing but the profile is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

TEST(ToneProfileFile, MissingKeysTakeDefaultsAndAMissingUpperLevelIsTheFullRamp)
{
    TempDir dir;
    const auto path = dir.write("p.ini", "[TONIX]\nRGain=1.5\nGamMin=10\nEnhSel=7\n");
    tone::ToneParams p = SampleParams();
    tone::LutLevels levels{1, 2, 3.0f};
    ASSERT_EQ(tone::ReadToneProfile(path.string(), p, levels), tone::ProfileResult::Ok);
    EXPECT_EQ(p.redGain, 1.5);
    EXPECT_EQ(p.greenGain, 1.0);
    EXPECT_EQ(p.contrast, 1.0);
    EXPECT_EQ(p.brightOffset, 0);
    EXPECT_EQ(levels, (tone::LutLevels{10, 255, 1.0f}));
    // An enhancement index outside 0..3 is stored; the coefficients stay.
    EXPECT_EQ(p.enhanceIndex, 7);
    EXPECT_EQ(p.enhance, SampleParams().enhance);
}

TEST(ToneProfileFile, ValuesThatAreNotFiniteReadAsTheirDefaults)
{
    TempDir dir;
    const auto path = dir.write("p.ini", "[TONIX]\nRGain=nan\nGGain=inf\nBGain=1e999\nHue=-inf\n"
                                         "Contrast=NAN\nGamCoef=1e300\nB-YGain=2\n");
    tone::ToneParams p = SampleParams();
    tone::LutLevels levels{1, 2, 3.0f};
    ASSERT_EQ(tone::ReadToneProfile(path.string(), p, levels), tone::ProfileResult::Ok);
    EXPECT_EQ(p.redGain, 1.0);
    EXPECT_EQ(p.greenGain, 1.0);
    EXPECT_EQ(p.blueGain, 1.0);
    EXPECT_EQ(p.hue, 0.0);
    EXPECT_EQ(p.contrast, 1.0);
    EXPECT_EQ(p.byGain, 2.0);
    EXPECT_EQ(levels.coefficient, 1.0f); // 1e300 does not fit the coefficient's single precision
}

TEST(ToneProfileFile, UnreadableOrOutOfRangeProfilesChangeNothing)
{
    TempDir dir;
    const auto noSection = dir.write("other.ini", "[SOMETHING]\nRGain=2\n");
    const auto tooHigh = dir.write("high.ini", "[TONIX]\nRGain=2\nGamMax=1024\n");
    const auto negative = dir.write("neg.ini", "[tonix]\nGamMin=-1\n");
    const struct {
        std::string path;
        tone::ProfileResult result;
    } cases[] = {{(dir / "absent.ini").string(), tone::ProfileResult::Unreadable},
                 {noSection.string(), tone::ProfileResult::Unreadable},
                 {tooHigh.string(), tone::ProfileResult::OutOfRange},
                 {negative.string(), tone::ProfileResult::OutOfRange}};
    for (const auto& c : cases) {
        tone::ToneParams p = SampleParams();
        tone::LutLevels levels{5, 6, 0.7f};
        EXPECT_EQ(tone::ReadToneProfile(c.path, p, levels), c.result) << c.path;
        EXPECT_EQ(p, SampleParams());
        EXPECT_EQ(levels, (tone::LutLevels{5, 6, 0.7f}));
    }
}

TEST(ToneProfileFile, AFailedWriteReportsItAndLeavesNoFile)
{
    TempDir dir;
    const auto blocker = dir.write("plain-file", "x");
    const std::string path = (blocker / "p.ini").string();
    EXPECT_FALSE(tone::WriteToneProfile(path, SampleParams(), {}));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(tone::WriteToneProfile("", SampleParams(), {}));
}

TEST(ToneProfileFile, AFailedWriteKeepsTheOldProfileAndAGoodOneItsMode)
{
    TempDir dir;
    const std::string original = "[OTHER]\nkeep=1\n";
    const auto path = dir.write("p.ini", original);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        FileSizeLimit limit(original.size());
        EXPECT_FALSE(tone::WriteToneProfile(path.string(), SampleParams(), {}));
    }
    EXPECT_EQ(TempDir::read(path), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "temporary file left";

    ASSERT_TRUE(tone::WriteToneProfile(path.string(), SampleParams(), {}));
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace

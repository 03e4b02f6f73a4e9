// Shortening of cell texts to their cell width.

#include "controls/TextFit.h"

#include <gtest/gtest.h>

namespace {

// Every character is 10 pixels wide, whatever its byte length.
int TenPerCharacter(std::string_view text)
{
    int chars = 0;
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return chars * 10;
}

struct FitCase {
    const char* name;
    std::string text;
    int width;
    int margin;
    std::string expected;
    bool shortened;
};

class FitTextToWidth : public testing::TestWithParam<FitCase> {};

TEST_P(FitTextToWidth, GivesTheLongestFittingPrefix)
{
    const FitCase& c = GetParam();
    bool shortened = !c.shortened;
    EXPECT_EQ(controls::FitTextToWidth(c.text, c.width, c.margin, TenPerCharacter, &shortened), c.expected);
    EXPECT_EQ(shortened, c.shortened);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitTextToWidth,
    testing::Values(FitCase{"Empty", "", 0, 4, "", false}, FitCase{"FitsExactly", "abcd", 44, 4, "abcd", false},
                    // 100 px available: 30 for "...", 12 margin leaves 58, so five characters.
                    FitCase{"CutWithMargin", "abcdefghij", 100, 12, "abcde...", true},
                    FitCase{"OneCharacterLeftWhenNothingFits", "abcdef", 5, 4, "a...", true},
                    FitCase{"SingleCharacterIsNotCut", "a", 5, 4, "a...", true},
                    // Multi-byte characters are cut whole, never in the middle.
                    FitCase{"JapaneseCutBetweenCharacters",
                            "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B", 54, 4, "\xE3\x81\x82\xE3\x81\x84...", true},
                    // No fixed buffer: a long text is still cut, not overrun.
                    FitCase{"LongerThanOldBuffer", std::string(400, 'x'), 64, 4, "xxx...", true}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace

#include "controls/ColorPalette.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ColorPalette, TwentyColoursFromBlackToWhite)
{
    const auto& palette = ColorBtnPalette();
    EXPECT_EQ(palette[0], 0x000000u);
    EXPECT_EQ(palette[9], 0xF0CAA6u);
    EXPECT_EQ(palette[13], 0x0000FFu);
    EXPECT_EQ(palette[kPaletteCount - 1], 0xFFFFFFu);
}

struct PopupCase {
    const char* name;
    win::RECT button;
    win::RECT screen;
    win::POINT expected;
};

class PalettePopup : public testing::TestWithParam<PopupCase> {};

TEST_P(PalettePopup, OpensUnderTheButtonAndStaysOnScreen)
{
    const PopupCase& c = GetParam();
    EXPECT_EQ(PalettePopupOrigin(c.button, {100, 80}, c.screen), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PalettePopup,
    testing::Values(PopupCase{"UnderTheButton", {50, 50, 150, 70}, {0, 0, 1024, 768}, {50, 70}},
                    // The popup's lower edge lands 5 pixels above the button's.
                    PopupCase{"PastTheBottomMovesUp", {50, 700, 150, 720}, {0, 0, 1024, 768}, {50, 635}},
                    PopupCase{"PastTheRightMovesLeft", {1000, 50, 1020, 70}, {0, 0, 1024, 768}, {924, 70}},
                    PopupCase{"ScreenLeftOfThePrimary", {-300, 50, -200, 70}, {-1280, 0, 0, 1024}, {-300, 70}},
                    // Edges are those of the button's own screen, origin included.
                    PopupCase{"RightEdgeOfALeftScreen", {-60, 50, -40, 70}, {-1280, 0, 0, 1024}, {-100, 70}},
                    PopupCase{"ScreenBelowThePrimary", {50, 1700, 150, 1720}, {0, 768, 1024, 1900}, {50, 1720}}),
    [](const testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

} // namespace

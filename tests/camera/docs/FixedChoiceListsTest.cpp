#include "camera/docs/FixedChoiceLists.h"

#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

namespace {

struct GateCase {
    const char* name;
    ChoiceGate gate;
    bool connected;
    bool hasParamText;
    bool inColor;
    int answer;
};

class FixedChoiceGates : public testing::TestWithParam<GateCase> {};

TEST_P(FixedChoiceGates, OfferTheWordsOnlyWhileTheGateIsOpen)
{
    const GateCase& c = GetParam();
    std::vector<int32_t> asked;
    const ChoiceGatePort port{[&] { return c.connected; },
                              [&](int32_t id) {
                                  asked.push_back(id);
                                  return c.hasParamText;
                              },
                              [&] { return c.inColor; }};
    const FixedChoices row{c.gate, 2061, {"ON", "OFF"}, {}};
    std::vector<std::string> list{"kept"};
    EXPECT_EQ(AppendFixedChoices(row, port, list), c.answer);
    const std::vector<std::string> expected =
        c.answer == 1 ? std::vector<std::string>{"kept", "ON", "OFF"} : std::vector<std::string>{"kept"};
    EXPECT_EQ(list, expected);
    for (const int32_t id : asked)
        EXPECT_EQ(id, 2061) << "the row's own parameter is asked";
}

INSTANTIATE_TEST_SUITE_P(
    Gates, FixedChoiceGates,
    testing::Values(GateCase{"AlwaysOffline", ChoiceGate::Always, false, false, false, 1},
                    GateCase{"ConnectedOnline", ChoiceGate::Connected, true, false, false, 1},
                    GateCase{"ConnectedOffline", ChoiceGate::Connected, false, true, true, 0},
                    GateCase{"ParamTextAnswered", ChoiceGate::ParamText, false, true, false, 1},
                    GateCase{"ParamTextMissing", ChoiceGate::ParamText, true, false, true, 0},
                    GateCase{"InColorAnswered", ChoiceGate::ParamTextInColor, true, true, true, 1},
                    GateCase{"InColorMonochrome", ChoiceGate::ParamTextInColor, true, true, false, 0},
                    GateCase{"InColorMissing", ChoiceGate::ParamTextInColor, true, false, true, 0}),
    [](const testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(FixedChoices, WordsComeBeforeTheStringTexts)
{
    const ChoiceGatePort open{[] { return true; }, [](int32_t) { return true; }, [] { return true; }};
    const FixedChoices row{ChoiceGate::Always, 0, {"OFF"}, {camparam::IDS_COLOR_WHITE, camparam::IDS_COLOR_BLACK}};
    std::vector<std::string> list;
    ASSERT_EQ(AppendFixedChoices(row, open, list), 1);
    const std::vector<std::string> expected{"OFF", win::LoadStringText(camparam::IDS_COLOR_WHITE),
                                            win::LoadStringText(camparam::IDS_COLOR_BLACK)};
    EXPECT_EQ(list, expected);
    EXPECT_FALSE(list[1].empty());
}

} // namespace

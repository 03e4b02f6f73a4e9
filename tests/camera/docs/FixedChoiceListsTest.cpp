#include "camera/docs/FixedChoiceLists.h"
#include "camera/docs/SarnV5FamilyTable.h"

#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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

// A camera of parameter texts behind the port, recording what the rows ask.
struct TableCamera {
    bool connected = true;
    std::map<int32_t, std::string> params;
    std::vector<std::string> calls;

    FamilyTablePort Port()
    {
        FamilyTablePort port;
        port.gates.connected = [this] { return connected; };
        port.text = [this](int32_t id) { return params[id]; };
        port.ask = [this](int32_t id) {
            calls.push_back("ask " + std::to_string(id));
            params[id] = "fresh";
        };
        port.write = [this](int32_t id, const std::string& text) {
            calls.push_back("write " + std::to_string(id));
            params[id] = text;
            return 1;
        };
        port.writeIfChanged = [this](int32_t id, const std::string&) {
            calls.push_back("changed " + std::to_string(id));
            return 1;
        };
        return port;
    }
};

struct TextCase {
    const char* name;
    TextRead read;
    bool connected;
    bool refresh;
    const char* answer;
    bool asked;
};

class FamilyTableTexts : public testing::TestWithParam<TextCase> {};

TEST_P(FamilyTableTexts, ReadTheRowsParameterAskedAfreshAsTheRowSays)
{
    const TextCase& c = GetParam();
    FamilyTable table;
    table.texts.emplace(CameraDocOp::GetBusyText, ParamTextRow{1090, c.read, "---"});
    TableCamera camera;
    camera.connected = c.connected;
    camera.params[1090] = "held";
    EXPECT_EQ(AnswerText(table, CameraDocOp::GetBusyText, camera.Port(), c.refresh), std::string(c.answer));
    EXPECT_EQ(camera.calls, c.asked ? std::vector<std::string>{"ask 1090"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Reads, FamilyTableTexts,
    testing::Values(TextCase{"PlainOffline", TextRead::Plain, false, true, "---", false},
                    TextCase{"PlainOnline", TextRead::Plain, true, true, "held", false},
                    TextCase{"FreshOffline", TextRead::Fresh, false, false, "---", false},
                    TextCase{"FreshWithoutRefresh", TextRead::Fresh, true, false, "fresh", true},
                    TextCase{"OnRequestNotAsked", TextRead::FreshOnRequest, true, false, "held", false},
                    TextCase{"OnRequestAsked", TextRead::FreshOnRequest, true, true, "fresh", true},
                    TextCase{"OnRequestOffline", TextRead::FreshOnRequest, false, true, "---", false}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(FamilyTable, SettersWriteOnlyWhileConnectedTheWayTheRowSays)
{
    FamilyTable table;
    table.setters.emplace(CameraDocOp::SetCamParam1052Text, ParamSetRow{1052, TextWrite::IfChanged});
    table.setters.emplace(CameraDocOp::SetCamParam1551Text, ParamSetRow{1551, TextWrite::Always});
    TableCamera camera;
    EXPECT_EQ(AnswerSetText(table, CameraDocOp::SetCamParam1052Text, camera.Port(), "A"), 1);
    EXPECT_EQ(AnswerSetText(table, CameraDocOp::SetCamParam1551Text, camera.Port(), "B"), 1);
    EXPECT_EQ(camera.calls, (std::vector<std::string>{"changed 1052", "write 1551"}));
    camera.connected = false;
    camera.calls.clear();
    EXPECT_EQ(AnswerSetText(table, CameraDocOp::SetCamParam1052Text, camera.Port(), "A"), 0);
    EXPECT_EQ(AnswerSetText(table, CameraDocOp::SetCamParam1551Text, camera.Port(), "B"), 0);
    EXPECT_TRUE(camera.calls.empty()) << "nothing is written offline";
}

TEST(FamilyTable, AnOperationWithoutARowHasNoAnswer)
{
    FamilyTable table;
    table.texts.emplace(CameraDocOp::GetBusyText, ParamTextRow{1090, TextRead::Plain, "---"});
    TableCamera camera;
    std::vector<std::string> list{"kept"};
    EXPECT_FALSE(AnswerChoices(table, CameraDocOp::GetGainList, camera.Port(), list).has_value());
    EXPECT_EQ(list, std::vector<std::string>{"kept"});
    EXPECT_FALSE(AnswerText(table, CameraDocOp::GetCamParam1052Text, camera.Port(), true).has_value());
    EXPECT_FALSE(AnswerSetText(table, CameraDocOp::SetCamParam1052Text, camera.Port(), "A").has_value());
    EXPECT_TRUE(camera.calls.empty());
}

TEST(FamilyTable, TheSdkV5RowsNameEachOperationOnce)
{
    size_t rows = 0;
#define SARN_V5_CHOICES(name, gate, param, words, strings) ++rows;
#define SARN_V5_TEXT(name, param, read, offline) ++rows;
#define SARN_V5_SET_TEXT(name, param, write) ++rows;
#include "camera/docs/SarnV5FixedChoices.def"
#undef SARN_V5_CHOICES
#undef SARN_V5_TEXT
#undef SARN_V5_SET_TEXT
    const FamilyTable& table = SarnV5FamilyTable();
    EXPECT_EQ(table.choices.size() + table.texts.size() + table.setters.size(), rows)
        << "a second row of an operation would be dropped";
}

} // namespace

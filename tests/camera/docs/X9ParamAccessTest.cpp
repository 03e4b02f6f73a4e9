// One X9 camera's parameters on a control that answers from a table: the
// node the access addresses, the fields of a position parameter, the
// silence without a control, and the rules of the document's one-parameter
// texts and setters.

#include "camera/docs/X9ParamAccess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class TableControl : public camsdk::CJCamifManage {
public:
    win::BOOL GetParamFromManager(int16_t node, int16_t id, std::string& out) override
    {
        const auto it = params.find({node, id});
        if (it == params.end())
            return 0;
        out = it->second;
        return 1;
    }
    win::BOOL SetParamAndWait(int16_t node, int16_t id, const char* text) override
    {
        writes.push_back({node, id, text});
        return refuse ? 0 : 1;
    }
    struct Write {
        int16_t node;
        int16_t id;
        std::string text;
        friend bool operator==(const Write&, const Write&) = default;
    };
    std::map<std::pair<int16_t, int16_t>, std::string> params;
    std::vector<Write> writes;
    bool refuse = false;
};

TEST(X9ParamAccess, FieldsOfAPositionParameterAreFramesOfBlockZero)
{
    TableControl control;
    int32_t node = 2;
    X9ParamAccess access(node);
    access.SetControl(&control);
    control.params[{2, 3012}] = "0 15 240";
    control.params[{2, 3998}] = "7";
    control.params[{2, 3047}] = "0 x12 9";
    struct Case {
        int16_t id;
        size_t field;
        int32_t frame;
    };
    for (const Case& c : {Case{3012, 0, 0}, {3012, 1, 15}, {3012, 2, 240}, {3012, 3, 0}, {3998, 0, 7}, {3998, 1, 0},
                          {3047, 1, 0}, {3047, 2, 9}, {4000, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.id << " field " << c.field);
        EXPECT_EQ(access.FrameField(c.id, c.field), BlockFrame(0, c.frame));
    }
    node = 3;
    EXPECT_EQ(access.FrameField(3012, 1), BlockFrame(0, 0)) << "the node number is read at every access";
}

TEST(X9ParamAccess, WritesGoToTheDocumentsNodeAndAnswerTheControl)
{
    TableControl control;
    int32_t node = 4;
    X9ParamAccess access(node);
    EXPECT_EQ(access.Write(2006, "5"), 0) << "no control yet";
    EXPECT_EQ(access.Text(2006), "");
    EXPECT_EQ(access.Run([](camsdk::CJCamifManage&) { return true; }), 0);
    access.SetControl(&control);
    EXPECT_EQ(access.Write(2006, "5"), 1);
    control.refuse = true;
    EXPECT_EQ(access.Write(2006, "6"), 0);
    EXPECT_EQ(control.writes, (std::vector<TableControl::Write>{{4, 2006, "5"}, {4, 2006, "6"}}));
    EXPECT_EQ(access.Run([](camsdk::CJCamifManage&) { return 7; }), 1) << "any true answer counts as 1";
}

TEST(X9ParamAccess, TextRulesChooseBetweenTheCameraTheFixedTextAndTheOfflineAnswer)
{
    using Rule = X9ParamAccess::TextRule;
    TableControl control;
    int32_t node = 1;
    X9ParamAccess access(node);
    access.SetControl(&control);
    control.params[{1, 2020}] = "6dB";
    struct Case {
        Rule rule;
        bool connected;
        const char* answer;
    };
    for (const Case& c : {Case{Rule::Connected, true, "6dB"}, {Rule::Connected, false, "offline"},
                          {Rule::Fixed, true, "fixed"}, {Rule::Fixed, false, "offline"},
                          {Rule::Always, true, "6dB"}, {Rule::Always, false, "6dB"}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.rule) << " connected " << c.connected);
        int offlineAsked = 0;
        const std::string text = access.TextBy(c.rule, c.connected, 2020, "fixed", [&] {
            ++offlineAsked;
            return std::string("offline");
        });
        EXPECT_EQ(text, c.answer);
        EXPECT_EQ(offlineAsked, text == "offline" ? 1 : 0) << "the offline answer is asked for only when it is used";
    }
    access.SetControl(nullptr);
    EXPECT_EQ(access.TextBy(Rule::Always, true, 2020, "", [] { return std::string("offline"); }), "")
        << "without a control the camera's text is empty";
}

TEST(X9ParamAccess, WriteRulesSendTheTextOrItsOnOffForm)
{
    using Rule = X9ParamAccess::WriteRule;
    TableControl control;
    int32_t node = 2;
    X9ParamAccess access(node);
    struct Case {
        Rule rule;
        const char* text;
        const char* sent;
    };
    const Case cases[] = {{Rule::Plain, "OFF", "OFF"}, {Rule::Plain, "12db", "12db"}, {Rule::OnOff, "OFF", "OFF"},
                          {Rule::OnOff, "off", "ON"},  {Rule::OnOff, "", "ON"},         {Rule::OnOff, "AUTO", "ON"}};
    EXPECT_EQ(access.WriteBy(Rule::Plain, 3023, "OFF"), 0) << "no control: nothing sent";
    access.SetControl(&control);
    std::vector<TableControl::Write> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(access.WriteBy(c.rule, 3023, c.text), 1);
        expected.push_back({2, 3023, c.sent});
    }
    control.refuse = true;
    EXPECT_EQ(access.WriteBy(Rule::OnOff, 3023, "OFF"), 0) << "the camera's refusal is the answer";
    expected.push_back({2, 3023, "OFF"});
    EXPECT_EQ(control.writes, expected);
}

} // namespace

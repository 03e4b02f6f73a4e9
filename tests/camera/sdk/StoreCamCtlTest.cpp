#include "FakeManage.h"
#include "ScriptedWait.h"

#include "camera/sdk/CStoreCamCtl.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace camsdk;
using camtest::FakeManage;

namespace {

// The control over a fake manager: every node maps to slot 1, wait texts
// are kept.
class StoreCtl : public CStoreCamCtl {
public:
    explicit StoreCtl(camtest::ScriptedWait& script)
        : CStoreCamCtl(std::make_unique<FakeManage>(), script.Context())
    {
    }
    FakeManage& Fake() { return static_cast<FakeManage&>(Manager()); }
    // What was sent, without the connection checks.
    std::string LastSent()
    {
        for (auto it = Fake().log.rbegin(); it != Fake().log.rend(); ++it) {
            if (it->rfind("connected?", 0) != 0)
                return *it;
        }
        return {};
    }

    int MapNodes(int16_t node, NodeMap& map) override
    {
        map[node] = 1;
        return 2;
    }
    bool ReportWaitMessage(int16_t node, std::string& text) override
    {
        reports.emplace_back(node, text);
        return true;
    }
    int32_t CountConnectedDevices() override { return 0; }
    int32_t CountDevices() override { return 0; }
    int32_t CountDistinctDevices() override { return 0; }

    std::vector<std::pair<int16_t, std::string>> reports;
};

class StoreCtlTest : public ::testing::Test {
protected:
    camtest::ScriptedWait script;
    StoreCtl ctl{script};
};

struct GetterRow {
    const char* name;
    std::optional<std::string> text; // none: the read fails
    std::function<int32_t(CStoreCamCtl&)> get;
    std::optional<int32_t> value;
    std::string thrown;
};

class TypedGetters : public StoreCtlTest, public ::testing::WithParamInterface<GetterRow> {};

TEST_P(TypedGetters, ReturnOrThrow)
{
    const GetterRow& row = GetParam();
    if (row.text)
        ctl.Fake().params[1100] = *row.text;
    if (row.value) {
        EXPECT_EQ(row.get(ctl), *row.value);
        return;
    }
    try {
        row.get(ctl);
        FAIL() << "no exception";
    } catch (const CamParamReadError& error) {
        EXPECT_EQ(std::string(error.what()), row.thrown);
    }
}

int32_t Long(CStoreCamCtl& c) { return c.GetLong(3, 1100); }
int32_t Short(CStoreCamCtl& c) { return c.GetShort(3, 1100); }
int32_t Bool(CStoreCamCtl& c) { return c.GetBoolean(3, 1100); }
int32_t RangeSum(CStoreCamCtl& c)
{
    int32_t a = -1, b = -1;
    c.GetRange(3, 1100, &a, &b);
    return a * 1000 + b;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedGetters,
    ::testing::Values(GetterRow{"LongOfANumber", "-42 and more", Long, -42, ""},
                      GetterRow{"LongOfAnEmptyText", "", Long, 0, ""},
                      GetterRow{"LongThatCannotBeRead", std::nullopt, Long, std::nullopt, "GetLong(3 , 1100)\n"},
                      GetterRow{"ShortTruncated", "70000", Short, 4464, ""},
                      GetterRow{"ShortThatCannotBeRead", std::nullopt, Short, std::nullopt, "GetShort(3 , 1100)\n"},
                      GetterRow{"BooleanTRUE", "TRUE", Bool, 1, ""}, GetterRow{"BooleanOne", "1", Bool, 1, ""},
                      GetterRow{"BooleanLowerCaseTrue", "true", Bool, 0, ""},
                      GetterRow{"BooleanYes", "Yes", Bool, 0, ""}, GetterRow{"BooleanTwo", "2", Bool, 0, ""},
                      GetterRow{"BooleanThatCannotBeRead", std::nullopt, Bool, std::nullopt,
                                "GetBoolean(3 , 1100)\n"},
                      GetterRow{"RangeOfTwoNumbers", "10 20", RangeSum, 10020, ""},
                      GetterRow{"RangeOfOneNumber", "7", RangeSum, 7000, ""},
                      GetterRow{"RangeOfAnEmptyText", "", RangeSum, std::nullopt, "GetRange(3 , 1100)\n"},
                      GetterRow{"RangeThatCannotBeRead", std::nullopt, RangeSum, std::nullopt,
                                "GetRange(3 , 1100)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreCtlTest, BooleanOfTheStatusIdsIsTheNodesStatusWord)
{
    ctl.Fake().status[2] = 1;
    EXPECT_EQ(ctl.GetBoolean(2, 1900), 1);
    EXPECT_EQ(ctl.GetBoolean(3, 1901), 0);
}

struct KindRow {
    const char* name;
    int32_t id;
    std::string value;
    std::string playState;
    int32_t kind;
};

class AttentionKinds : public StoreCtlTest, public ::testing::WithParamInterface<KindRow> {};

TEST_P(AttentionKinds, OfAParameterSetting)
{
    ctl.Fake().params[1553] = GetParam().playState;
    EXPECT_EQ(ctl.AttentionKindOf(1, GetParam().id, GetParam().value), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Ids, AttentionKinds,
                         ::testing::Values(KindRow{"TriggerSet", 2021, "SET", "", 5},
                                           KindRow{"TriggerOther", 2021, "set", "", 0},
                                           KindRow{"RangeWhilePlaying", 3012, "", "PLAY", 14},
                                           KindRow{"RangeWhileStopped", 3521, "", "STOP", 0},
                                           KindRow{"LowLight", 1065, "", "", 13},
                                           KindRow{"UpdateDriver", 1562, "", "", 17},
                                           KindRow{"Unlisted", 1100, "", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each EventID takes the limit of its group; the limits are set apart so a
// wrong group shows.
TEST_F(StoreCtlTest, AttentionLimitOfEachEventId)
{
    AttentionLimits& limits = ctl.Limits();
    limits.updateDriver = 1;
    limits.syncMode = 2;
    limits.lowLight = 3;
    limits.standard = 4;
    limits.range = 5;
    limits.eventId18 = 6;
    limits.execution = 7;
    const std::pair<int32_t, uint32_t> cases[] = {
        {17, 1}, {16, 2}, {13, 3}, {1, 4},  {12, 4}, {15, 4}, {22, 4}, {26, 4}, {14, 5}, {18, 6},
        {19, 7}, {20, 7}, {0, 0},  {21, 0}, {23, 0}, {24, 0}, {25, 0}, {27, 0}, {-1, 0},
    };
    for (const auto& [eventId, limit] : cases)
        EXPECT_EQ(ctl.AttentionLimitOf(eventId), limit) << "EventID " << eventId;
}

TEST_F(StoreCtlTest, EventKeysSumTheLimitsOfTheKeysTheyAdd)
{
    EXPECT_FALSE(ctl.PrepareEventKeys(1, {}));
    EXPECT_EQ(ctl.AttentionKeyCount(), 0u);
    EXPECT_TRUE(ctl.PrepareEventKeys(1, {13, 13}));
    EXPECT_EQ(ctl.AttentionKeyCount(), 2u);
    EXPECT_EQ(ctl.AttentionLimit(), 20000u);
    ctl.ClearAttention();
    EXPECT_TRUE(ctl.PrepareEventKeys(1, {13, 16}));
    EXPECT_EQ(ctl.AttentionLimit(), 60000u);
}

TEST_F(StoreCtlTest, AttentionWaitEndsTrueWhenEveryKeyReported)
{
    ctl.PrepareEventKeys(4, {13, 16});
    script.Then([&] { ctl.SignalEventKey(4, 16); });
    script.Then([&] {
        ctl.SignalEventKey(9, 13); // another node's: ignored
        ctl.SignalEventKey(4, 13);
    });
    EXPECT_TRUE(ctl.WaitAttention());
    EXPECT_EQ(ctl.AttentionKeyCount(), 0u);
    EXPECT_TRUE(ctl.reports.empty());
}

TEST_F(StoreCtlTest, AttentionWaitEndsFalseWhenTheGeneralKeyReports)
{
    ctl.PrepareEventKeys(4, {13});
    script.Then([&] { ctl.SignalEventKey(0, 0); });
    EXPECT_FALSE(ctl.WaitAttention());
    EXPECT_TRUE(ctl.reports.empty());
}

TEST_F(StoreCtlTest, AttentionWaitThatRunsOutReportsTheFirstKeysEventId)
{
    ctl.PrepareEventKeys(4, {14});
    EXPECT_FALSE(ctl.WaitAttention());
    ASSERT_EQ(ctl.reports.size(), 1u);
    EXPECT_EQ(ctl.reports[0].first, 4);
    EXPECT_EQ(ctl.reports[0].second, AttentionTimeoutText(20000, 14));
    EXPECT_EQ(ctl.AttentionKeyCount(), 0u);
}

TEST_F(StoreCtlTest, AReportBeforeTheWaitIsKeptForIt)
{
    ctl.PrepareEventKeys(4, {13});
    ctl.SignalEventKey(4, 13);
    EXPECT_TRUE(ctl.WaitEventSet());
}

TEST_F(StoreCtlTest, HeadSettingWaitsForItsCompletionAndItsInquiry)
{
    ctl.Fake().connected = {2};
    script.Then([&] { ctl.OnCommandEnd(2, 1065, 0); });
    script.Then([&] { ctl.SignalEventKey(2, 13); });
    EXPECT_TRUE(ctl.SetHeadParamAndWait(2, 3, 1065, "on"));
    EXPECT_EQ(ctl.LastSent(), "head 2 3:1065=on");
    EXPECT_EQ(ctl.GetArmedCode(), 0);
}

TEST_F(StoreCtlTest, ARefusedCompletionDropsTheInquiryKeys)
{
    ctl.Fake().connected = {2};
    script.Then([&] { ctl.OnCommandEnd(2, 1065, 105); });
    EXPECT_FALSE(ctl.SetHeadParamAndWait(2, 3, 1065, "on"));
    EXPECT_EQ(ctl.AttentionKeyCount(), 0u);
    EXPECT_EQ(ctl.GetLastUnacceptedValue(), 105);
}

TEST_F(StoreCtlTest, ShortSettingSendsTheNumberAndWaits)
{
    ctl.Fake().connected = {1};
    script.Then([&] { ctl.OnCommandEnd(1, 1100, 3); });
    EXPECT_TRUE(ctl.SetShort(1, 1100, -7));
    EXPECT_EQ(ctl.LastSent(), "param 1 1100=-7");
    EXPECT_FALSE(ctl.SetShort(5, 1100, 1));
}

TEST_F(StoreCtlTest, StatusBooleansRunTheStatusCommands)
{
    ctl.Fake().connected = {1};
    script.Then([&] { ctl.OnCommandEnd(1, 5002, 0); });
    EXPECT_TRUE(ctl.SetBoolean(1, 1900, win::TRUE));
    EXPECT_EQ(ctl.LastSent(), "command 1 9");
    script.Then([&] { ctl.OnCommandEnd(1, 5003, 0); });
    EXPECT_TRUE(ctl.SetBoolean(1, 1901, win::FALSE));
    EXPECT_EQ(ctl.LastSent(), "command 1 10");
}

TEST_F(StoreCtlTest, RunCommand0KeepsTheNodeLimitAlsoWhenRefused)
{
    ctl.SetNodeTimeLimit(1234);
    ctl.Fake().connected = {1};
    ctl.Fake().refuseCommands = true;
    EXPECT_FALSE(ctl.RunCommand0(1));
    EXPECT_EQ(ctl.GetNodeTimeLimit(), 1234u);
    ctl.Fake().refuseCommands = false;
    script.Then([&] { ctl.OnCommandEnd(1, 5001, 0); });
    EXPECT_TRUE(ctl.RunCommand0(1));
    EXPECT_EQ(ctl.GetNodeTimeLimit(), 1234u);
    EXPECT_EQ(ctl.LastSent(), "command 1 0");
}

TEST_F(StoreCtlTest, NodesBelowOneAreNotConnectedWithoutAskingTheManager)
{
    EXPECT_FALSE(ctl.IsConnected(0));
    EXPECT_FALSE(ctl.IsConnected(-1));
    EXPECT_TRUE(ctl.Fake().log.empty());
}

TEST_F(StoreCtlTest, SaveStartSendsTheTextPairAndWaitsFor7000)
{
    ctl.Fake().connected = {1};
    script.Then([&] { ctl.OnCommandEnd(1, 7000, 0); });
    EXPECT_TRUE(ctl.StartFcSave(1, "a", "b"));
    EXPECT_EQ(ctl.LastSent(), "pair 1 a|b");
    EXPECT_EQ(ctl.GetArmedCode(), 0);
}

TEST_F(StoreCtlTest, ManagerMethodsPassThrough)
{
    int32_t c = 0, d = 0;
    EXPECT_EQ(ctl.CallMethod88(1), 88);
    EXPECT_EQ(ctl.CallMethod84(1, 0, 0, &c, &d), 84);
    EXPECT_EQ(ctl.CallMethod74(1, 0, 0), 0);
}

} // namespace

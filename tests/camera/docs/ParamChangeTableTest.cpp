// The table binding camera parameter ids to a handler and an update, and
// the dispatch of a reported change through it.

#include "TestCameraDoc.h"
#include "camera/docs/ParamChangeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using camdoctest::TestCameraDoc;

ParamChangeTable::Routine Note(std::vector<std::string>& log, std::string name, int result)
{
    return [&log, name, result](CDevCtlDoc&) {
        log.push_back(name);
        return result;
    };
}

TEST(ParamChangeTable, TheFirstBindingOfAnIdStays)
{
    std::vector<std::string> log;
    TestCameraDoc doc;
    ParamChangeTable table;
    EXPECT_TRUE(table.Insert(1538, Note(log, "first handler", 1), Note(log, "first update", 1)));
    EXPECT_FALSE(table.Insert(1538, Note(log, "second handler", 1), {}));
    table.Insert({1538, 1121}, {}, Note(log, "shared update", 1));
    EXPECT_EQ(table.CallHandler(1538, doc), 1);
    table.CallUpdate(1538, doc);
    table.CallUpdate(1121, doc);
    EXPECT_EQ(log, (std::vector<std::string>{"first handler", "first update", "shared update"}));
    // A rebinding erases the id first.
    log.clear();
    EXPECT_TRUE(table.Erase(1538));
    EXPECT_TRUE(table.Insert(1538, Note(log, "rebound", 1), {}));
    EXPECT_EQ(table.CallHandler(1538, doc), 1);
    EXPECT_EQ(table.CallUpdate(1538, doc), 0) << "the rebinding has no update";
    EXPECT_EQ(table.CallHandler(9999, doc), 0);
    EXPECT_EQ(log, std::vector<std::string>{"rebound"});
}

struct DispatchCase {
    const char* name;
    int handlerResult; // -2: no handler
    bool noPlayData;
    bool frameConnected;
    int32_t flagBefore;
    int32_t flagAfter;
    bool rateSet; // from the play frame rate, which reads empty here (0)
    bool updateRuns;
};

class Dispatch : public testing::TestWithParam<DispatchCase> {};

class RateDoc : public TestCameraDoc {
public:
    void SetRecordRate(int32_t rate) override { rates.push_back(rate); }
    std::vector<int32_t> rates;
};

TEST_P(Dispatch, HandlerResultDecidesFlagRateAndUpdate)
{
    const DispatchCase& c = GetParam();
    std::vector<std::string> log;
    RateDoc doc;
    doc.SetNoPlayData(c.noPlayData);
    doc.SetFrameConnected(c.frameConnected);
    ParamChangeTable table;
    table.Insert(2020, c.handlerResult == -2 ? ParamChangeTable::Routine{} : Note(log, "handler", c.handlerResult),
                 Note(log, "update", 1));
    int32_t flag = c.flagBefore;
    DispatchParamChange(table, doc, 2020, flag);
    EXPECT_EQ(flag, c.flagAfter);
    EXPECT_EQ(doc.rates, c.rateSet ? std::vector<int32_t>{0} : std::vector<int32_t>{});
    EXPECT_EQ(std::find(log.begin(), log.end(), "update") != log.end(), c.updateRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Results, Dispatch,
    testing::Values(DispatchCase{"no_handler_takes_the_flag", -2, false, true, 1, 0, true, true},
                    DispatchCase{"not_handled_takes_the_flag", 0, true, true, 0, 1, false, true},
                    DispatchCase{"handled_keeps_the_flag", 1, true, true, 0, 0, true, true},
                    DispatchCase{"refused_runs_no_update", -1, false, true, 1, 1, false, false},
                    DispatchCase{"a_detached_document_runs_no_update", 0, false, false, 1, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParamChangeTable, EnableRules)
{
    TestCameraDoc doc;
    struct Case {
        const char* status;
        int32_t noPlayData;
        bool settable;
        bool liveOnly;
    };
    for (const Case& c : {Case{"READY", 0, true, false}, Case{"READY", 1, false, false}, Case{"VIEW", 1, true, true},
                          Case{"PLAY", 0, false, false}}) {
        doc.SetStatusText(c.status);
        EXPECT_EQ(IsSettableNow(doc, c.noPlayData), c.settable) << c.status << c.noPlayData;
        EXPECT_EQ(IsLiveOnly(doc), c.liveOnly) << c.status;
    }
}

} // namespace

// Which operation each busy mode runs, and with which arguments.

#include "controls/BusyOperation.h"
#include "controls/CameraDocPort.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FakeDoc : public CameraDocPort {
public:
    std::string calls;
    long liveStop = 0;
    bool live = false;
    std::string query = "AB 12";
    int SetStartFrame(BlockFrame p) override { return Note("start", p.frame); }
    int SetEndFrame(BlockFrame p) override { return Note("end", p.frame); }
    int SaveRange(BlockFrame s, BlockFrame e) override { return Note("save", s.frame * 100 + e.frame); }
    int RangeCommand(BlockFrame s, BlockFrame e) override { return Note("range", s.frame * 100 + e.frame); }
    int SaveStart() override { return Note("savestart", 1); }
    std::string QueryText(int64_t, int64_t) override { return query; }
    int64_t QueryLimit() const override { return 10; }
    bool InLiveViewNeedingStop() const override { return live; }
    long StopLiveView() override
    {
        calls += "livestop;";
        return liveStop;
    }

private:
    int Note(const char* what, int value)
    {
        calls += std::string(what) + "=" + std::to_string(value) + ";";
        return 1;
    }
};

class FakeRelay : public CameraRelayPort {
public:
    std::string calls;
    int RetryDocCall(int which, int value, CameraDocPort*) override
    {
        calls += "retry" + std::to_string(which) + "=" + std::to_string(value) + ";";
        return 7;
    }
    int BlockCommand(int value, double, int64_t wide, const SBILIST&) override
    {
        calls += "block=" + std::to_string(value) + "," + std::to_string(wide) + ";";
        return 1;
    }
};

struct ModeCase {
    const char* name;
    int mode;
    int result;
    const char* docCalls;
    const char* relayCalls;
};

class BusyModes : public testing::TestWithParam<ModeCase> {};

TEST_P(BusyModes, RunTheirOperationWithTheStoredArguments)
{
    const ModeCase& c = GetParam();
    FakeDoc doc;
    FakeRelay relay;
    BusyRequest r;
    r.mode = c.mode;
    r.doc = &doc;
    r.position = {0, 5};
    r.rangeStart = {0, 3};
    r.rangeEnd = {0, 9};
    r.blockValue = 4;
    r.blockWide = 64;
    r.arg = 2;
    EXPECT_EQ(RunBusyOperation(r, &relay), c.result);
    EXPECT_EQ(doc.calls, c.docCalls);
    EXPECT_EQ(relay.calls, c.relayCalls);
}

INSTANTIATE_TEST_SUITE_P(Table, BusyModes,
                         testing::Values(ModeCase{"set start", 1, 1, "start=5;", ""},
                                         ModeCase{"set end", 2, 1, "end=5;", ""},
                                         ModeCase{"save range", 3, 1, "save=309;", ""},
                                         ModeCase{"range command", 4, 1, "range=309;", ""},
                                         ModeCase{"block command", 5, 1, "", "block=4,64;"},
                                         ModeCase{"doc command", 6, 7, "", "retry331=2;"},
                                         ModeCase{"cont save without command", 7, 0, "", ""},
                                         ModeCase{"save", 8, 1, "savestart=1;", ""},
                                         ModeCase{"query check", 9, 1, "", ""},
                                         ModeCase{"save pz", 10, 1, "save=309;", ""},
                                         ModeCase{"segment change", 11, 7, "", "retry332=2;"},
                                         ModeCase{"doc command 2", 12, 7, "", "retry333=2;"},
                                         ModeCase{"mode zero", 0, 0, "", ""},
                                         ModeCase{"mode thirteen", 13, 0, "", ""}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(BusyModes, MissingDocumentGivesZero)
{
    FakeRelay relay;
    for (int mode : {1, 2, 3, 4, 6, 8, 9, 10, 11, 12}) {
        BusyRequest r;
        r.mode = mode;
        EXPECT_EQ(RunBusyOperation(r, &relay), 0) << mode;
    }
    EXPECT_EQ(relay.calls, "");
}

TEST(BusyModes, FailedLiveViewStopAfterSaveFails)
{
    FakeDoc doc;
    doc.live = true;
    doc.liveStop = 5;
    BusyRequest r;
    r.mode = kBusySavePZ;
    r.doc = &doc;
    EXPECT_EQ(RunBusyOperation(r, nullptr), 0);
    EXPECT_EQ(doc.calls, "save=0;livestop;");
    doc.liveStop = 0;
    EXPECT_EQ(RunBusyOperation(r, nullptr), 1);
}

struct QueryCase {
    const char* name;
    const char* text;
    bool passes;
};

class QueryText : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryText, TwoWordsWithANumberNotBelowTheLimit)
{
    EXPECT_EQ(QueryTextPasses(GetParam().text, 10), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(Table, QueryText,
                         testing::Values(QueryCase{"at the limit", "AB 10", true},
                                         QueryCase{"below", "AB 9", false}, QueryCase{"dashes", "---", false},
                                         QueryCase{"empty", "", false}, QueryCase{"one word", "AB", false},
                                         QueryCase{"three words", "A B 12", false},
                                         QueryCase{"not a number", "AB x12", false}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace

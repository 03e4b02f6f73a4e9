// The PZ document's record parameters over a simulated camera: a record is
// written only when its text differs, read into the caller's record only
// when the text has the record's shape, and nothing reaches an offline
// camera; the sync-mode text built on one of them.

#include "SimulatedPzCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct SimulatedPz : camdoctest::SimulatedPzOf<> {
    SimulatedPz()
    {
        camera->SetText(2082, "1,2,10 11 12 20 21 22 ");
        camera->SetText(2119, "EST 3");
        camera->SetText(3119, "INT 0");
        camera->SetText(1123, "5,7,1 2 3 ");
        camera->SetText(1137, "CUSTOM,3,10 20 30");
        camera->SetText(3086, "RATE 500 2");
    }
};

using Arrange = std::function<void(SimulatedPz&)>;
void Offline(SimulatedPz& sim) { sim.camera->SetConnected(false); }
void NoPlayData(SimulatedPz& sim) { sim.camera->SetText(3501, "1"); }

IntTripleListParam Triples(const char* text) { return IntTripleListParam(text); }

using SetterRow = camdoctest::PzWriteRow<SimulatedPz>;

class PzRecordSetters : public testing::TestWithParam<SetterRow> {};

TEST_P(PzRecordSetters, WriteOnlyADifferentText) { camdoctest::ExpectWrites(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Camera, PzRecordSetters,
    testing::Values(
        SetterRow{"TriplesSame", [](CPZ1Doc& d) { return d.SetCamParam2082(Triples("1,2,10 11 12 20 21 22")); }, {},
                  1},
        SetterRow{"TriplesChanged", [](CPZ1Doc& d) { return d.SetCamParam2082(Triples("1,1,10 11 12")); },
                  {"2082=1,1,10 11 12 "}, 1},
        SetterRow{"SecondTriplesChanged", [](CPZ1Doc& d) { return d.SetCamParam2083(Triples("2,1,5 6 7")); },
                  {"2083=2,1,5 6 7 "}, 1},
        SetterRow{"TriplesOffline", [](CPZ1Doc& d) { return d.SetCamParam2083(Triples("2,1,5 6 7")); }, {}, 0,
                  Offline},
        SetterRow{"TriplesRefused", [](CPZ1Doc& d) { return d.SetCamParam2083(Triples("2,1,5 6 7")); },
                  {"2083=2,1,5 6 7 "}, 0, [](SimulatedPz& s) { s.camera->Refuse(2083, 105); }},
        SetterRow{"ModeSame", [](CPZ1Doc& d) { return d.SetModeValue2119(ModeValueParam("EST 3")); }, {}, 1},
        SetterRow{"ModeChanged", [](CPZ1Doc& d) { return d.SetModeValue3119(ModeValueParam("INTC 5")); },
                  {"3119=INTC 5"}, 1},
        SetterRow{"PairListSame", [](CPZ1Doc& d) { return d.SetCamParam1123(IntPairListParam("5,7,1 2 3")); }, {},
                  1},
        SetterRow{"PairListChanged", [](CPZ1Doc& d) { return d.SetCamParam1123(IntPairListParam("5,8,4")); },
                  {"1123=5,8,4 "}, 1},
        SetterRow{"SaveRangeChanged",
                  [](CPZ1Doc& d) { return d.SetSaveRange2118(SaveRangeParam("3,4,1,1,START,START,0,0,1,1")); },
                  {"2118=3,4,1,1,START,START,0,0,1,1"}, 1},
        SetterRow{"PartitionSame", [](CPZ1Doc& d) { return d.SetPartitionSetting(CustomValueList("CUSTOM,3,10 20 30")); },
                  {}, 1},
        // The erase of a segment is always sent, as the camera must act on it.
        SetterRow{"SegmentErase", [](CPZ1Doc& d) { return d.SetCamParam1663("CURRENT 2"); }, {"1663=CURRENT 2"}, 1}),
    camdoctest::RowName<SetterRow>);

TEST(PzRecords, WrittenPartitionRebasesTheSegmentCache)
{
    SimulatedPz sim;
    sim.doc.ResetSegInfo(2);
    sim.camera->Refuse(1137, 105);
    EXPECT_EQ(sim.doc.SetPartitionSetting(CustomValueList("CUSTOM,4,10 20 30 40")), 0);
    EXPECT_EQ(sim.doc.SegInfoCache().size(), 2u) << "a refused partition leaves the cache";

    SimulatedPz good;
    good.doc.ResetSegInfo(2);
    EXPECT_EQ(good.doc.SetPartitionSetting(CustomValueList("CUSTOM,4,10 20 30 40")), 1);
    EXPECT_EQ(good.camera->Text(1137), "CUSTOM,4,10 20 30 40");
    EXPECT_EQ(good.doc.SegInfoCache().size(), 4u);
}

TEST(PzRecords, GettersParseOrLeaveTheRecord)
{
    SimulatedPz sim;
    IntTripleListParam triples;
    ASSERT_EQ(sim.doc.GetCamParam2082(triples), 1);
    EXPECT_EQ(triples.Count, 2);
    EXPECT_EQ(triples.List3, (std::vector<int32_t>{12, 22}));

    ModeValueParam mode;
    ASSERT_EQ(sim.doc.GetModeValue2119(mode), 1);
    EXPECT_EQ(mode.Mode, "EST");
    EXPECT_EQ(mode.Value, 3);

    // A text of the wrong shape answers 0 and the record keeps its values.
    sim.camera->SetText(3119, "INT");
    mode = ModeValueParam("INTC 9");
    EXPECT_EQ(sim.doc.GetModeValue3119(mode), 0);
    EXPECT_EQ(mode.ToString(), "INTC 9");

    // 1123 answers 1 whenever connected, even for a text it cannot read.
    IntPairListParam pair;
    sim.camera->SetText(1123, "broken");
    EXPECT_EQ(sim.doc.GetCamParam1123(pair), 1);

    // The recorded side only while the recording can be played.
    CItCustomParam rate;
    EXPECT_EQ(sim.doc.GetCamParam3086(rate), 1);
    EXPECT_EQ(rate.Value1, 500);
    NoPlayData(sim);
    rate = CItCustomParam("RATE 7 7");
    EXPECT_EQ(sim.doc.GetCamParam3086(rate), 0);
    EXPECT_EQ(rate.Value1, 7);

    // Offline: 0, the record untouched and nothing read.
    Offline(sim);
    sim.camera->ClearLog();
    mode = ModeValueParam("INTC 9");
    EXPECT_EQ(sim.doc.GetModeValue2119(mode), 0);
    EXPECT_EQ(sim.doc.GetCamParam1123(pair), 0);
    EXPECT_EQ(mode.ToString(), "INTC 9");
}

TEST(PzRecords, QueriesSendTheirArgumentsFirst)
{
    SimulatedPz sim;
    sim.camera->SetQueryAnswer(1661, "12 34", "ON 100 200");
    sim.camera->SetQueryAnswer(1672, "3", "OFF 1 2");
    GSensorPrm record;
    ASSERT_EQ(sim.doc.QueryCamParam1661(12, 34, record), 1);
    EXPECT_EQ(record.State, "ON");
    EXPECT_EQ(record.Value2, 200);
    ASSERT_EQ(sim.doc.QueryCamParam1672(3, record), 1);
    EXPECT_EQ(record.State, "OFF");

    // An answer of the wrong shape: 0.
    sim.camera->SetQueryAnswer(1660, "1", "ONE");
    EXPECT_EQ(sim.doc.QueryCamParam1660(1, record), 0);

    Offline(sim);
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.QueryCamParam1662(1, 2, record), 0);
    EXPECT_TRUE(sim.camera->Writes().empty());
}

TEST(PzRecords, SyncModeTextOfTheCurrentSide)
{
    const struct {
        const char* status;
        const char* text2119;
        const char* text3119;
        bool online;
        const char* shown;
    } cases[] = {
        {"VIEW", "EST 3", "INT 0", true, "EST"},
        {"READY", "EST 3", "INT 0", true, "FrameRate"},
        {"VIEW", "INTC 1", "INT 0", true, "CUSTOM"},
        {"VIEW", "EXT 1", "INT 0", true, "EXT"},
        {"VIEW", "EST", "INT 0", true, "---"},
        {"READY", "EST 3", "INT 0", false, "---"},
    };
    for (const auto& c : cases) {
        SimulatedPz sim;
        sim.camera->SetText(2119, c.text2119);
        sim.camera->SetText(3119, c.text3119);
        sim.doc.SetStatusText(c.status);
        if (!c.online)
            Offline(sim);
        EXPECT_EQ(sim.doc.GetSyncModeDisplayText(), c.shown) << c.status << " " << c.text2119;
    }
}

} // namespace

namespace {

TEST(PzServices, FixedAnswersAndModelLevel)
{
    SimulatedPz sim;
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetCamParam2060("ON"), 1);
    EXPECT_TRUE(sim.camera->Writes().empty()) << "2060 is not this camera's";
    EXPECT_EQ(sim.doc.GetTriggerRangeType(), 2);

    // The model level is key 0 of 1092; until then -1, and no level above 7.
    sim.camera->SetText(1092, "1:3");
    sim.doc.RefreshModelTable();
    EXPECT_EQ(sim.doc.GetModelLevel(), -1);
    SimulatedPz level;
    level.camera->SetText(1092, "0:9-1:3");
    level.doc.RefreshModelTable();
    EXPECT_EQ(level.doc.GetModelLevel(), 9);

    // The shutter list is the SDK-v5 one, whatever the BZ8 timing says.
    sim.camera->SetText(1027, "OPEN 50 5000k");
    sim.camera->SetText(2509, "0");
    sim.camera->SetText(2510, "FALSE");
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.GetShutterList(list), 1);
    EXPECT_EQ(list.front(), "OPEN");
    EXPECT_NE(std::find(list.begin(), list.end(), "5000k"), list.end());
    EXPECT_FALSE(sim.doc.CheckShutterList());
}

TEST(PzServices, ValidityAndTheNetworkFlag)
{
    SimulatedPz sim;
    sim.camera->SetText(2092, "VALID");
    EXPECT_TRUE(sim.doc.IsParamValid());
    sim.camera->SetText(2092, "INVALID");
    EXPECT_FALSE(sim.doc.IsParamValid());

    sim.camera->SetText(1673, "");
    sim.doc.UpdateNetworkFlag();
    EXPECT_FALSE(sim.doc.IsParam1673Present());
    sim.camera->SetText(1673, "READY 0");
    sim.doc.UpdateNetworkFlag();
    EXPECT_TRUE(sim.doc.IsParam1673Present());
    sim.camera->SetConnected(false);
    sim.doc.UpdateNetworkFlag();
    EXPECT_FALSE(sim.doc.IsParam1673Present());
}

} // namespace

// The SDK-v5 document's play and save ranges, block by block or joined by
// the SDK control's version, the clamps around them, the play rate and the format values.

#include "SimulatedV5Camera.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

std::string Item(int block, const char* frames)
{
    return std::to_string(block) + " 200101120000 000 000 " + frames;
}

// The camera writes of the range and rate parameters, in order.
std::vector<std::string> RangeWrites(const camsim::SimCameraNode& camera)
{
    std::vector<std::string> writes;
    for (const std::string& write : camera.Writes()) {
        for (const char* id : {"3012=", "3521=", "3047=", "3522=", "1025="})
            if (write.rfind(id, 0) == 0)
                writes.push_back(write);
    }
    return writes;
}

struct VersionCase {
    const char* version;
    std::vector<std::string> play;
    std::vector<std::string> save;
};

TEST(BlockRanges, JoinedFromControlVersion1058ElseOneWriteEach)
{
    const VersionCase cases[] = {
        {"1.0.5.7", {"3012=0 0 9", "3012=1 5 40"}, {"3047=0 0 9", "3047=1 5 40"}},
        {"1.0.5.8", {"3521=0 0 9,1 5 40"}, {"3522=0 0 9,1 5 40"}},
        {"1.0.10.26", {"3521=0 0 9,1 5 40"}, {"3522=0 0 9,1 5 40"}},
        {"2.0.0.0", {"3521=0 0 9,1 5 40"}, {"3522=0 0 9,1 5 40"}},
        {"1.1.0", {"3012=0 0 9", "3012=1 5 40"}, {"3047=0 0 9", "3047=1 5 40"}},
        {"", {"3012=0 0 9", "3012=1 5 40"}, {"3047=0 0 9", "3047=1 5 40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        SimulatedV5Camera sim;
        // The camera's firmware says nothing about the control's parameters.
        sim.camera->SetText(1055, "9.9.9.9");
        sim.control.SetSdkVersionText(c.version);
        sim.camera->ClearLog();
        std::vector<std::string> play{"0 0 9", "1 5 40"};
        EXPECT_EQ(sim.doc.WritePlayRanges(play, -1), 1);
        EXPECT_TRUE(play.empty()) << "the list is used up";
        std::vector<std::string> save{"0 0 9", "1 5 40"};
        EXPECT_EQ(sim.doc.WriteSaveRanges(save), 1);
        std::vector<std::string> expected = c.play;
        expected.insert(expected.end(), c.save.begin(), c.save.end());
        EXPECT_EQ(RangeWrites(*sim.camera), expected);
    }
}

TEST(BlockRanges, EmptyListsAndARefusedBlock)
{
    SimulatedV5Camera sim;
    std::vector<std::string> none;
    EXPECT_EQ(sim.doc.WritePlayRanges(none, -1), 0);
    EXPECT_EQ(sim.doc.WriteSaveRanges(none), 1) << "older control: nothing to save is no failure";

    sim.camera->Refuse(3012, 105);
    sim.camera->ClearLog();
    std::vector<std::string> play{"0 0 9", "1 5 40"};
    EXPECT_EQ(sim.doc.WritePlayRanges(play, -1), 0);
    EXPECT_EQ(RangeWrites(*sim.camera).size(), 2u) << "every block is still sent";

    sim.control.SetSdkVersionText("1.0.5.8");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.WriteSaveRanges(none), 1);
    EXPECT_EQ(RangeWrites(*sim.camera), std::vector<std::string>{"3522="});
}

TEST(BlockRanges, ChipWiseRangesGoToTheChip)
{
    SimulatedV5Camera sim;
    sim.control.SetSdkVersionText("1.0.5.8");
    sim.camera->ClearLog();
    std::vector<std::string> play{"0 0 9"};
    EXPECT_EQ(sim.doc.WritePlayRanges(play, 3), 1);
    const std::vector<std::string> writes = sim.camera->Writes();
    EXPECT_EQ(writes.back(), "3521@3=0 0 9");
}

struct Clamped : testing::Test {
    Clamped()
    {
        sim.camera->SetText(3515, "2/" + Item(0, "0.9") + "/" + Item(1, "0.40"));
        SBILIST& list = *sim.doc.GetBlockListPtr();
        list.mode = 2;
        list.count = 2;
        for (const auto& [number, last] : {std::pair<int16_t, int32_t>{0, 9}, {1, 40}}) {
            SbiBlock block;
            block.number = number;
            block.first = 0;
            block.last = last;
            list.blocks.push_back(block);
        }
        // The recorded positions, (0, 0) to (1, 40), come from the list.
        sim.doc.PublishBlockList();
        sim.camera->ClearLog();
    }
    SimulatedV5Camera sim;
};

TEST_F(Clamped, StartAtTheRecordedStartSendsNothing)
{
    BlockFrame start(0, 0);
    EXPECT_EQ(sim.doc.ClampPlayStart(start), 1);
    EXPECT_TRUE(RangeWrites(*sim.camera).empty());
}

TEST_F(Clamped, AskedPositionsAreClampedAndSpanTheBlocks)
{
    BlockFrame start(0, 5);
    EXPECT_EQ(sim.doc.ClampPlayStart(start), 1);
    BlockFrame end(1, 99);
    EXPECT_EQ(sim.doc.ClampPlayEnd(end), 1);
    EXPECT_EQ(end, BlockFrame(1, 40)) << "lowered to the last frame";
    EXPECT_EQ(RangeWrites(*sim.camera), (std::vector<std::string>{"3012=0 5 9", "3012=1 0 40", "3012=0 0 9",
                                                                  "3012=1 0 40"}));
    EXPECT_FALSE(sim.doc.IsSettingRange());

    sim.camera->SetText(3501, "1");
    EXPECT_EQ(sim.doc.ClampPlayStart(start), 0) << "no play data";
}

TEST(PlayRate, RecordedRateLabelAndCompareBeforeSet)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(3502, "1000");
    sim.camera->SetText(1025, "30");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SetCameraPlayRateText(">>>>>>"), 1);
    EXPECT_EQ(sim.doc.PlayRate().rate, 1000);
    EXPECT_EQ(sim.doc.SetCameraPlayRateText("1000"), 1);
    EXPECT_EQ(RangeWrites(*sim.camera), std::vector<std::string>{"1025=1000"}) << "the same rate is not sent again";

    sim.camera->Refuse(1025, 105);
    EXPECT_EQ(sim.doc.SetCameraPlayRateText("60"), 0);
    EXPECT_EQ(sim.doc.PlayRate().rate, 1000) << "a refused rate changes nothing";
}

TEST(FormatValues, FiveKindsFromTheKeysFirstValueKept)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1092, "3:1f-x-5:a-3:2");
    sim.doc.ReadFormatValues();
    const std::map<int32_t, int32_t> first{{9, -1}, {1, -1}, {2, 31}, {10, -1}, {5, 10}};
    for (const auto& [kind, value] : first)
        EXPECT_EQ(sim.doc.GetIntMapValue(kind), value) << "kind " << kind;
    sim.camera->SetText(1092, "1:1-2:2-3:3-4:4-5:5");
    sim.doc.ReadFormatValues();
    // Kinds stored without a value (-1) keep that too.
    for (const auto& [kind, value] : first)
        EXPECT_EQ(sim.doc.GetIntMapValue(kind), value) << "a kind once stored keeps its value: kind " << kind;
}

} // namespace

#include "recfile/TimingTable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Block 0 frames 0..9, block 1 frames 20..29, one second apart.
const char* kTwoBlocks = "2/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29";
const char* kTwoTriggers = "2/0 200101120000 000 100/1 200101120001 000 300";

TimingTableInput MultiTrigger()
{
    TimingTableInput in;
    in.rate = 1000;
    in.list = SBILIST(2, kTwoBlocks, 1);
    in.triggers.Parse(kTwoTriggers, 1);
    return in;
}

// A recording without blocks, frames -50..49, trigger (reference) frame 0,
// events at frames 10 and -20 and one at the trigger frame.
TimingTableInput EventRecording()
{
    TimingTableInput in;
    in.rate = 100;
    in.list = SBILIST(0, "1/0 200101120000 000 000 -50.49", 1);
    in.eventFrames = "10 0 -20 ";
    in.triggers.Parse("1/0 200101120000 000 000", 1);
    in.events.Parse("3/10 200101120000 100 000/0 200101120000 000 000/-20 200101115959 800 000", 1);
    return in;
}

std::string Table(const TimingTableInput& in)
{
    std::string out;
    EXPECT_TRUE(WriteTimingTable(in, out));
    return out;
}

TEST(TimingTable, InvalidListLeavesTheOutputAlone)
{
    TimingTableInput in;
    std::string out = "kept";
    EXPECT_FALSE(WriteTimingTable(in, out));
    EXPECT_EQ(out, "kept");
}

TEST(TimingTable, MultiTriggerWholeSpansGolden)
{
    EXPECT_EQ(Table(MultiTrigger()),
              "Recording Mode: Multi-Trigger\n"
              "Field,Top Frame,Top Time,Bottom Frame,Bottom Time,Trigger Time,Trigger Interval,T0 Time,"
              "Trigger Frame Time\n"
              "Block(1),+0,+0000.000000,+9,+0000.009000,20/01/01 12:00:00.000100,+0000.000000,"
              "20/01/01 12:00:00.000000,20/01/01 12:00:00.000000\n"
              "Block(2),+20,+0000.020000,+29,+0000.029000,20/01/01 12:00:01.000300,+0001.000200,"
              "20/01/01 12:00:01.000000,20/01/01 12:00:01.000000\n");
}

TEST(TimingTable, EventRecordingGolden)
{
    // The event at the trigger frame is not listed again; the others are
    // numbered without a gap, and the trailing blank gives no event.
    EXPECT_EQ(Table(EventRecording()),
              "Recording Mode: Event\n"
              "Field,Frame No.,Absolute Time,Relative Time,Event Time\n"
              "Top Frame,-50,20/01/01 11:59:59.500000,-0000.500000\n"
              "Bottom Frame,+49,20/01/01 12:00:00.490000,+0000.490000\n"
              "Trigger Frame,+0,20/01/01 12:00:00.000000,+0000.000000,20/01/01 12:00:00.000000\n"
              "T0 Frame,+0,20/01/01 12:00:00.000000,+0000.000000\n"
              "Event(1),+10,20/01/01 12:00:00.100000,+0000.100000,20/01/01 12:00:00.100000\n"
              "Event(2),-20,20/01/01 11:59:59.800000,-0000.200000,20/01/01 11:59:59.800000\n");
}

TEST(TimingTable, NormalRecordingHasNoEventColumn)
{
    TimingTableInput in = EventRecording();
    in.normal = true;
    in.rangeKind = 1;
    in.list.GetBlock(0).rangeStart = -5;
    in.list.GetBlock(0).rangeEnd = 5;
    const std::string table = Table(in);
    EXPECT_NE(table.find("Recording Mode: Normal\nField,Frame No.,Absolute Time,Relative Time\n"), std::string::npos);
    EXPECT_NE(table.find("Top Frame,-5,20/01/01 11:59:59.950000,-0000.050000\n"), std::string::npos);
    EXPECT_NE(table.find("Trigger Frame,+0,20/01/01 12:00:00.000000,+0000.000000\n"), std::string::npos);
}

// Selected ranges of a burst block against the document's selection.
TEST(TimingTable, BurstSelectedRanges)
{
    struct Case {
        const char* name;
        int32_t rangeStart, rangeEnd, selStart, selEnd;
        const char* top;
        const char* bottom;
    };
    const Case cases[] = {
        {"selection inside at the start", 100, 199, 150, 300, "Block(1),+150,", ",+199,"},
        {"selection beyond the range", 100, 199, 300, 400, "Block(1),+0,", ",-1,"},
        {"no selection takes the range", 100, 199, 0, -1, "Block(1),+100,", ",+199,"},
        {"selection around the range", 100, 199, 50, 500, "Block(1),+100,", ",+199,"},
        {"reversed selection", 100, 199, 180, 120, "Block(1),+0,", ",-1,"},
        {"range not set keeps 0 and -1", 0, -1, 150, 300, "Block(1),+0,", ",-1,"},
    };
    for (const Case& c : cases) {
        TimingTableInput in;
        in.rate = 1000;
        in.list = SBILIST(1, "1/0 200101120000 000 000 0.999", 1);
        in.rangeKind = 1;
        in.list.GetBlock(0).rangeStart = c.rangeStart;
        in.list.GetBlock(0).rangeEnd = c.rangeEnd;
        in.selStart = c.selStart;
        in.selEnd = c.selEnd;
        const std::string table = Table(in);
        const size_t row = table.find("Block(1),");
        ASSERT_NE(row, std::string::npos) << c.name;
        const std::string line = table.substr(row, table.find('\n', row) - row);
        EXPECT_EQ(line.rfind(c.top, 0), 0u) << c.name << ": " << line;
        EXPECT_NE(line.find(c.bottom), std::string::npos) << c.name << ": " << line;
    }
}

TEST(TimingTable, EstSyncWithoutADocumentShowsPlaceholders)
{
    TimingTableInput in = MultiTrigger();
    in.estSync = true;
    EXPECT_EQ(Table(in),
              "Recording Mode: Multi-Trigger\n"
              "Field,Top Frame,Top Time,Bottom Frame,Bottom Time,Trigger Time,Trigger Interval,T0 Time,"
              "Trigger Frame Time\n"
              "Block(1),+0,---.------,+9,---.------,--/--/-- --:--:--.------,---.------,"
              "--/--/-- --:--:--.------,--/--/-- --:--:--.------\n"
              "Block(2),+20,---.------,+29,---.------,--/--/-- --:--:--.------,---.------,"
              "--/--/-- --:--:--.------,--/--/-- --:--:--.------\n");
    TimingTableInput events = EventRecording();
    events.estSync = true;
    const std::string table = Table(events);
    EXPECT_NE(table.find("Top Frame,-50,--/--/-- --:--:--.------,---.------\n"), std::string::npos);
    EXPECT_NE(table.find("Trigger Frame,+0,--/--/-- --:--:--.------,---.------,--/--/-- --:--:--.------\n"),
              std::string::npos);
    EXPECT_NE(table.find("Event(2),-20,--/--/-- --:--:--.------,---.------,--/--/-- --:--:--.------\n"),
              std::string::npos);
}

// A recorded-data document whose converter knows the times of some
// positions.
class FakeTimingDocument : public TimingDocument {
public:
    bool modelOk = true;
    std::map<std::pair<int16_t, int32_t>, std::string> texts;
    int32_t switchFactor = 1;

    bool IsModelFrameSizeOk() override { return modelOk; }
    bool GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text) override
    {
        const auto found = texts.find({block, frame});
        if (found == texts.end())
            return false;
        text = found->second;
        return true;
    }
    std::pair<int16_t, int32_t> FrameToBlockOffset(int32_t frame) override { return {0, frame}; }
    int32_t MapFrameForRateSwitch(int32_t frame) override { return frame * switchFactor; }
    bool TimeUnitMicroseconds() override { return true; }
};

TEST(TimingTable, RecordedDataDocumentTimes)
{
    FakeTimingDocument doc;
    doc.texts[{0, 0}] = "2020/01/01 12:00:00 000 000";
    doc.texts[{0, 10}] = "2020/01/01 12:00:00 100 250";
    TimingTableInput in = EventRecording();
    in.document = &doc;
    const std::string table = Table(in);
    // The converter's time wins over the list's; the relative time counts
    // from the converter's frame 0.
    EXPECT_NE(table.find("Event(1),+10,20/01/01 12:00:00.100250,+00000.100250,20/01/01 12:00:00.100000\n"),
              std::string::npos)
        << table;
    // Without a converter text the list's time of the switched frame is used.
    doc.switchFactor = 2;
    EXPECT_NE(Table(in).find("Event(2),-20,20/01/01 11:59:59.600000,-00000.400000,"), std::string::npos) << Table(in);
    // With EST sync, a position without a converter text gets the dash tail.
    in.estSync = true;
    EXPECT_NE(Table(in).find("Event(2),-20,--/--/-- --:--:--.------,---.------,--/--/-- --:--:--.------\n"),
              std::string::npos);
    // And with the model check failing every row does.
    doc.modelOk = false;
    EXPECT_NE(Table(in).find("Event(1),+10,--/--/-- --:--:--.------,---.------,--/--/-- --:--:--.------\n"),
              std::string::npos);
}

TEST(TimingTable, UnreadableConverterTextThrows)
{
    FakeTimingDocument doc;
    doc.texts[{0, 10}] = "2020/13/45 99:00:00 000 000";
    TimingTableInput in = EventRecording();
    in.document = &doc;
    std::string out = "kept";
    EXPECT_ANY_THROW(WriteTimingTable(in, out));
    EXPECT_EQ(out, "kept");
}

} // namespace

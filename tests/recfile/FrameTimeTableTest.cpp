#include "recfile/FrameTimeTable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A recorded-data document whose converter gives times from a table and
// otherwise none.
class ConverterTimes : public TimingDocument {
public:
    bool modelOk = true;
    std::map<int32_t, std::string> texts; // block 0 only

    bool IsModelFrameSizeOk() override { return modelOk; }
    bool GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text) override
    {
        const auto found = texts.find(frame);
        if (block != 0 || found == texts.end())
            return false;
        text = found->second;
        return true;
    }
    std::pair<int16_t, int32_t> FrameToBlockOffset(int32_t frame) override { return {0, frame}; }
    int32_t MapFrameForRateSwitch(int32_t frame) override { return frame; }
    bool TimeUnitMicroseconds() override { return true; }
};

// An event recording at 100 frames per second, frames -50..49, trigger at
// 0, events at 10, 0 and -20; the converter knows frame 0 and frame 10.
FrameTimeTableInput EventFile(ConverterTimes& doc)
{
    doc.texts[0] = "2020/01/01 12:00:00 000 000";
    doc.texts[10] = "2020/01/01 12:00:00 100 250";
    FrameTimeTableInput in;
    in.document = &doc;
    in.rate = 100;
    in.recModeText = "EVENT";
    in.list = SBILIST(0, "1/0 200101120000 000 000 -50.49", 1);
    in.trigFrame = 0;
    in.triggers.Parse("1/0 200101120000 000 000", 1);
    in.events.Parse("3/10 200101120000 100 000/0 200101120000 000 000/-20 200101115959 800 000", 1);
    in.eventFrames = "10 0 -20 ";
    return in;
}

TEST(FrameTimeTable, EventFileGolden)
{
    ConverterTimes doc;
    EXPECT_EQ(FrameTimeTable(EventFile(doc)),
              "Top Frame,-50,20/01/01 11:59:59.500000,-00000.500000\n"
              "Bottom Frame,+49,20/01/01 12:00:00.490000,+00000.490000\n"
              "Trigger Frame,+0,20/01/01 12:00:00.000000,+00000.000000,20/01/01 12:00:00.000000\n"
              "T0 Frame,+0,20/01/01 12:00:00.000000,+00000.000000\n"
              "Event(1),+10,20/01/01 12:00:00.100250,+00000.100250,20/01/01 12:00:00.100000\n"
              "Event(2),-20,20/01/01 11:59:59.800000,-00000.200000,20/01/01 11:59:59.800000\n");
}

TEST(FrameTimeTable, WithoutTimesEveryFieldIsAPlaceholder)
{
    struct Case {
        const char* name;
        bool frameZeroKnown;
        int32_t estMode;
        bool modelOk;
    };
    const Case cases[] = {
        {"converter has no frame 0", false, 0, true},
        {"external sync without the model check", true, 2, false},
    };
    for (const Case& c : cases) {
        ConverterTimes doc;
        FrameTimeTableInput in = EventFile(doc);
        if (!c.frameZeroKnown)
            doc.texts.erase(0);
        in.estMode = c.estMode;
        doc.modelOk = c.modelOk;
        EXPECT_EQ(FrameTimeTable(in),
                  "Top Frame,-50,--/--/-- --:--:--.------,---.------\n"
                  "Bottom Frame,+49,--/--/-- --:--:--.------,---.------\n"
                  "Trigger Frame,+0,--/--/-- --:--:--.------,---.------,--/--/-- --:--:--.------\n"
                  "T0 Frame,+0,--/--/-- --:--:--.------,---.------\n"
                  "Event(1),+10,--/--/-- --:--:--.------,---.------\n"
                  "Event(2),-20,--/--/-- --:--:--.------,---.------\n")
            << c.name;
    }
}

TEST(FrameTimeTable, EventsAtTheTriggerFrameAreLeftOut)
{
    ConverterTimes doc;
    FrameTimeTableInput in = EventFile(doc);
    in.trigFrame = 450;
    in.eventFrames = "120 450 450 ";
    const std::string table = FrameTimeTable(in);
    EXPECT_NE(table.find("\nEvent(1),+120,"), std::string::npos);
    EXPECT_EQ(table.find("Event(2)"), std::string::npos);
}

TEST(FrameTimeTable, EmptyTriggerListEndsTheTriggerLineWithAComma)
{
    ConverterTimes doc;
    FrameTimeTableInput in = EventFile(doc);
    in.triggers = CTrigTimeList();
    EXPECT_NE(FrameTimeTable(in).find("Trigger Frame,+0,20/01/01 12:00:00.000000,+00000.000000,\n"),
              std::string::npos);
}

TEST(FrameTimeTable, ExternalSyncUsesOnlyConverterTimes)
{
    ConverterTimes doc;
    FrameTimeTableInput in = EventFile(doc);
    in.estMode = 1;
    const std::string table = FrameTimeTable(in);
    // Frame 10 has a converter time; frame -20 cannot be computed from the
    // frame count and so has no event column.
    EXPECT_NE(table.find("Event(1),+10,20/01/01 12:00:00.100250,+00000.100250,20/01/01 12:00:00.100000\n"),
              std::string::npos);
    EXPECT_NE(table.find("Event(2),-20,--/--/-- --:--:--.------,---.------\n"), std::string::npos);
}

TEST(FrameTimeTable, NormalFileHasNoEventColumn)
{
    ConverterTimes doc;
    FrameTimeTableInput in = EventFile(doc);
    in.recModeText = "NORMAL";
    const std::string table = FrameTimeTable(in);
    EXPECT_NE(table.find("Trigger Frame,+0,20/01/01 12:00:00.000000,+00000.000000\n"), std::string::npos);
    EXPECT_NE(table.find("Event(1),+10,20/01/01 12:00:00.100250,+00000.100250\n"), std::string::npos);
}

TEST(FrameTimeTable, ExposureReferenceCountsFromTheFirstTrigger)
{
    ConverterTimes doc;
    FrameTimeTableInput in = EventFile(doc);
    in.exposureReference = true;
    in.triggers = CTrigTimeList();
    ASSERT_TRUE(in.triggers.Parse("1/0 200101120000 050 000", 1));
    EXPECT_NE(FrameTimeTable(in).find("T0 Frame,+0,20/01/01 12:00:00.000000,-00000.050000\n"), std::string::npos);
}

TEST(FrameTimeTable, ConversionNumbersByOutputAndTimesBySource)
{
    ConverterTimes doc;
    FrameTimeTableInput in = EventFile(doc);
    const SBILIST source = in.list;
    const ConvFrameEnds ends{0, -10, 30, 20};
    // Two events inside the range: output 20 from source 10, output 0 (the
    // trigger's number, left out), output -10 from source -20.
    const std::string table = GetConvFrameTimeTable(in, ends, source, "20 0 -10 ", "10 0 -20 ");
    EXPECT_EQ(table,
              "Top Frame,+0,20/01/01 11:59:59.900000,-00000.100000\n"
              "Bottom Frame,+30,20/01/01 12:00:00.200000,+00000.200000\n"
              "Trigger Frame,+0,20/01/01 12:00:00.000000,+00000.000000,20/01/01 12:00:00.000000\n"
              "T0 Frame,+0,20/01/01 12:00:00.000000,+00000.000000\n"
              "Event(1),+20,20/01/01 12:00:00.100250,+00000.100250,20/01/01 12:00:00.100000\n"
              "Event(2),-10,20/01/01 11:59:59.800000,-00000.200000,20/01/01 11:59:59.800000\n");
}

TEST(FrameTimeTable, ConversionListsOfUnequalLength)
{
    ConverterTimes doc;
    FrameTimeTableInput in = EventFile(doc);
    in.eventFrames = "10 ";
    // Three output numbers, one source frame, one file event: no read past
    // the shorter lists.
    const std::string table = GetConvFrameTimeTable(in, ConvFrameEnds{}, in.list, "5 6 7 ", "10 ");
    EXPECT_NE(table.find("Event(1),+5,20/01/01 12:00:00.100250,+00000.100250,20/01/01 12:00:00.100000\n"),
              std::string::npos);
    EXPECT_NE(table.find("Event(3),+7,20/01/01 12:00:00.070000,+00000.070000,\n"), std::string::npos) << table;
}

TEST(FrameTimeTable, FileWithoutBlocks)
{
    ConverterTimes doc;
    FrameTimeTableInput in = EventFile(doc);
    in.list = SBILIST();
    doc.texts.erase(0);
    const std::string table = FrameTimeTable(in);
    EXPECT_EQ(table.rfind("Top Frame,+0,", 0), 0u);
    EXPECT_NE(table.find("Bottom Frame,-1,"), std::string::npos);
}

} // namespace

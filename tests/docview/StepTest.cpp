#include "DocTestKinds.h"

#include "foundation/DocPositionHelpers.h"

#include <gtest/gtest.h>

namespace {

SBILIST Single(int32_t first, int32_t last)
{
    SBILIST list;
    list.SetSingleBlock(first, last, "", 0);
    return list;
}

// Blocks 0..9, 20..29 and 40..49, one trigger each, 1 s apart.
SBILIST Gapped()
{
    return SBILIST(0,
                   "3/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29/2 200101120002 000 000 40.49", 1);
}

SBILIST Burst() { return SBILIST(1, "2/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29", 1); }

struct StepCase {
    const char* name;
    SBILIST (*list)();
    BlockFrame start; // selected range; (0,0)-(0,0) means the whole recording
    BlockFrame end;
    BlockFrame position;
    int step;
    int loop;
    int limit;
    int result;
    BlockFrame next;
    int stepSize = 1; // the document's multiplier as the play starts
};

SBILIST Single0to99() { return Single(0, 99); }
SBILIST Single10to99() { return Single(10, 99); }
SBILIST OneFrame() { return Single(0, 0); }

const BlockFrame kAll{0, 0};

const StepCase kCases[] = {
    {"single forward", Single0to99, kAll, kAll, {0, 50}, 1, 0, 0, 1, {0, 51}},
    {"single reverse", Single0to99, kAll, kAll, {0, 50}, -1, 0, 0, 1, {0, 49}},
    {"ends exactly on end", Single0to99, kAll, kAll, {0, 99}, 1, 0, 0, 0, {0, 100}},
    {"larger step clamps to end", Single0to99, kAll, kAll, {0, 97}, 5, 0, 0, 1, {0, 99}},
    {"loop past end to start", Single0to99, kAll, kAll, {0, 99}, 1, 1, 0, 1, {0, 0}},
    {"reverse ends on start", Single0to99, kAll, kAll, {0, 0}, -1, 0, 0, 0, {0, -1}},
    {"reverse clamps to start", Single0to99, kAll, kAll, {0, 2}, -5, 0, 0, 1, {0, 0}},
    {"reverse loop to end", Single0to99, kAll, kAll, {0, 0}, -1, 1, 0, 1, {0, 99}},
    {"selection end stops", Single0to99, {0, 10}, {0, 20}, {0, 20}, 1, 0, 0, 0, {0, 21}},
    {"selection loops", Single0to99, {0, 10}, {0, 20}, {0, 20}, 2, 1, 0, 1, {0, 10}},
    {"beyond selection plays on", Single0to99, {0, 10}, {0, 20}, {0, 50}, 1, 0, 0, 1, {0, 51}},
    {"limit clamps to last", Single0to99, {0, 10}, {0, 20}, {0, 97}, 5, 0, 1, 1, {0, 99}},
    {"time before first snaps", Single10to99, kAll, kAll, {0, 3}, 1, 0, 0, 1, {0, 10}},
    {"gap forward", Gapped, kAll, kAll, {0, 9}, 1, 0, 0, 1, {1, 20}},
    {"gap reverse", Gapped, kAll, kAll, {1, 20}, -1, 0, 0, 1, {0, 9}},
    {"gap step of three", Gapped, kAll, kAll, {0, 8}, 3, 0, 0, 1, {1, 21}},
    {"two gaps at once", Gapped, kAll, kAll, {0, 5}, 20, 0, 0, 1, {2, 45}},
    {"last block ends", Gapped, kAll, kAll, {2, 49}, 1, 0, 0, 0, {2, 50}},
    {"last block loops", Gapped, kAll, kAll, {2, 49}, 1, 1, 0, 1, {0, 0}},
    {"first block reverse loops", Gapped, kAll, kAll, {0, 0}, -1, 1, 0, 1, {2, 49}},
    {"one frame forward ends", OneFrame, kAll, kAll, {0, 0}, 1, 0, 0, 0, {0, 1}},
    {"one frame reverse ends", OneFrame, kAll, kAll, {0, 0}, -1, 0, 0, 0, {0, -1}},
    {"one frame loops", OneFrame, kAll, kAll, {0, 0}, 1, 1, 0, 1, {0, 0}},
    {"burst moves the frame number", Burst, kAll, kAll, {0, 9}, 1, 0, 0, 1, {0, 10}},
    {"multiplied step", Single0to99, kAll, kAll, {0, 50}, 1, 0, 0, 1, {0, 52}, 2},
    {"multiplied reverse step", Single0to99, kAll, kAll, {0, 50}, -1, 0, 0, 1, {0, 48}, 2},
    {"multiplied step across a gap", Gapped, kAll, kAll, {0, 8}, 1, 0, 0, 1, {1, 20}, 2},
};

TEST(Stepping, NextFrameTable)
{
    for (const StepCase& c : kCases) {
        TestDoc doc;
        doc.Load(c.list());
        if (c.start != kAll || c.end != kAll) {
            doc.SetStartFrame(c.start);
            doc.SetEndFrame(c.end);
        }
        doc.SetCurFrame(c.position);
        doc.SetPlayStep(c.step);
        doc.SetLoop(c.loop);
        doc.SetLimitToRecording(c.limit);
        doc.stepSize = c.stepSize;
        doc.Play();
        // The player steps with the multiplier the play started with.
        doc.stepSize = 7;
        BlockFrame next;
        double ms = -1;
        EXPECT_EQ(doc.NextFrame(c.position, next, ms), c.result) << c.name;
        EXPECT_EQ(next, c.next) << c.name << " got " << next.block << ":" << next.frame;
    }
}

TEST(Stepping, TimeFollowsTheNewPosition)
{
    TestDoc doc;
    doc.Load(Single(0, 99));
    doc.SetRecordRate(100);
    BlockFrame next;
    double ms = 0;
    doc.SetPlayStep(1);
    ASSERT_EQ(doc.NextFrame({0, 4}, next, ms), 1);
    EXPECT_NEAR(ms, 50.0, 1e-6);
    doc.SetLoop(1);
    ASSERT_EQ(doc.NextFrame({0, 99}, next, ms), 1);
    EXPECT_EQ(next, BlockFrame(0, 0));
    EXPECT_EQ(ms, 0.0);
}

TEST(Stepping, LimitedStepFromTheLastFrameEnds)
{
    TestDoc doc;
    doc.Load(Single(0, 99));
    doc.SetEndFrame({0, 20});
    doc.SetLimitToRecording(1);
    doc.SetCurFrame({0, 99});
    BlockFrame next;
    double ms = 0;
    EXPECT_EQ(doc.NextFrame({0, 99}, next, ms), 0);
}

TEST(Stepping, ExternalSyncSkipsTheRecordingTimeCheck)
{
    TestDoc doc;
    doc.Load(Single(10, 99));
    doc.SetEst(1);
    BlockFrame next;
    double ms = 0;
    EXPECT_EQ(doc.NextFrame({0, 3}, next, ms), 1);
    EXPECT_EQ(next, BlockFrame(0, 4));
}

TEST(Stepping, ClampToRecording)
{
    TestDoc doc;
    doc.Load(Single(0, 99));
    BlockFrame p{0, 120};
    doc.SetCurFrame({0, 50});
    EXPECT_EQ(doc.ClampToRecording(p, 1), 1);
    EXPECT_EQ(p, BlockFrame(0, 99));
    doc.SetCurFrame({0, 99});
    p = {0, 120};
    EXPECT_EQ(doc.ClampToRecording(p, 1), 0);
    p = {0, -4};
    EXPECT_EQ(doc.ClampToRecording(p, 0), 1);
    EXPECT_EQ(p, BlockFrame(0, 0));
    p = {0, 40};
    EXPECT_EQ(doc.ClampToRecording(p, 0), 1);
    EXPECT_EQ(p, BlockFrame(0, 40));
}

TEST(Stepping, FloorNeverReturnsALaterFrame)
{
    TestDoc doc;
    for (int32_t rate : {3, 7, 30, 1000, 1920}) {
        doc.SetRecordRate(rate);
        for (double ms = -50.0; ms < 400.0; ms += 0.37) {
            const int32_t f = doc.TimeToFrameFloor(ms);
            EXPECT_LE(RelTime(rate, f, 0).ToMilliseconds(), ms) << rate << " " << ms;
            EXPECT_GT(RelTime(rate, f + 1, 0).ToMilliseconds(), ms) << rate << " " << ms;
        }
    }
}

} // namespace

namespace {

TEST(FilePositions, RunningIndexOfBurstLists)
{
    struct Case {
        const char* name;
        SBILIST list;
        int32_t frame;
        bool result;
        int32_t index;
    };
    const char* kBlocks = "2/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29";
    const char* kLate = "3/0 200101120000 000 000 0.-1/1 200101120000 000 000 100.109/2 200101120001 000 000 120.129";
    const Case cases[] = {
        {"first block", SBILIST(1, kBlocks, 1), 5, true, 5},
        {"second block counts the first", SBILIST(1, kBlocks, 1), 22, true, 12},
        {"in the gap", SBILIST(1, kBlocks, 1), 15, false, 15},
        {"past the end", SBILIST(3, kBlocks, 1), 30, false, 30},
        {"relative to the first block with frames", SBILIST(1, kLate, 1), 22, true, 12},
        {"multi-trigger list unchanged", SBILIST(0, kBlocks, 1), 22, true, 22},
        {"no list unchanged", SBILIST(), 22, true, 22},
    };
    for (const Case& c : cases) {
        int32_t frame = c.frame;
        EXPECT_EQ(FrameToRunningIndex(c.list, frame), c.result) << c.name;
        EXPECT_EQ(frame, c.index) << c.name;
    }
}

TEST(FilePositions, BlockRangeOfTheSelectedBlocks)
{
    BlockFrame first(7, 7);
    BlockFrame last(7, 7);
    SBILIST multi = Gapped();
    GetBlockRange(multi, first, last);
    EXPECT_EQ(first, BlockFrame(0, 0));
    EXPECT_EQ(last, BlockFrame(2, 49));
    multi.firstBlock = 1;
    GetBlockRange(multi, first, last);
    EXPECT_EQ(first, BlockFrame(1, 20));

    // Other modes keep the caller's block numbers.
    first = last = BlockFrame(7, 7);
    GetBlockRange(Burst(), first, last);
    EXPECT_EQ(first, BlockFrame(7, 0));
    EXPECT_EQ(last, BlockFrame(7, 29));

    // No selection, or one past the stored blocks: two zero positions.
    SBILIST outside = Gapped();
    outside.lastBlock = 3;
    for (const SBILIST& list : {SBILIST(), outside}) {
        first = last = BlockFrame(7, 7);
        GetBlockRange(list, first, last);
        EXPECT_EQ(first, BlockFrame(0, 0));
        EXPECT_EQ(last, BlockFrame(0, 0));
    }
}

TEST(FilePositions, BlockTriggerTimeRecord)
{
    EXPECT_EQ(GetBlockTriggerTime(0, nullptr).Format(2), AbsTime().Format(2));
    TestDoc doc;
    EXPECT_EQ(GetBlockTriggerTime(0, &doc).Format(2), AbsTime().Format(2));
    doc.Load(Gapped());
    EXPECT_EQ(GetBlockTriggerTime(1, &doc).Format(2), "20/01/01 12:00:01.000000");
    // A block without a time falls back to the first block's.
    EXPECT_EQ(GetBlockTriggerTime(9, &doc).Format(2), "20/01/01 12:00:00.000000");
}

// A file kind that cannot load a frame outside its recording: it refuses the
// position and stays where it was.
class LoadingDoc : public TestDoc {
public:
    win::BOOL SetCurFrame(const BlockFrame& position) override
    {
        if (position < GetFirstFrame() || GetLastFrame() < position)
            return win::FALSE;
        return TestDoc::SetCurFrame(position);
    }
};

TEST(PositionHelpers, CompareAndStepOnTheDocument)
{
    LoadingDoc doc;
    doc.Load(Gapped());
    PositionDocument* document = &doc;

    const std::pair<BlockFrame, int> compares[] = {
        {{0, -1}, -1}, {{0, 0}, 0}, {{1, 5}, 0}, {{2, 49}, 0}, {{2, 50}, 1}, {{3, 0}, 1},
    };
    for (const auto& [position, expected] : compares)
        EXPECT_EQ(CompareDocPosition(document, position), expected) << position.block << ":" << position.frame;

    EXPECT_TRUE(doc.SetCurFrameFwd({2, 48}));
    EXPECT_TRUE(StepDocFrameForward(document));
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(2, 49));
    EXPECT_FALSE(StepDocFrameForward(document)); // the kind refuses the frame past the end
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(2, 49));
    EXPECT_TRUE(StepDocFrameBack(document));
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(2, 48));

    // Both setters answer true whatever the kind makes of the position.
    EXPECT_TRUE(doc.SetCurFrameFwd({2, 60}));
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(2, 48));
    EXPECT_TRUE(SetDocFrameFromFirst(document, 5));
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(0, 5));
}

TEST(PositionHelpers, CountAndOffsetFollowTheSelectedBlocks)
{
    SBILIST fromSecond = Gapped();
    fromSecond.firstBlock = 1;
    struct Case {
        const char* name;
        SBILIST list;
        BlockFrame current;
        uint32_t count;
        int32_t offset;
    };
    const Case cases[] = {
        {"single", Single(100, 199), {0, 130}, 100, 30},
        {"blocks", Gapped(), {2, 45}, 50, 45},
        {"from the second block", fromSecond, {2, 45}, 30, 25},
        {"burst", Burst(), {0, 25}, 30, 25},
        {"no block list", SBILIST(), {0, 7}, 1, 7},
    };
    for (const Case& c : cases) {
        TestDoc doc;
        doc.Load(c.list);
        doc.SetCurFrameFwd(c.current);
        EXPECT_EQ(GetDocFrameCount(&doc), c.count) << c.name;
        int32_t offset = -1;
        std::string time;
        GetDocFrameOffsetAndTime(&doc, offset, time);
        EXPECT_EQ(offset, c.offset) << c.name;
    }
}

} // namespace

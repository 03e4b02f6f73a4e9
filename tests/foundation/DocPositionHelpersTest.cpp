#include "foundation/DocPositionHelpers.h"
#include "foundation/OutputSizeParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A document whose positions lie between `first` and `last`; SetCurFrame
// clamps into that range, as a document refuses positions it lacks, and
// answers FALSE while `failSets` is set.
class FakeDocument : public PositionDocument {
public:
    FakeDocument(BlockFrame first, BlockFrame last) : first_(first), last_(last), current_(first) {}

    BlockFrame GetCurFrame() const override { return current_; }
    BlockFrame GetFirstFrame() const override { return first_; }
    BlockFrame GetLastFrame() const override { return last_; }
    int32_t GetRecordRate() const override { return 2000; }
    std::string GetFrameTimeText(const BlockFrame& position, int32_t rate, int decimals) const override
    {
        return std::to_string(position.frame) + "@" + std::to_string(rate) + "/" + std::to_string(decimals);
    }
    win::BOOL SetCurFrame(const BlockFrame& position) override
    {
        current_ = std::clamp(position, first_, last_);
        return failSets ? win::FALSE : win::TRUE;
    }
    void GetBlockRange(BlockFrame& first, BlockFrame& last) const override
    {
        first.frame = first_.frame;
        last.frame = last_.frame;
    }

    bool failSets = false;

private:
    BlockFrame first_, last_, current_;
};

TEST(DocPositionHelpersTest, CompareAcrossBlocks)
{
    const FakeDocument doc({1, 500}, {2, 10});
    struct Case {
        BlockFrame position;
        int expected;
    };
    const Case cases[] = {
        {{2, 10}, 0}, {{2, 11}, 1}, {{1, 499}, -1}, {{1, 500}, 0}, {{1, 9999}, 0}, {{0, 900}, -1}, {{3, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareDocPosition(&doc, c.position), c.expected) << c.position.block << ":" << c.position.frame;
    EXPECT_EQ(CompareDocPosition(nullptr, {0, 0}), 1);
}

TEST(DocPositionHelpersTest, StepsSucceedOnlyWhereTheDocumentGoes)
{
    FakeDocument doc({0, 0}, {0, 2});
    EXPECT_FALSE(StepDocFrameBack(&doc)); // clamped back to frame 0
    EXPECT_TRUE(StepDocFrameForward(&doc));
    EXPECT_TRUE(StepDocFrameForward(&doc));
    EXPECT_EQ(doc.GetCurFrame(), (BlockFrame{0, 2}));
    EXPECT_FALSE(StepDocFrameForward(&doc)); // past the last frame
    EXPECT_TRUE(StepDocFrameBack(&doc));
    // A setter that reports failure fails the step even where the document went.
    doc.failSets = true;
    EXPECT_FALSE(StepDocFrameBack(&doc));
    EXPECT_EQ(doc.GetCurFrame(), (BlockFrame{0, 0}));
    EXPECT_FALSE(StepDocFrameForward(nullptr));
    EXPECT_FALSE(StepDocFrameBack(nullptr));
}

TEST(DocPositionHelpersTest, JumpsAndCounts)
{
    FakeDocument doc({0, 100}, {0, 199});
    EXPECT_TRUE(SetDocFrameFromFirst(&doc, 25));
    EXPECT_EQ(doc.GetCurFrame(), (BlockFrame{0, 125}));
    EXPECT_TRUE(SetDocFrame(&doc, {0, 500})); // true even when the document adjusts it
    EXPECT_EQ(doc.GetCurFrame(), (BlockFrame{0, 199}));
    EXPECT_TRUE(SetDocFrame(nullptr, {0, 1}));
    EXPECT_TRUE(SetDocFrameFromFirst(nullptr, 1));

    EXPECT_EQ(GetDocFrameCount(&doc), 100u);
    EXPECT_EQ(GetDocFrameCount(nullptr), 0u);
    const FakeDocument reversed({0, 10}, {0, 5});
    EXPECT_EQ(GetDocFrameCount(&reversed), 0u);

    SetDocFrame(&doc, {0, 130});
    int32_t offset = -1;
    std::string text;
    GetDocFrameOffsetAndTime(&doc, offset, text);
    EXPECT_EQ(offset, 30);
    EXPECT_EQ(text, "130@2000/6");
    offset = -1;
    GetDocFrameOffsetAndTime(nullptr, offset, text);
    EXPECT_EQ(offset, -1);
}

TEST(OutputSizeParamsTest, Table)
{
    struct Case {
        int type;
        bool found;
        int header, divisor, bytes;
    };
    const Case cases[] = {
        {1, true, 1048576, -1, 3}, {11, true, 1048576, -1, 1}, {4, true, 768, -1, 3}, {3, true, 14, 1, 3},
        {6, true, 18, 1, 1},       {10, true, 640, 1, 6},      {5, false, 7, 7, 7},   {12, false, 7, 7, 7},
    };
    for (const Case& c : cases) {
        int header = 7, divisor = 7, bytes = 7;
        EXPECT_EQ(GetOutputTypeSizeParams(c.type, header, divisor, bytes), c.found) << c.type;
        EXPECT_EQ(header, c.header) << c.type;
        EXPECT_EQ(divisor, c.divisor) << c.type;
        EXPECT_EQ(bytes, c.bytes) << c.type;
        EXPECT_EQ(GetOutputTypeHeaderBytes(c.type), c.found ? c.header : 0) << c.type;
    }
}

} // namespace

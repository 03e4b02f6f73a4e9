// The T=0 and frame-number dispatcher against a recording it can query and
// change: the document calls it makes, the messages it shows (read through
// the answered boxes), and the wave data that moves with the frames.

#include "app/CollectedMessages.h"
#include "app/T0Dispatch.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using testing_support::CaseName;

struct FakeWave : T0WaveData {
    std::optional<double> offsetTime;
    std::optional<int32_t> offsetSamples;
    bool reset = false;
    void SetOffsetTime(double ms) override { offsetTime = ms; }
    void SetOffset(int32_t samples) override { offsetSamples = samples; }
    void ResetOffset() override { reset = true; }
};

// A recording of one block spanning frames `first`..`last`, shown at `current`.
struct FakeRecording : T0Document {
    std::string name = "RUN1.tvr";
    bool supports = true;
    bool burst = false;
    bool layout = false;
    bool noBlocks = false;
    bool est = false;
    bool hasWave = false;
    int32_t first = 0, last = 99, current = 10;
    int32_t allFirst = 0, allLast = 99;
    int32_t trigger = 0;
    FakeWave wave;

    std::vector<std::string> calls;
    std::optional<int32_t> setOffset;
    std::optional<int32_t> setNumber;

    std::string Name() const override { return name; }
    bool SupportsT0() const override { return supports; }
    bool IsBurst() const override { return burst; }
    bool IsLayout() const override { return layout; }
    bool HasNoBlocks() const override { return noBlocks; }
    BlockFrame CurrentPosition() const override { return {0, current}; }
    void FrameRange(bool all, int32_t& f, int32_t& l) const override
    {
        f = all ? allFirst : first;
        l = all ? allLast : last;
    }
    int32_t GetBlockT0Frame(int16_t) const override { return trigger; }
    // 100 frames a second.
    double FrameToTime(int32_t frames) const override { return frames * 10.0; }
    bool IsEstSyncOn() const override { return est; }
    T0WaveData* CurrentWaveData() override { return hasWave ? &wave : nullptr; }
    void SetT0Block(const BlockFrame&, int32_t offset, int32_t number) override
    {
        calls.push_back("SetT0Block");
        setOffset = offset;
        setNumber = number;
    }
    void SetT0AllBlocks(const BlockFrame&, int32_t offset, int32_t number) override
    {
        calls.push_back("SetT0AllBlocks");
        setOffset = offset;
        setNumber = number;
    }
    void ResetT0Block(const BlockFrame&) override { calls.push_back("ResetT0Block"); }
    void ResetT0AllBlocks() override { calls.push_back("ResetT0AllBlocks"); }
    void ApplyT0Change() override { calls.push_back("ApplyT0Change"); }
    void RefreshWaveViews() override { calls.push_back("RefreshWaveViews"); }
    void MoveWaveViewToStart() override { calls.push_back("MoveWaveViewToStart"); }
    void RefreshPlayBar(int32_t) override { calls.push_back("RefreshPlayBar"); }
};

std::string Text(uint32_t id)
{
    return win::LoadStringText(id);
}

struct DispatchCase {
    const char* name;
    std::function<void(FakeRecording&)> arrange;
    T0Arguments args;
    std::vector<std::string> calls; // on the document, in order
    std::optional<uint32_t> message; // the one box shown
};

class T0DispatchTest : public testing::TestWithParam<DispatchCase> {};

TEST_P(T0DispatchTest, CallsTheDocumentOrTellsWhy)
{
    const DispatchCase& c = GetParam();
    FakeRecording doc;
    if (c.arrange)
        c.arrange(doc);
    ui::MessageBoxAnswers boxes;
    CollectedMessages messages;
    // Asked first, the check agrees with what the request does to one
    // document: refused where it tells why and calls nothing (the all-files
    // requests ask the user instead).
    const bool allFiles = c.args.type == static_cast<int>(T0Request::SetAllFiles) ||
                          c.args.type == static_cast<int>(T0Request::ResetAllFiles);
    EXPECT_EQ(RefusesT0(doc, c.args), c.message.has_value() && !allFiles);
    SetT0ForDoc(&doc, c.args, {&doc}, messages);
    EXPECT_EQ(doc.calls, c.calls);
    if (c.message) {
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].text, Text(*c.message));
    } else {
        EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked()[0].text;
    }
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Requests, T0DispatchTest,
    testing::Values(
        DispatchCase{"set T0 on the current block", {}, {T0Mode::Set, 0}, {"SetT0Block", "ApplyT0Change", "RefreshWaveViews"}, {}},
        DispatchCase{"frame number past the range is refused",
                     [](FakeRecording& d) { d.last = kMax - 5; },
                     {T0Mode::FrameNumber, 0, false, false, 1000}, {}, 4038},
        DispatchCase{"all blocks tests the range before the format",
                     [](FakeRecording& d) { d.supports = false; d.allLast = kMax; },
                     {T0Mode::Set, 1, false, false, 20}, {}, 4038},
        DispatchCase{"old format set", [](FakeRecording& d) { d.supports = false; }, {T0Mode::Set, 0}, {}, 873},
        DispatchCase{"old format frame number", [](FakeRecording& d) { d.supports = false; },
                     {T0Mode::FrameNumber, 0}, {}, 4039},
        DispatchCase{"old format reset", [](FakeRecording& d) { d.supports = false; }, {T0Mode::Reset, 3}, {}, 874},
        DispatchCase{"burst set", [](FakeRecording& d) { d.burst = true; }, {T0Mode::Set, 0}, {}, 864},
        DispatchCase{"burst frame number on all blocks", [](FakeRecording& d) { d.burst = true; },
                     {T0Mode::FrameNumber, 1}, {}, 4040},
        DispatchCase{"burst reset of all blocks", [](FakeRecording& d) { d.burst = true; }, {T0Mode::Reset, 4}, {}, 865},
        DispatchCase{"a refused request tells burst or linear", {}, {T0Mode::Set, 6}, {}, 864},
        DispatchCase{"reset all blocks", {}, {T0Mode::Reset, 4},
                     {"ResetT0AllBlocks", "ApplyT0Change", "RefreshWaveViews"}, {}},
        DispatchCase{"an unknown type only publishes", {}, {T0Mode::Set, 9}, {"ApplyT0Change", "RefreshWaveViews"}, {}},
        DispatchCase{"without blocks nothing is published", [](FakeRecording& d) { d.noBlocks = true; },
                     {T0Mode::Reset, 4}, {"ResetT0AllBlocks"}, {}},
        DispatchCase{"reset of all files during sync display", [](FakeRecording& d) { d.layout = true; },
                     {T0Mode::Reset, 5}, {}, 869}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(T0OffsetTest, TheCurrentFrameBecomesTheNumber)
{
    ui::MessageBoxAnswers boxes;
    CollectedMessages messages;
    FakeRecording doc;
    doc.current = 250;
    doc.last = 400;
    SetT0ForDoc(&doc, {T0Mode::Set, 0, false, false, 0}, {}, messages);
    EXPECT_EQ(doc.setOffset, -250);
    FakeRecording renumbered;
    SetT0ForDoc(&renumbered, {T0Mode::FrameNumber, 0, false, false, 1000}, {}, messages);
    EXPECT_EQ(renumbered.setOffset, 990);
    EXPECT_EQ(renumbered.setNumber, 1000);
}

TEST(T0WaveTest, WaveDataMovesInSamplesWithEstElseInMilliseconds)
{
    ui::MessageBoxAnswers boxes;
    CollectedMessages messages;
    FakeRecording est;
    est.hasWave = est.est = true;
    est.trigger = 5;
    SetT0ForDoc(&est, {T0Mode::Set, 0}, {}, messages);
    EXPECT_EQ(est.wave.offsetSamples, 5 - 10);
    EXPECT_FALSE(est.wave.offsetTime);

    FakeRecording timed;
    timed.hasWave = true;
    timed.trigger = 5;
    SetT0ForDoc(&timed, {T0Mode::Set, 0}, {}, messages);
    EXPECT_DOUBLE_EQ(*timed.wave.offsetTime, -100.0 + 50.0);

    FakeRecording reset;
    reset.hasWave = true;
    SetT0ForDoc(&reset, {T0Mode::Reset, 3}, {}, messages);
    EXPECT_TRUE(reset.wave.reset);
    EXPECT_EQ(reset.calls.front(), "MoveWaveViewToStart");
}

TEST(T0AllFilesTest, ConfirmedRequestsReachEveryEligibleRecording)
{
    FakeRecording requester, other, burst, old;
    burst.burst = true;
    old.supports = false;
    other.current = 30;
    ui::MessageBoxAnswers boxes{ui::IDOK};
    CollectedMessages messages;
    SetT0ForDoc(&requester, {T0Mode::Set, 2, true, false, 0}, {&requester, &other, &burst, &old}, messages);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, Text(864) + Text(866));
    EXPECT_EQ(requester.setOffset, -10);
    // Every recording moves by the requester's shift.
    EXPECT_EQ(other.setOffset, -10);
    EXPECT_EQ(other.setNumber, 20);
    EXPECT_TRUE(burst.calls.empty());
    EXPECT_TRUE(old.calls.empty());
}

TEST(T0AllFilesTest, CancelChangesNothingAndFailuresAreCollected)
{
    FakeRecording requester, full;
    {
        ui::MessageBoxAnswers boxes{ui::IDCANCEL};
        CollectedMessages messages;
        SetT0ForDoc(&requester, {T0Mode::Reset, 5, false, true, 0}, {&requester}, messages);
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].text, Text(874) + Text(876));
        EXPECT_TRUE(requester.calls.empty());
    }
    ui::MessageBoxAnswers boxes;
    CollectedMessages messages;
    full.name = "FULL.tvr";
    full.allLast = kMax;
    SetT0ForDoc(&requester, {T0Mode::FrameNumber, 2, false, false, 20}, {&requester, &full}, messages);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, Text(884) + "\nFULL.tvr: " + Text(4038));
    EXPECT_TRUE(full.calls.empty());
    EXPECT_EQ(requester.setNumber, 20);
}

TEST(T0RangeTest, ShiftsUpToTheLimitsFit)
{
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_TRUE(T0ShiftFitsRange(0, 99, 10, 1000));
    EXPECT_TRUE(T0ShiftFitsRange(0, 99, 99, kMax));
    EXPECT_FALSE(T0ShiftFitsRange(0, 100, 99, kMax));
    EXPECT_TRUE(T0ShiftFitsRange(0, 99, 0, kMin));
    EXPECT_FALSE(T0ShiftFitsRange(-1, 99, 0, kMin));
    EXPECT_TRUE(T0ShiftFitsRange(kMin, kMax, 5, 5));
}

TEST(T0NullTest, NoDocumentNoAction)
{
    ui::MessageBoxAnswers boxes;
    CollectedMessages messages;
    messages.AddCollectedMessage("left from before");
    SetT0ForDoc(nullptr, {T0Mode::Set, 0}, {}, messages);
    EXPECT_TRUE(boxes.Asked().empty());
}

} // namespace

// The file set over the converter server and recordings written by the
// fixture writer: split recordings open whole from any part, the split
// checks find gaps, overlaps and parts of other cameras, and frames come
// from the part that holds them.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recfile/ConverterMode.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TvrsConverter.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Position : public RecordFileSetOwner {
public:
    BlockFrame at{0, 0};
    BlockFrame FileSetPosition() const override { return at; }
    void OnFileSetNotify(int64_t, const std::shared_ptr<const std::vector<std::byte>>&) override {}
};

class FixtureFileSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Opens the recording the file belongs to; the split check's code.
    int Open(const std::string& name, std::string* offending = nullptr)
    {
        set_.Clear();
        EXPECT_TRUE(set_.AddFile(Path(name), false, -1, -1));
        set_.OpenAll();
        std::string text;
        const int code = set_.CheckSplitSet(text);
        if (offending)
            *offending = text;
        return code;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    Position position_;
    RecordFileSet set_{&position_};
};

TEST_F(FixtureFileSet, ThreePartRecordingOpensWholeFromEveryPart)
{
    tvrsfix::Options options;
    options.parts = 3;
    const std::vector<std::string> parts = tvrsfix::WriteRecording(Path("rec.tvr"), options);
    ASSERT_EQ(parts.size(), 3u);
    // The recording as one file: the reference block list.
    tvrsfix::Options whole = options;
    whole.parts = 1;
    ASSERT_FALSE(tvrsfix::WriteRecording(Path("whole.tvr"), whole).empty());
    ASSERT_EQ(Open("whole.tvr"), RecordFileSet::kSplitOk);
    const std::string reference = set_.GetRangeSummaryText();
    ASSERT_FALSE(reference.empty());

    for (const char* clicked : {"rec.tvr", "rec-V2.tvr", "rec-V3.tvr"}) {
        std::string offending;
        EXPECT_EQ(Open(clicked, &offending), RecordFileSet::kSplitOk) << clicked << ": " << offending;
        std::vector<std::string> paths;
        set_.GetFilePaths(paths);
        EXPECT_EQ(paths, parts) << clicked;
        EXPECT_EQ(set_.GetCurrentConverter(), set_.Files()[0].converter.get());
        EXPECT_EQ(set_.GetRangeSummaryText(), reference) << clicked;
        EXPECT_EQ(set_.GetStartFrame(), -10);
        EXPECT_EQ(set_.GetTotalValue23(), 36);
    }
}

TEST_F(FixtureFileSet, FramesComeFromThePartThatHoldsThem)
{
    tvrsfix::Options options;
    options.parts = 3;
    ASSERT_EQ(tvrsfix::WriteRecording(Path("rec.tvr"), options).size(), 3u);
    ASSERT_EQ(Open("rec-V3.tvr"), RecordFileSet::kSplitOk);
    // Raw samples of every frame of both blocks, read through the set.
    int64_t running = 0;
    for (int16_t block = 0; block < 2; ++block) {
        const int32_t n = options.blockFrames[static_cast<size_t>(block)];
        for (int32_t frame = -(n / 2); frame < n - n / 2; ++frame, ++running) {
            set_.SelectFrame(block, frame);
            std::vector<std::byte> samples(64 * 48);
            int32_t count = 0;
            ASSERT_TRUE(set_.QueryValue179At(block, frame, 0, samples, &count)) << block << "/" << frame;
            EXPECT_EQ(samples, tvrsfix::MakeFrame(options, running)) << block << "/" << frame;
        }
    }
}

TEST_F(FixtureFileSet, SelectingAFrameNoPartHoldsDoesNothing)
{
    tvrsfix::Options options;
    options.parts = 2;
    ASSERT_EQ(tvrsfix::WriteRecording(Path("rec.tvr"), options).size(), 2u);
    ASSERT_EQ(Open("rec.tvr"), RecordFileSet::kSplitOk);
    EXPECT_EQ(set_.FindFile({1, 100}), nullptr);
    EXPECT_NO_THROW(set_.SelectFrame(1, 100));
}

// Parts written by hand: which frames (running numbers) each part holds.
struct SplitCase {
    const char* name;
    std::vector<std::pair<int64_t, int64_t>> ranges;
    std::function<void(tvrsfix::Options&, int part)> vary; // per part
    int code;
    std::vector<int> listed; // parts (1-based) named in the text
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitChecks : public FixtureFileSet, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitChecks, CodeAndOffendingParts)
{
    const SplitCase& c = GetParam();
    for (size_t i = 0; i < c.ranges.size(); ++i) {
        tvrsfix::Options options;
        const int part = static_cast<int>(i) + 1;
        if (c.vary)
            c.vary(options, part);
        ASSERT_TRUE(tvrsfix::WritePart(tvrsfix::PartPath(Path("rec.tvr"), part), options, part, c.ranges[i].first,
                                       c.ranges[i].second));
    }
    std::string offending;
    EXPECT_EQ(Open("rec.tvr", &offending), c.code);
    std::string expected;
    for (int part : c.listed)
        expected += tvrsfix::PartPath(Path("rec.tvr"), part) + "\r\n";
    EXPECT_EQ(offending, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, SplitChecks,
    ::testing::Values(
        SplitCase{"continuous within a block", {{0, 10}, {10, 36}}, nullptr, RecordFileSet::kSplitOk, {}},
        SplitCase{"continuous at a block start", {{0, 20}, {20, 36}}, nullptr, RecordFileSet::kSplitOk, {}},
        SplitCase{"frames missing between parts", {{0, 10}, {12, 36}}, nullptr, RecordFileSet::kSplitDiscontinuous,
                  {2}},
        SplitCase{"block start missing", {{0, 20}, {22, 36}}, nullptr, RecordFileSet::kSplitDiscontinuous, {2}},
        SplitCase{"second part repeats frames", {{0, 12}, {8, 36}}, nullptr, RecordFileSet::kSplitDiscontinuous,
                  {2}},
        SplitCase{"third part repeats the first", {{0, 12}, {12, 24}, {4, 8}}, nullptr,
                  RecordFileSet::kSplitDiscontinuous, {3}},
        SplitCase{"part of another camera", {{0, 12}, {12, 36}},
                  [](tvrsfix::Options& o, int part) { o.serial = part == 2 ? 815 : 4711; },
                  RecordFileSet::kSplitOtherRecording, {2}},
        SplitCase{"part with other image size", {{0, 12}, {12, 24}, {24, 36}},
                  [](tvrsfix::Options& o, int part) { o.width = part == 3 ? 32 : 64; },
                  RecordFileSet::kSplitOtherRecording, {3}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(FixtureFileSet, OverTheOpenLimitTheClickedPartOpensAlone)
{
    tvrsfix::Options options;
    options.parts = 3;
    ASSERT_EQ(tvrsfix::WriteRecording(Path("rec.tvr"), options).size(), 3u);
    ASSERT_TRUE(set_.AddFile(Path("rec-V2.tvr"), false, 49, 50));
    set_.OpenAll();
    std::string offending;
    EXPECT_EQ(set_.CheckSplitSet(offending), RecordFileSet::kSplitOverLimit);
    EXPECT_EQ(offending, Path("rec-V2.tvr") + "\r\n");
    EXPECT_NE(set_.FindFile({0, 3}), nullptr) << "a single part answers for every position";
}

TEST_F(FixtureFileSet, ConverterModeChangesTheBlockListsRead)
{
    tvrsfix::Options options;
    options.parts = 2;
    ASSERT_EQ(tvrsfix::WriteRecording(Path("rec.tvr"), options).size(), 2u);
    ASSERT_EQ(Open("rec.tvr"), RecordFileSet::kSplitOk);
    const std::string before = set_.CombinedBlocks().GetBlockSummaryTextFull();
    ASSERT_TRUE(SetConverterMode(set_, 1));
    int mode = 0;
    ASSERT_TRUE(GetConverterMode(set_, mode));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(set_.CombinedBlocks().GetRangeSummaryText().empty(), false);
    EXPECT_EQ(set_.CombinedBlocks().GetBlock(1).rangeEnd, 7) << "the whole recording still";
    EXPECT_FALSE(SetConverterMode(set_, 2));
}

TEST_F(FixtureFileSet, ClearClosesEveryPartSoTheFilesCanGo)
{
    tvrsfix::Options options;
    options.parts = 2;
    const std::vector<std::string> parts = tvrsfix::WriteRecording(Path("rec.tvr"), options);
    ASSERT_EQ(Open("rec.tvr"), RecordFileSet::kSplitOk);
    set_.Clear();
    EXPECT_TRUE(set_.Files().empty());
    EXPECT_EQ(set_.CombinedBlocks().count, 0);
    EXPECT_EQ(set_.GetCurrentConverter(), nullptr);
    EXPECT_TRUE(boxes_.Asked().empty());
}

} // namespace

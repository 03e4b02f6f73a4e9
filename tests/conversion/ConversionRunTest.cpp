#include "PlanFixtures.h"

#include "conversion/ConversionEnding.h"
#include "conversion/ConversionRun.h"
#include "conversion/FramePipeline.h"
#include "conversion/SequenceWriters.h"
#include "docview/DibFrameReader.h"
#include "formats/BmpFileRecord.h"
#include "formats/Dib.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Executor.h"
#include "platform/win/ProcessLauncher.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/CaseName.h"
#include "support/FileSizeLimit.h"
#include "support/LimitedThreads.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

using namespace conversion;
using conversion_test::MakeList;
using conversion_test::SelectAll;

namespace {

constexpr int32_t kWidth = 16;
constexpr int32_t kHeight = 8;

// A 3-block recording at 1000 frames per second whose frames tell their
// position in their first pixel: blue = block, green and red = frame + 1000.
class FakeRecording : public ConversionSource {
public:
    explicit FakeRecording(std::string path) : path_(std::move(path)) {}

    int32_t GetRecordRate() const override { return 1000; }
    SBILIST GetBlockList() const override { return list_; }
    BlockRangeList GetSelectedRanges() const override { return SelectAll(list_); }
    std::vector<int32_t> GetEventFrames() const override { return {-50}; }
    std::string GetFilePath() const override { return path_; }
    std::string GetInfoText() const override { return "Camera : fake"; }
    std::string GetRecModeText() const override { return "MULTI"; }
    void CloseFiles() override { closed = true; }

    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override
    {
        {
            const std::lock_guard lock(mutex_);
            reads.push_back(position);
        }
        // Reads that take uneven times finish out of order on many workers.
        if (jitter)
            std::this_thread::sleep_for(std::chrono::microseconds(300 * ((position.frame / 4 + position.block) % 4)));
        if (unreadable.count(position) != 0)
            return nullptr;
        if (broken.count(position) != 0)
            throw std::runtime_error("the recording cannot be read");
        const bool wrongSize = oversized.count(position) != 0;
        auto frame = std::make_shared<Bitmap>(wrongSize ? kWidth + 4 : kWidth, kHeight, 24);
        uint8_t* px = frame->row(0);
        px[0] = static_cast<uint8_t>(position.block);
        const int32_t coded = position.frame + 1000;
        px[1] = static_cast<uint8_t>(coded & 0xFF);
        px[2] = static_cast<uint8_t>(coded >> 8);
        return frame;
    }

    std::set<BlockFrame> unreadable;
    std::set<BlockFrame> oversized;
    std::set<BlockFrame> broken;
    mutable std::vector<BlockFrame> reads;
    bool jitter = false;
    bool closed = false;

private:
    SBILIST list_ = MakeList(2, {{-100, 99}, {0, 99}, {0, 49}});
    std::string path_;
    mutable std::mutex mutex_;
};

// A BMP sequence whose drive refuses the frame after `refuseAfter` frames.
class RefusingWriter : public BmpSequenceWriter {
public:
    RefusingWriter(const OutputNaming& naming, int refuseAfter)
        : BmpSequenceWriter(naming, kWidth, kHeight, 24), left_(refuseAfter)
    {
    }
    CommitResult Commit(EncodedFrame& frame, std::string& error) override
    {
        if (left_ >= 0 && left_-- == 0) {
            error = win::LoadStringText(IDS_CAUSE_DISK_FULL);
            return CommitResult::DiskFull;
        }
        return BmpSequenceWriter::Commit(frame, error);
    }
    // A writer that holds back what it writes finds the drive full only
    // when it is closed.
    bool CloseOutput() override
    {
        if (!fullAtClose)
            return BmpSequenceWriter::CloseOutput();
        errno = ENOSPC;
        return false;
    }
    bool fullAtClose = false;

private:
    int left_;
};

class FullAfter : public DiskWatch {
public:
    explicit FullAfter(int polls) : left_(polls) {}
    bool IsFull() override { return left_-- <= 0; }

private:
    int left_;
};

BlockFrame DecodePosition(const std::filesystem::path& file)
{
    BmpFileRecord bmp;
    if (!bmp.Read(file.string()))
        return {-1, -1};
    // File rows run bottom-up: the picture's top row is the last one.
    const size_t rowBytes = (3 * kWidth + 3) / 4 * 4;
    const uint8_t* top = bmp.Pixels().data() + rowBytes * (kHeight - 1);
    return {static_cast<int16_t>(top[0]), top[1] + 256 * top[2] - 1000};
}

// Sources the plan converts, in order: every 4th frame of each block.
std::vector<BlockFrame> ExpectedOrder()
{
    std::vector<BlockFrame> order;
    for (int32_t f = -100; f <= 96; f += 4)
        order.push_back({0, f});
    for (int32_t f = 0; f <= 96; f += 4)
        order.push_back({1, f});
    for (int32_t f = 0; f <= 48; f += 4)
        order.push_back({2, f});
    return order;
}

class ConversionRunTest : public ::testing::Test {
protected:
    void SetUp() override { win::SetStringLanguage(0x0409); }

    std::string OutPath() const { return (dir / "take.bmp").string(); }
    std::filesystem::path FramePath(int index) const
    {
        char name[64];
        std::snprintf(name, sizeof name, "take_%08d.bmp", index);
        return dir / name;
    }
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    ConversionOutcome Run(FakeRecording& source, DiskWatch* watch = nullptr, unsigned workers = 4,
                          std::function<void(ConversionRun&, int64_t)> onStep = {})
    {
        ConvExNormal composite(kWidth, kHeight);
        RefusingWriter writer(OutputNaming(OutPath(), false), refuseAfter);
        writer.fullAtClose = fullAtClose;
        ConversionSettings settings;
        settings.outPath = OutPath();
        settings.outputPps = 250;
        settings.workers = workers;
        settings.queueDepth = queueDepth;
        settings.deleteSources = deleteSources;
        settings.paramText = "[CONV_PARAM]\nCONV_PPS=250";
        int64_t clock = 0;
        settings.clockMs = [&clock] { return clock += 40; };
        ConversionCallbacks callbacks;
        ConversionRun* self = nullptr;
        callbacks.started = [&](int64_t total) { totals.push_back(total); };
        callbacks.stepped = [&](int64_t remaining) {
            steps.push_back(remaining);
            if (onStep)
                onStep(*self, remaining);
        };
        callbacks.timeText = [&](const std::string& text) { times.push_back(text); };
        callbacks.message = [&](const std::string& text) { messages.push_back(text); };
        callbacks.status = [&](const std::string& text, win::UINT id) { statuses.emplace_back(text, id); };
        ConversionRun run(source, composite, writer, watch, settings, callbacks);
        self = &run;
        auto outcome = run.Write();
        infoText = testing_support::TempDir::read(dir / "take_bmp.txt");
        return outcome;
    }

    testing_support::TempDir dir;
    bool deleteSources = false;
    int refuseAfter = -1;
    bool fullAtClose = false;
    size_t queueDepth = 0;
    std::vector<int64_t> totals;
    std::vector<int64_t> steps;
    std::vector<std::string> times;
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, win::UINT>> statuses;
    std::string infoText;
};

TEST_F(ConversionRunTest, ThreeBlocksAt250ppsWriteEveryFourthFrameInOrder)
{
    FakeRecording source((dir / "rec.tvr").string());
    const auto outcome = Run(source);
    ASSERT_TRUE(outcome.result);
    EXPECT_FALSE(outcome.outputLimitHit);
    const auto expected = ExpectedOrder();
    ASSERT_EQ(outcome.framesWritten, static_cast<int64_t>(expected.size()));
    EXPECT_EQ(totals, (std::vector<int64_t> {200 + 100 + 50, 88}));
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(DecodePosition(FramePath(static_cast<int>(i))), expected[i]) << "file " << i;
    EXPECT_FALSE(std::filesystem::exists(FramePath(88)));
    EXPECT_EQ(steps.front(), 88);
    EXPECT_EQ(steps.back(), 1);
    EXPECT_TRUE(messages.empty());
}

// The program's end, run as a child process by the test below: a
// conversion's threads, on the process's executor, end after their linger
// and wait to be joined when the program ends.
TEST_F(ConversionRunTest, ProgramEndChildProcess)
{
    if (!std::getenv("VARIR_PROGRAM_END_CHILD"))
        GTEST_SKIP() << "runs only as the child";
    // Outlives the executor, which is never destroyed.
    static win::ManualClock* const clock = new win::ManualClock();
    ASSERT_TRUE(win::Executor::ShareOn(*clock));
    FakeRecording source((dir / "rec.tvr").string());
    ASSERT_TRUE(Run(source).result);
    EXPECT_GT(win::Executor::Shared().Threads(), 0u);
    // Long after the conversion.
    clock->Advance(10 * win::Executor::kLinger);
    win::Executor::Shared().Settle();
}

// A thread left unjoined at the end (ThreadSanitizer reports it as a leak
// and fails the program) would make the child fail.
TEST_F(ConversionRunTest, AProgramEndingLongAfterAConversionLeavesNoThread)
{
    win::ProcessStart start;
    start.program = std::filesystem::read_symlink("/proc/self/exe");
    start.arguments = {"--gtest_filter=ConversionRunTest.ProgramEndChildProcess"};
    start.environment = {"VARIR_PROGRAM_END_CHILD=1"};
    for (const char* passed : {"TSAN_OPTIONS", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(passed))
            start.environment.push_back(std::string(passed) + "=" + value);
    std::promise<int> ended;
    std::future<int> code = ended.get_future();
    const std::unique_ptr<win::ChildProcess> child =
        win::DefaultProcessLauncher().Start(start, [&](int exitCode) { ended.set_value(exitCode); });
    ASSERT_TRUE(child);
    EXPECT_EQ(code.get(), 0) << "the child failed or left a thread";
}

// A conversion started while the system runs out of threads: the workers
// that started, and the thread that takes the results, convert every frame
// in order; none started, the taker converts them alone.
class ConversionWithWorkersRefused : public ConversionRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConversionWithWorkersRefused, ThoseThatStartedConvertEveryFrame)
{
    win::ManualClock clock;
    testing_support::LimitedExecutor executor(GetParam(), clock);
    FakeRecording source((dir / "rec.tvr").string());
    ConvExNormal composite(kWidth, kHeight);
    BmpSequenceWriter writer(OutputNaming(OutPath(), false), kWidth, kHeight, 24);
    const std::atomic<bool> cancelled = false;
    constexpr int kFrames = 24;
    {
        FramePipeline pipeline(source, composite, writer, 4, 8, cancelled, executor);
        EXPECT_EQ(executor.Starts(), std::min(GetParam() + 1, 3)) << "the starts stop at the first refused";
        int32_t submitted = 0;
        for (int32_t f = 0; f < kFrames; ++f) {
            // As the run does: up to the frames in flight ahead.
            for (; submitted < kFrames && submitted - f < 8; ++submitted)
                pipeline.Submit({BlockFrame(1, submitted), submitted, 1});
            FramePipeline::Result done = pipeline.Take();
            ASSERT_EQ(done.outcome, FramePipeline::Outcome::Encoded) << "frame " << f << ": " << done.error;
            ASSERT_TRUE(done.encoded);
            EXPECT_EQ(done.frameIndex, f);
            std::string error;
            ASSERT_EQ(writer.Commit(*done.encoded, error), CommitResult::Done) << error;
        }
    }
    ASSERT_TRUE(writer.CloseOutput());
    for (int32_t f = 0; f < kFrames; ++f)
        EXPECT_EQ(DecodePosition(FramePath(f)), BlockFrame(1, f)) << "file " << f;
    executor.Settle();
}

INSTANTIATE_TEST_SUITE_P(StartsLeft, ConversionWithWorkersRefused, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Workers" + std::to_string(info.param); });

TEST_F(ConversionRunTest, InformationTextMapsBlocksAndMarksToOutputNumbers)
{
    FakeRecording source((dir / "rec.tvr").string());
    ASSERT_TRUE(Run(source).result);
    EXPECT_EQ(infoText.rfind("Camera : fake\n", 0), 0u) << infoText;
    EXPECT_NE(infoText.find("Frame_Rate: 250\n"), std::string::npos);
    EXPECT_NE(infoText.find("1 : -00000025 TO +00000024\n"), std::string::npos) << infoText;
    EXPECT_NE(infoText.find("2 : +00000000 TO +00000024\n"), std::string::npos);
    EXPECT_NE(infoText.find("3 : +00000000 TO +00000012\n"), std::string::npos);
    EXPECT_NE(infoText.find("Mark Frames (source) : -48 \n"), std::string::npos);
    EXPECT_NE(infoText.find("Mark Frames (output) : -12 \n"), std::string::npos);
    EXPECT_NE(infoText.find("\nCONV_PPS=250\n"), std::string::npos);
}

// How each way a run stops leaves the output and the sources: a result
// keeps its frames and its information file; a cancel keeps the frames so
// far and no information; a failed run (full drive, a frame that cannot be
// read, a failed last block) leaves nothing under the output's names; and
// the sources go only after every planned frame was written.
struct StopCase {
    const char* words;
    int cancelAfter = -1;  // frames written when Interruption comes
    int fullAfter = -1;    // frames before the disk watch reports a full drive
    int refuseAfter = -1;  // frames before the drive refuses a write
    std::set<BlockFrame> oversized;
    std::set<BlockFrame> unreadable;
    std::set<BlockFrame> broken;
    // Expected:
    bool result = false;
    int64_t written = 0;   // frames the run wrote (-1: any)
    bool kept = false;     // those frames stay under their names
    bool info = false;
    bool sourcesDeleted = false;
};

class ConversionStopTest : public ConversionRunTest, public testing::WithParamInterface<StopCase> {};

TEST_P(ConversionStopTest, OutputInformationAndSourcesFollowHowTheRunEnded)
{
    const StopCase& c = GetParam();
    std::filesystem::create_directories(dir / "src");
    const std::string recording = (dir / "src" / "rec.tvr").string();
    std::ofstream(recording) << "x";
    FakeRecording source(recording);
    source.oversized = c.oversized;
    source.unreadable = c.unreadable;
    source.broken = c.broken;
    deleteSources = true;
    refuseAfter = c.refuseAfter;
    FullAfter watch(c.fullAfter);
    const auto outcome = Run(source, c.fullAfter >= 0 ? &watch : nullptr, 4, [&](ConversionRun& run, int64_t left) {
        if (c.cancelAfter >= 0 && left == 88 - c.cancelAfter + 1)
            run.Cancel();
    });
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.framesPlanned, 88);
    if (c.written >= 0) {
        EXPECT_EQ(outcome.framesWritten, c.written);
    }
    int64_t files = 0;
    for (const auto& name : Files()) {
        if (name == "src" || name == "take_bmp.txt")
            continue;
        EXPECT_EQ(name.rfind("take_", 0), 0u) << name << ": a staged file was left";
        ++files;
    }
    EXPECT_EQ(files, c.kept ? outcome.framesWritten : 0);
    EXPECT_EQ(outcome.outputRemoved, !c.kept && outcome.framesWritten > 0);
    EXPECT_EQ(!infoText.empty(), c.info);
    EXPECT_EQ(!std::filesystem::exists(recording), c.sourcesDeleted);
    EXPECT_EQ(source.closed, c.sourcesDeleted);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, ConversionStopTest,
    testing::Values(
        StopCase {.words = "complete", .result = true, .written = 88, .kept = true, .info = true,
                  .sourcesDeleted = true},
        StopCase {.words = "cancelled after ten frames", .cancelAfter = 10, .written = 10, .kept = true},
        StopCase {.words = "disk watch full after thirty frames", .fullAfter = 30, .written = 30},
        StopCase {.words = "drive refuses the thirty first frame", .refuseAfter = 30, .written = 30},
        StopCase {.words = "failed frame in block two then whole blocks", .oversized = {{1, 8}}, .result = true,
                  .written = 65, .kept = true, .info = true},
        StopCase {.words = "failed frame in the last block", .oversized = {{2, 48}}, .written = 87},
        StopCase {.words = "unreadable frame skipped", .unreadable = {{0, -96}}, .result = true, .written = 87,
                  .kept = true, .info = true},
        StopCase {.words = "frame that cannot be read", .broken = {{1, 0}}, .written = -1}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

// What the user reads once a run ended short of a complete output.
TEST(ConversionEnding, SaysWhyHowFarAndWhetherTheOutputWasRemoved)
{
    win::SetStringLanguage(0x0409);
    const std::string out = "/out/take.avi";
    struct Case {
        ConversionOutcome outcome;
        std::string text;
    };
    const Case cases[] = {
        {{.result = true, .framesWritten = 88, .framesPlanned = 88}, ""},
        {{.framesWritten = 0, .framesPlanned = 0}, ""},
        {{.cancelled = true, .framesWritten = 160, .framesPlanned = 200},
         out + "\nConversion was aborted.\n160 of 200 frames written."},
        {{.outputLimitHit = true, .diskFull = true, .outputRemoved = true, .framesWritten = 30, .framesPlanned = 88},
         out + "\nCause : Disk Full.\n30 of 88 frames written.\nThe incomplete output was removed."},
        {{.outputLimitHit = true, .diskFull = true, .framesWritten = 0, .framesPlanned = 88},
         out + "\nCause : Disk Full.\n0 of 88 frames written."},
        {{.outputRemoved = true, .framesWritten = 50, .framesPlanned = 88},
         out + "\nConversion was aborted.\n50 of 88 frames written.\nThe incomplete output was removed."},
        {{.result = true, .framesWritten = 65, .framesPlanned = 88}, out + "\n65 of 88 frames written."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConversionEndingText(c.outcome, out), c.text) << c.text;
}

// A source that cannot go (here a folder that is not empty) is told by
// name under its own title, once.
TEST_F(ConversionRunTest, SourceThatCannotBeDeletedIsToldWithItsName)
{
    win::SetStringLanguage(0x0409);
    const std::filesystem::path kept = dir / "src" / "rec.tvr";
    std::filesystem::create_directories(kept);
    std::ofstream(kept / "inside") << "x";
    FakeRecording source(kept.string());
    deleteSources = true;
    ConversionOutcome outcome = Run(source);
    ASSERT_TRUE(outcome.result);
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(outcome.deleteFailures.rfind(kept.string() + " : ", 0), 0u) << outcome.deleteFailures;

    ui::MessageBoxAnswers boxes;
    const std::string told = outcome.deleteFailures;
    ShowDeleteFailures(outcome.deleteFailures);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].caption, "Delete Failed Source File");
    EXPECT_EQ(boxes.Asked()[0].text, told);
    EXPECT_TRUE(outcome.deleteFailures.empty());
    ShowDeleteFailures(outcome.deleteFailures);
    EXPECT_EQ(boxes.Asked().size(), 1u);
}

TEST_F(ConversionRunTest, FullDriveIsNotedOnceWithTheOutput)
{
    FakeRecording source((dir / "rec.tvr").string());
    FullAfter watch(30);
    const auto outcome = Run(source, &watch);
    EXPECT_TRUE(outcome.diskFull);
    EXPECT_TRUE(outcome.outputLimitHit);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].first, OutPath() + " Cause : Disk Full.");
    EXPECT_EQ(statuses[0].second, IDS_CONVERSION_ABORTED);
}

// A container cannot finish its header on the full drive either: the run
// tells of the full drive only, not of a frame it could not make as well.
TEST_F(ConversionRunTest, FullDriveThatAlsoRefusesTheOutputsEndIsToldOnce)
{
    FakeRecording source((dir / "rec.tvr").string());
    FullAfter watch(1);
    fullAtClose = true;
    const auto outcome = Run(source, &watch);
    EXPECT_TRUE(outcome.diskFull);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.framesWritten, 1);
    EXPECT_TRUE(messages.empty()) << messages.front(); // no "Cannot create frame."
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].first, OutPath() + " Cause : Disk Full.");
    EXPECT_EQ(ConversionEndingText(outcome, OutPath()),
              OutPath() + "\nCause : Disk Full.\n1 of 88 frames written.\nThe incomplete output was removed.");
}

TEST_F(ConversionRunTest, DriveFoundFullWhenTheOutputIsFinishedEndsAsAFullDrive)
{
    FakeRecording source((dir / "rec.tvr").string());
    fullAtClose = true;
    const auto outcome = Run(source);
    EXPECT_TRUE(outcome.diskFull);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.framesWritten, 88);
    EXPECT_TRUE(messages.empty()) << messages.front(); // no "Cannot create frame."
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].first, OutPath() + " Cause : Disk Full.");
    EXPECT_EQ(ConversionEndingText(outcome, OutPath()),
              OutPath() + "\nCause : Disk Full.\n88 of 88 frames written.\nThe incomplete output was removed.");
}

TEST_F(ConversionRunTest, FileSystemRefusingTheFramesEndsTheWholeRun)
{
    FakeRecording source((dir / "rec.tvr").string());
    ConversionOutcome outcome;
    {
        const testing_support::FileSizeLimit limit(100); // below one frame's file
        outcome = Run(source);
    }
    EXPECT_TRUE(outcome.outputLimitHit);
    EXPECT_EQ(outcome.framesWritten, 0);
    ASSERT_EQ(statuses.size(), 1u); // once, not once per block
    EXPECT_EQ(statuses[0].first, OutPath() + " Cause : Limitation of size of file of filesystem.");
    EXPECT_FALSE(std::filesystem::exists(FramePath(0)));
    EXPECT_FALSE(std::filesystem::exists(FramePath(50)));
}

TEST_F(ConversionRunTest, FailedFrameEndsItsBlockAndTheNextBlockTakesTheNextNumber)
{
    FakeRecording source((dir / "rec.tvr").string());
    source.oversized.insert({1, 8}); // third frame of block 2
    const auto outcome = Run(source);
    EXPECT_TRUE(outcome.result); // the last frame attempted was written
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], kCannotCreateFrame);
    EXPECT_EQ(DecodePosition(FramePath(51)), (BlockFrame {1, 4}));
    EXPECT_FALSE(std::filesystem::exists(FramePath(52)));
    EXPECT_EQ(DecodePosition(FramePath(53)), (BlockFrame {2, 0}));
    EXPECT_EQ(DecodePosition(FramePath(65)), (BlockFrame {2, 48}));
    EXPECT_FALSE(std::filesystem::exists(FramePath(66)));
}

TEST_F(ConversionRunTest, UnreadableFrameIsSkippedAndTheNextTakesItsNumber)
{
    FakeRecording source((dir / "rec.tvr").string());
    source.unreadable.insert({0, -96});
    const auto outcome = Run(source);
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.framesWritten, 87);
    EXPECT_EQ(DecodePosition(FramePath(1)), (BlockFrame {0, -92}));
    EXPECT_FALSE(std::filesystem::exists(FramePath(87)));
    // The skip counts where it falls, as if the frames were read one by one.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], 88);
    EXPECT_EQ(steps[1], 86);
    EXPECT_EQ(steps.back(), 1);
}

TEST_F(ConversionRunTest, RemainingTimeNeverRisesAndEndsAtZero)
{
    FakeRecording source((dir / "rec.tvr").string());
    ASSERT_TRUE(Run(source).result);
    ASSERT_EQ(times.size(), 88u);
    EXPECT_EQ(times.front(), "0min 4sec remaining"); // 87 frames x 40 ms, rounded up
    EXPECT_EQ(times[85], "0min 1sec remaining");     // 2 frames left: 80 ms still shows a second
    EXPECT_EQ(times.back(), "0min 0sec remaining");
}

TEST_F(ConversionRunTest, NoSelectionWritesNothing)
{
    class Unselected : public FakeRecording {
    public:
        using FakeRecording::FakeRecording;
        BlockRangeList GetSelectedRanges() const override { return {{-1, 0, -1}}; }
    } source((dir / "rec.tvr").string());
    EXPECT_FALSE(Run(source).result);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(totals.empty());
}

// The same run on pools of every shape: frames are read, composed and
// encoded out of order, yet files, numbers and progress come out as if the
// frames were taken one by one.
struct WorkerCase {
    const char* words;
    unsigned workers;
    size_t queueDepth; // 0: the run's own
};

class ConversionRunWorkersTest : public ConversionRunTest, public ::testing::WithParamInterface<WorkerCase> {
protected:
    ConversionOutcome RunJittered(FakeRecording& source, std::function<void(ConversionRun&, int64_t)> onStep = {})
    {
        source.jitter = true;
        queueDepth = GetParam().queueDepth;
        return Run(source, nullptr, GetParam().workers, std::move(onStep));
    }
};

TEST_P(ConversionRunWorkersTest, ReadableFramesKeepPlanOrderNumbersAndExactProgress)
{
    FakeRecording source((dir / "rec.tvr").string());
    source.unreadable = {{0, -96}, {1, 0}, {1, 4}, {2, 48}};
    const auto outcome = RunJittered(source);
    ASSERT_TRUE(outcome.result);
    std::vector<BlockFrame> written;
    std::vector<int64_t> expectedSteps;
    int64_t remaining = 88;
    for (const auto& position : ExpectedOrder()) {
        if (source.unreadable.count(position) == 0) {
            written.push_back(position);
            expectedSteps.push_back(remaining);
        }
        --remaining;
    }
    ASSERT_EQ(outcome.framesWritten, 84);
    std::set<std::string> expectedFiles {"take_bmp.txt"};
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(DecodePosition(FramePath(static_cast<int>(i))), written[i]) << "file " << i;
        expectedFiles.insert(FramePath(static_cast<int>(i)).filename().string());
    }
    EXPECT_EQ(Files(), expectedFiles); // nothing staged left, no number skipped
    EXPECT_EQ(steps, expectedSteps);
    EXPECT_EQ(times.size(), 84u);
    EXPECT_TRUE(messages.empty());
}

TEST_P(ConversionRunWorkersTest, FailedFrameEndsItsBlockAndTheNextBlockTakesTheNextNumber)
{
    FakeRecording source((dir / "rec.tvr").string());
    source.oversized.insert({1, 8});
    source.unreadable.insert({2, 0});
    const auto outcome = RunJittered(source);
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(messages, (std::vector<std::string> {kCannotCreateFrame}));
    EXPECT_EQ(outcome.framesWritten, 64);
    EXPECT_EQ(DecodePosition(FramePath(49)), (BlockFrame {0, 96}));
    EXPECT_EQ(DecodePosition(FramePath(51)), (BlockFrame {1, 4}));
    EXPECT_FALSE(std::filesystem::exists(FramePath(52))); // the failed frame's number
    EXPECT_EQ(DecodePosition(FramePath(53)), (BlockFrame {2, 4}));
    EXPECT_EQ(DecodePosition(FramePath(64)), (BlockFrame {2, 48}));
    EXPECT_FALSE(std::filesystem::exists(FramePath(65)));
    // Block 2's frames after the failure are never counted; the skip at the
    // start of block 3 is, once.
    ASSERT_EQ(steps.size(), 64u);
    EXPECT_EQ(steps[49], 39);
    EXPECT_EQ(steps[51], 37);
    EXPECT_EQ(steps[52], 35);
    EXPECT_EQ(steps.back(), 24);
}

TEST_P(ConversionRunWorkersTest, FrameThatCannotBeReadEndsTheRunAfterEveryFrameBeforeItAndRemovesThem)
{
    FakeRecording source((dir / "rec.tvr").string());
    source.broken.insert({1, 0});
    const auto outcome = RunJittered(source);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(messages, (std::vector<std::string> {"the recording cannot be read"}));
    EXPECT_EQ(outcome.framesWritten, 50);
    // The run failed: the frames before it are removed again, nothing staged stays.
    EXPECT_TRUE(outcome.outputRemoved);
    EXPECT_TRUE(Files().empty());
}

TEST_P(ConversionRunWorkersTest, CancelWritesExactlyTheFramesBeforeIt)
{
    FakeRecording source((dir / "rec.tvr").string());
    const auto outcome = RunJittered(source, [](ConversionRun& run, int64_t remaining) {
        if (remaining == 88 - 20)
            run.Cancel();
    });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.framesWritten, 21);
    std::set<std::string> expected;
    for (int i = 0; i < 21; ++i)
        expected.insert(FramePath(i).filename().string());
    EXPECT_EQ(Files(), expected);
    EXPECT_EQ(steps.back(), 88 - 20);
}

// Each thread of the pool reads through a reader it opened itself, which
// no other thread uses, so readers with state of their own need no lock.
TEST_P(ConversionRunWorkersTest, EveryThreadReadsThroughAReaderOfItsOwn)
{
    class OwnReaders : public FakeRecording {
    public:
        using FakeRecording::FakeRecording;
        std::unique_ptr<FrameReader> OpenReader(unsigned /*readers*/) const override
        {
            ++opened;
            return std::make_unique<Reader>(*this);
        }
        mutable std::atomic<unsigned> opened {0};
        mutable std::atomic<int> shared {0};

    private:
        class Reader : public FrameReader {
        public:
            explicit Reader(const OwnReaders& source) : source_(source) {}
            std::shared_ptr<const Bitmap> Read(const BlockFrame& position) override
            {
                std::thread::id expected;
                const std::thread::id self = std::this_thread::get_id();
                if ((!owner_.compare_exchange_strong(expected, self) && expected != self) || busy_.exchange(true))
                    ++source_.shared;
                auto frame = source_.ReadFrame(position);
                busy_ = false;
                return frame;
            }

        private:
            const OwnReaders& source_;
            std::atomic<std::thread::id> owner_ {};
            std::atomic<bool> busy_ {false};
        };
    };
    OwnReaders source((dir / "rec.tvr").string());
    const auto outcome = RunJittered(source);
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.framesWritten, 88);
    EXPECT_EQ(source.shared.load(), 0);
    EXPECT_GE(source.opened.load(), 1u);
    EXPECT_LE(source.opened.load(), GetParam().workers);
}

TEST_P(ConversionRunWorkersTest, JpegFilesMatchTheOneThreadRunByteForByte)
{
    // 8-bit frames whose every pixel tells the position: widened while
    // reading, then compressed, on whichever thread comes first.
    class Patterned : public FakeRecording {
    public:
        using FakeRecording::FakeRecording;
        std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override
        {
            if (!FakeRecording::ReadFrame(position))
                return nullptr;
            auto frame = std::make_shared<Bitmap>(kWidth, kHeight, 8);
            for (int32_t y = 0; y < kHeight; ++y)
                for (int32_t x = 0; x < kWidth; ++x)
                    frame->row(y)[x] = static_cast<uint8_t>(position.frame * 7 + position.block * 50 + x * y);
            return frame;
        }
    };
    const auto convert = [](const std::filesystem::path& folder, unsigned workers, size_t depth) {
        Patterned source((folder / "rec.tvr").string());
        source.jitter = true;
        source.unreadable = {{0, -96}, {2, 0}};
        ConvExNormal composite(kWidth, kHeight);
        const std::string out = (folder / "take.jpg").string();
        JpegSequenceWriter writer(OutputNaming(out, false), kWidth, kHeight, 7500);
        ConversionSettings settings;
        settings.outPath = out;
        settings.outputPps = 250;
        settings.workers = workers;
        settings.queueDepth = depth;
        settings.hiddenMode = true;
        ConversionRun run(source, composite, writer, nullptr, settings, {});
        return run.Write().framesWritten;
    };
    const testing_support::TempDir one;
    ASSERT_EQ(convert(one.path(), 1, 0), 86);
    ASSERT_EQ(convert(dir.path(), GetParam().workers, GetParam().queueDepth), 86);
    size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(one.path())) {
        const auto name = entry.path().filename();
        EXPECT_EQ(testing_support::TempDir::read(dir / name), testing_support::TempDir::read(entry.path())) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 86u);
    EXPECT_EQ(Files().size(), 86u);
}

// A raw run: readers that give the file's packed frames hand them to the
// writer's WriteDib, on any worker, and the files are byte for byte those
// of the same frames read as bitmaps on one thread.
TEST_P(ConversionRunWorkersTest, PackedFramesOfARawRunWriteWhatTheirBitmapsWrite)
{
    // 8-bit frames with a colour table, bottom-up rows.
    class Packed : public FakeRecording {
    public:
        Packed(std::string path, bool packed) : FakeRecording(std::move(path)), packed_(packed) {}
        std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override
        {
            std::vector<uint8_t> dib;
            if (!Dib(position, dib))
                return nullptr;
            return std::make_shared<const Bitmap>(CreatePackedDibBitmap(dib.data(), dib.size()));
        }
        std::unique_ptr<FrameReader> OpenReader(unsigned) const override { return std::make_unique<Reader>(*this); }
        mutable std::atomic<int> dibsRead {0};

    private:
        class Reader : public DibFrameReader {
        public:
            explicit Reader(const Packed& source) : source_(source) {}
            std::shared_ptr<const Bitmap> Read(const BlockFrame& position) override
            {
                return source_.ReadFrame(position);
            }
            bool ReadsDibs() const override { return source_.packed_; }
            bool ReadDib(const BlockFrame& position, std::vector<uint8_t>& dib) override
            {
                ++source_.dibsRead;
                return source_.Dib(position, dib);
            }
            // Each read makes a buffer of its own: nothing is kept.
            void KeepDib(std::vector<uint8_t>) override {}

        private:
            const Packed& source_;
        };
        bool Dib(const BlockFrame& position, std::vector<uint8_t>& dib) const
        {
            if (!FakeRecording::ReadFrame(position))
                return false;
            DibHeader header;
            header.biWidth = kWidth;
            header.biHeight = kHeight;
            header.biBitCount = 8;
            // The buffer is the decoder's, larger than the frame.
            dib.assign(DibHeader::Size + 1024 + kWidth * kHeight + 64, 0);
            header.Write(dib.data());
            for (int i = 0; i < 256; ++i) {
                dib[DibHeader::Size + 4 * i] = static_cast<uint8_t>(i);
                dib[DibHeader::Size + 4 * i + 1] = static_cast<uint8_t>(255 - i);
                dib[DibHeader::Size + 4 * i + 2] = static_cast<uint8_t>(i / 2);
            }
            for (int32_t y = 0; y < kHeight; ++y)
                for (int32_t x = 0; x < kWidth; ++x)
                    dib[DibHeader::Size + 1024 + kWidth * y + x] =
                        static_cast<uint8_t>(position.frame * 7 + position.block * 50 + x * y);
            return true;
        }
        const bool packed_;
    };
    const auto convert = [](const std::filesystem::path& folder, bool packed, unsigned workers, size_t depth) {
        Packed source((folder / "rec.tvr").string(), packed);
        source.unreadable = {{0, -96}, {2, 0}};
        ConvExNormal composite(kWidth, kHeight);
        const std::string out = (folder / "take.bmp").string();
        BmpSequenceWriter writer(OutputNaming(out, false), kWidth, kHeight, 24);
        ConversionSettings settings;
        settings.outPath = out;
        settings.outputPps = 250;
        settings.workers = workers;
        settings.queueDepth = depth;
        settings.hiddenMode = true;
        ConversionRun run(source, composite, writer, nullptr, settings, {});
        const int64_t written = run.Write().framesWritten;
        EXPECT_EQ(source.dibsRead.load() > 0, packed);
        return written;
    };
    const testing_support::TempDir bitmaps;
    ASSERT_EQ(convert(bitmaps.path(), false, 1, 0), 86);
    ASSERT_EQ(convert(dir.path(), true, GetParam().workers, GetParam().queueDepth), 86);
    size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(bitmaps.path())) {
        const auto name = entry.path().filename();
        EXPECT_EQ(testing_support::TempDir::read(dir / name), testing_support::TempDir::read(entry.path())) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 86u);
    EXPECT_EQ(Files().size(), 86u);
}

struct InFlightCase {
    const char* name;
    unsigned workers;
    int32_t width, height;
    size_t frames;
};

// A picture of 24-bit rows this many bytes big, 1024 pixels wide.
constexpr int32_t RowsFor(size_t bytes) { return static_cast<int32_t>(bytes / (3 * 1024)); }

TEST(FramesInFlight, FourPerWorkerUnlessThePicturesPassTheBoundNeverUnderTwo)
{
    const InFlightCase cases[] = {
        {"one worker", 1, 1024, 1024, 4},
        {"eight workers", 8, 1024, 1024, 32},
        {"no worker count counts one", 0, 1024, 1024, 4},
        {"no size yet", 8, 0, 0, 32},
        {"the bound holds three per worker", 8, 1024, RowsFor(kInFlightBytes / 24), 24},
        {"the bound holds one per worker", 8, 1024, RowsFor(kInFlightBytes / 8), 16},
        {"a picture larger than the bound", 8, 1 << 16, 1 << 16, 16},
        {"the largest picture", 2, INT32_MAX, INT32_MAX, 4},
    };
    for (const InFlightCase& c : cases)
        EXPECT_EQ(FramesInFlight(c.workers, c.width, c.height), c.frames) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Pools, ConversionRunWorkersTest,
                         ::testing::Values(WorkerCase {"one worker", 1, 0}, WorkerCase {"two workers", 2, 0},
                                           WorkerCase {"eight workers", 8, 0},
                                           WorkerCase {"twelve workers three frames in flight", 12, 3},
                                           WorkerCase {"sixteen workers sixty four frames in flight", 16, 64}),
                         [](const auto& info) { return testing_support::CaseName(info.param.words); });

} // namespace

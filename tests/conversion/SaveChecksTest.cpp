// The checks the conversion save dialog makes when the user presses Save:
// each case changes one thing of a valid setting and expects the dialog to
// stay open with the named message, or to go on.

#include "conversion/ConvSaveChecks.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace conversion;

namespace {

class FakePort : public SaveCheckPort {
public:
    int QueryDeepTiffSupport(int code) override
    {
        deepCodes.push_back(code);
        return deepSupport;
    }
    int CheckOutputSize(const std::string& sizePath, std::string& message) override
    {
        sizePaths.push_back(sizePath);
        if (fits)
            return 1;
        message = "too big";
        return 0;
    }
    bool FileExists(const std::string& path) override
    {
        existencePaths.push_back(path);
        return existing.count(path) != 0;
    }

    int deepSupport = 1;
    bool fits = true;
    std::set<std::string> existing;
    std::vector<int> deepCodes;
    std::vector<std::string> sizePaths;
    std::vector<std::string> existencePaths;
};

SBILIST BurstList()
{
    SBILIST list;
    list.mode = 1;
    for (auto [first, last] : {std::pair {0, 99}, std::pair {200, 299}}) {
        SbiBlock block;
        block.number = static_cast<int16_t>(list.blocks.size());
        block.first = first;
        block.last = last;
        list.blocks.push_back(block);
    }
    list.count = 2;
    return list;
}

SaveCheckInput ValidInput()
{
    SaveCheckInput in;
    in.playbackRateText = "30";
    in.outputType = 4;
    in.hasSourceDoc = true;
    in.startText = "0";
    in.endText = "99";
    in.first = BlockFrame(0, 0);
    in.last = BlockFrame(0, 299);
    in.start = BlockFrame(0, 10);
    in.end = BlockFrame(0, 99);
    in.folder = "/out";
    in.typedName = "run1";
    in.convRateText = "100pps";
    in.maxConvRate = 1000;
    in.sourceRate = 1000;
    return in;
}

struct ChainCase {
    const char* name;
    std::function<void(SaveCheckInput&, FakePort&)> change;
    std::vector<int> answers;
    int expected;
    unsigned messageId; // the first box's text holds it; 0: no box
};

void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }

class AcceptanceChain : public ::testing::TestWithParam<ChainCase> {
protected:
    void SetUp() override { win::SetStringLanguage(win::LANG_ENGLISH_US); }
};

TEST_P(AcceptanceChain, RefusesWithItsMessageOrGoesOn)
{
    const ChainCase& c = GetParam();
    SaveCheckInput in = ValidInput();
    FakePort port;
    c.change(in, port);
    ui::MessageBoxAnswers boxes;
    for (int answer : c.answers)
        boxes.Push(answer);
    SaveCheckOutput out;
    EXPECT_EQ(ValidateOutput(in, port, out), c.expected);
    if (c.messageId == 0) {
        EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
        return;
    }
    ASSERT_FALSE(boxes.Asked().empty());
    std::string head = win::LoadStringText(c.messageId);
    head = head.substr(0, head.find('%'));
    EXPECT_NE(boxes.Asked().front().text.find(head), std::string::npos) << boxes.Asked().front().text;
}

const int Yes = ui::IDYES;
const int No = ui::IDNO;

INSTANTIATE_TEST_SUITE_P(
    Steps, AcceptanceChain,
    ::testing::Values(
        ChainCase {"AValidSettingIsAccepted", [](auto&, auto&) {}, {}, 0, 0},
        ChainCase {"NoMainFrameRefusesSilently", [](auto& in, auto&) { in.hasMainFrame = false; }, {}, 1, 0},
        ChainCase {"APlaybackRateThatIsNoNumber", [](auto& in, auto&) { in.playbackRateText = "fast"; }, {}, 1,
                   IDS_BAD_PLAYBACK_RATE},
        ChainCase {"ANegativePlaybackRate", [](auto& in, auto&) { in.playbackRateText = "-5"; }, {}, 1,
                   IDS_BAD_PLAYBACK_RATE},
        ChainCase {"DeepTiffOfAKoSeriesDocument",
                   [](auto& in, auto&) {
                       in.outputType = 9;
                       in.koSeries = true;
                   },
                   {}, 1, IDS_DEEP_TIFF_KO},
        ChainCase {"DeepTiffTheConverterDoesNotWrite",
                   [](auto& in, auto& port) {
                       in.outputType = 10;
                       port.deepSupport = 0;
                   },
                   {}, 1, IDS_DEEP_TIFF_UNSUPPORTED},
        ChainCase {"DeepTiffWithoutSourceIsNotAsked",
                   [](auto& in, auto& port) {
                       in.outputType = 8;
                       in.hasSourceDoc = false;
                       port.deepSupport = 0;
                   },
                   {}, 0, 0},
        // The empty field is named before the range itself is compared.
        ChainCase {"AnEmptyEndFieldBeforeTheRange",
                   [](auto& in, auto&) {
                       in.endText = "";
                       in.start = BlockFrame(0, 500);
                   },
                   {}, 1, IDS_PLEASE_INPUT},
        ChainCase {"AStartBeforeTheFirstFrame", [](auto& in, auto&) { in.start = BlockFrame(0, -1); }, {}, 1,
                   IDS_BAD_RANGE},
        ChainCase {"AnEndAfterTheLastFrame", [](auto& in, auto&) { in.end = BlockFrame(0, 300); }, {}, 1,
                   IDS_BAD_RANGE},
        ChainCase {"AStartAfterTheEnd", [](auto& in, auto&) { in.start = BlockFrame(0, 100); }, {}, 1,
                   IDS_BAD_RANGE},
        ChainCase {"AnEndInALaterBlockCountsAsAfter", [](auto& in, auto&) { in.end = BlockFrame(1, 0); }, {}, 1,
                   IDS_BAD_RANGE},
        ChainCase {"ANameWithASemicolon", [](auto& in, auto&) { in.typedName = "a;b"; }, {}, 1,
                   IDS_BAD_NAME_LETTERS},
        ChainCase {"AReservedName", [](auto& in, auto&) { in.typedName = "com3.jpg"; }, {}, 1,
                   IDS_BAD_NAME_LETTERS},
        ChainCase {"ABurstRecordingToRecordedData",
                   [](auto& in, auto&) {
                       in.outputType = 5;
                       in.burstWriteTvr = false;
                       in.recModeText = "BURST2";
                   },
                   {}, 1, IDS_NO_CUT_BURST},
        ChainCase {"ALinearRecordingInAnyCaseToRecordedData",
                   [](auto& in, auto&) {
                       in.outputType = 5;
                       in.burstWriteTvr = false;
                       in.recModeText = "Linear";
                   },
                   {}, 1, IDS_NO_CUT_LINEAR},
        ChainCase {"AMultiRecordingToRecordedDataIsAccepted",
                   [](auto& in, auto&) {
                       in.outputType = 5;
                       in.burstWriteTvr = false;
                       in.recModeText = "MULTI";
                   },
                   {}, 0, 0},
        ChainCase {"BurstToRecordedDataWhenTheSettingAllowsIt",
                   [](auto& in, auto&) {
                       in.outputType = 5;
                       in.recModeText = "BURST";
                   },
                   {}, 0, 0},
        ChainCase {"AConversionRateAboveTheRecording", [](auto& in, auto&) { in.convRateText = "2000pps"; }, {}, 1,
                   IDS_RATE_ABOVE_RECORDING},
        ChainCase {"RecordedDataTakesAnyRate",
                   [](auto& in, auto&) {
                       in.outputType = 5;
                       in.convRateText = "2000pps";
                   },
                   {}, 0, 0},
        ChainCase {"TooLittleSpaceAndTheUserStops", [](auto&, auto& port) { port.fits = false; }, {No}, 1,
                   IDS_CONTINUE_CONVERSION},
        ChainCase {"TooLittleSpaceAndTheUserGoesOn", [](auto&, auto& port) { port.fits = false; }, {Yes}, 0,
                   IDS_CONTINUE_CONVERSION},
        ChainCase {"TheSourceItselfAsOutput",
                   [](auto& in, auto& port) {
                       in.outputType = 1;
                       in.typedName = "movie.avi";
                       in.sourcePaths = {"/rec/a.avi", "/out/movie.avi"};
                       port.existing.insert("/out/movie.avi");
                   },
                   {Yes}, 1, IDS_SAME_AS_SOURCE},
        ChainCase {"AnExistingOutputKept",
                   [](auto&, auto& port) { port.existing.insert("/out/run1_00000000.jpg"); }, {No}, 1,
                   IDS_FILE_OVERWRITE},
        ChainCase {"AnExistingOutputOverwritten",
                   [](auto&, auto& port) { port.existing.insert("/out/run1_00000000.jpg"); }, {Yes}, 0,
                   IDS_FILE_OVERWRITE},
        ChainCase {"AWaveFileInAnotherFolderKeptApart",
                   [](auto& in, auto&) {
                       in.waveRelated = true;
                       in.wavePath = "/rec/run1.zwf";
                       in.waveExt = "zwf";
                   },
                   {No}, 1, IDS_WAVE_OTHER_FOLDER},
        ChainCase {"AWaveFileOfAnotherNameInTheSameFolder",
                   [](auto& in, auto&) {
                       in.waveRelated = true;
                       in.wavePath = "/out/other.zwf";
                       in.waveExt = "zwf";
                   },
                   {No}, 1, IDS_WAVE_OTHER_NAME},
        ChainCase {"AWaveFileBesideTheOutputAsksNothing",
                   [](auto& in, auto&) {
                       in.waveRelated = true;
                       in.wavePath = "/OUT/RUN1.zwf";
                       in.waveExt = "zwf";
                   },
                   {}, 0, 0},
        ChainCase {"AWaveFileComposedIntoTheImagesAsksNothing",
                   [](auto& in, auto&) {
                       in.waveRelated = true;
                       in.wavePath = "/rec/run1.zwf";
                       in.waveExt = "zwf";
                       in.composite = true;
                   },
                   {}, 0, 0},
        // A "Yes" to the wave question does not skip the burst check.
        ChainCase {"YesToTheWaveQuestionStillChecksTheBurstBlocks",
                   [](auto& in, auto&) {
                       in.waveRelated = true;
                       in.wavePath = "/rec/run1.zwf";
                       in.waveExt = "zwf";
                       in.blocks = BurstList();
                       in.end = BlockFrame(0, 150);
                   },
                   {Yes}, 1, IDS_WAVE_OTHER_FOLDER},
        ChainCase {"ABurstRangeFromOneBlockIntoAnother",
                   [](auto& in, auto&) {
                       in.blocks = BurstList();
                       in.end = BlockFrame(0, 250);
                   },
                   {}, 0, 0},
        ChainCase {"ABurstRangeEndingBetweenBlocks",
                   [](auto& in, auto&) {
                       in.blocks = BurstList();
                       in.end = BlockFrame(0, 150);
                   },
                   {}, 1, IDS_BURST_RANGE_LIST},
        ChainCase {"TheWholeFileModeSkipsTheBurstCheck",
                   [](auto& in, auto&) {
                       in.blocks = BurstList();
                       in.end = BlockFrame(0, 150);
                       in.wholeFile = true;
                   },
                   {}, 0, 0},
        ChainCase {"ConnectedRecordedDataFilesToRecordedData",
                   [](auto& in, auto&) {
                       in.outputType = 5;
                       in.activeIsRecordedData = true;
                       in.activeFileCount = 2;
                   },
                   {}, 1, IDS_CONNECTED_TVR},
        ChainCase {"ConnectedFilesToAnotherTypeAreAccepted",
                   [](auto& in, auto&) {
                       in.activeIsRecordedData = true;
                       in.activeFileCount = 2;
                   },
                   {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AcceptanceChainPaths, ASequenceIsMeasuredAndLookedForWhereItsWriterPutsItsFirstFrame)
{
    SaveCheckInput in = ValidInput();
    in.outputType = 2;
    FakePort port;
    SaveCheckOutput out;
    ASSERT_EQ(ValidateOutput(in, port, out), 0);
    EXPECT_EQ(out.outPath, "/out/run1.tif");
    EXPECT_EQ(out.outputExt, "tif");
    EXPECT_EQ(port.sizePaths, std::vector<std::string> {"/out/run1_00000000.tif"});
    EXPECT_EQ(port.existencePaths, std::vector<std::string> {"/out/run1_00000000.tif"});
}

TEST(AcceptanceChainPaths, AMovieIsLookedForUnderItsOwnNameAndATypedExtensionWins)
{
    SaveCheckInput in = ValidInput();
    in.outputType = 1;
    in.typedName = "take.bmp";
    FakePort port;
    SaveCheckOutput out;
    ASSERT_EQ(ValidateOutput(in, port, out), 0);
    EXPECT_EQ(out.outPath, "/out/take.bmp");
    in.typedName = "take";
    port.existencePaths.clear();
    ASSERT_EQ(ValidateOutput(in, port, out), 0);
    EXPECT_EQ(out.outPath, "/out/take.avi");
    EXPECT_EQ(port.existencePaths, std::vector<std::string> {"/out/take.avi"});
}

TEST(AcceptanceChainPaths, ThePlaybackRateComesBackFromTheTableOrAsThousandths)
{
    SaveCheckInput in = ValidInput();
    FakePort port;
    SaveCheckOutput out;
    in.playbackRateText = "7.5";
    ASSERT_EQ(ValidateOutput(in, port, out), 0);
    EXPECT_EQ(out.playbackRate, 7500);
    EXPECT_EQ(out.playbackScale, 1000);
}

TEST(AcceptanceChainMessages, TheBurstListNamesEveryValidBlockInFramesOrSeconds)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    const SBILIST list = BurstList();
    const std::string frames = BurstBlockTable(list, false, 1000);
    EXPECT_NE(frames.find("\t1\t0\t\t99\n"), std::string::npos) << frames;
    EXPECT_NE(frames.find("\t2\t200\t\t299\n"), std::string::npos) << frames;
    EXPECT_NE(frames.find(win::LoadStringText(IDS_TOP_FRAME)), std::string::npos);
    const std::string seconds = BurstBlockTable(list, true, 1000);
    EXPECT_NE(seconds.find(win::LoadStringText(IDS_BOTTOM_SEC)), std::string::npos);
    EXPECT_EQ(seconds.find("\t2\t200\t"), std::string::npos) << seconds;
}

struct RateCase {
    const char* text;
    int32_t rate;
};

class ConvRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(ConvRates, ReadTheNumberBeforeTheUnit)
{
    EXPECT_EQ(ConvRateOfText(GetParam().text), GetParam().rate);
}

INSTANTIATE_TEST_SUITE_P(Texts, ConvRates,
                         ::testing::Values(RateCase {"500pps", 500}, RateCase {"12.5", 12},
                                           RateCase {"recording frame rate", 0}, RateCase {"", 0},
                                           RateCase {"-30pps", 0}, RateCase {"250 pps", 250}));

TEST(RatioControls, ApplyToJpegAndCompressedAviOnly)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    EXPECT_TRUE(RatioApplies(4, ""));
    EXPECT_TRUE(RatioApplies(1, "MJPEG"));
    EXPECT_FALSE(RatioApplies(1, "(Uncompressed)"));
    EXPECT_FALSE(RatioApplies(11, "MJPEG"));
    EXPECT_FALSE(RatioApplies(2, "MJPEG"));
}

} // namespace

// The download save-file dialog's arithmetic: the type list, the range read
// from the panel, the frame count, the ratio kept per type, the block
// combos and the size rows over a volume double.

#include "FakeSceneCamera.h"
#include "camera/download/SaveFileSelectModel.h"
#include "recfile/FakeComboBox.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using recfiletest::FakeCombo;

// Blocks 0 (frames 0..99) and 1 (100..199) of a multi-trigger recording.
SBILIST TwoBlocks()
{
    return SBILIST(2, "2/0 200101120000 000 000 0.99/1 200101120001 000 000 100.199", 1);
}

struct ShotDoc : conversion::SizeCheckDoc {
    std::string GetInfoText() const override { return "info"; }
    int64_t GetDeviceFrameBytes() const override { return 640 * 480; }
};

const std::vector<SaveFileFormat> kThreeFormats = {
    {5, "Tvrs Files (*.tvr)", "|*.tvr|"}, {1, "AVI Files (*.avi)", "|*.avi|"}, {4, "JPEG Files (*.jpg)", "|*.jpg|"}};

SaveFileSelectSetup BaseSetup()
{
    SaveFileSelectSetup setup;
    setup.formats = kThreeFormats;
    setup.blocks = TwoBlocks();
    setup.blockCount = 2;
    setup.rate = 100;
    setup.rangeInSeconds = false;
    setup.frameSizeText = "640x480";
    setup.scene.m_nFrameBytes = 640 * 480;
    setup.scene.m_ConvType.type = 5;
    setup.compRatio = 10;
    return setup;
}

conversion::VolumeProbe Probe(std::optional<uint64_t> free)
{
    conversion::VolumeProbe probe;
    probe.freeBytes = [free](const std::string&) { return free; };
    probe.kind = [](const std::string&) { return conversion::VolumeKind::Other; };
    return probe;
}

TEST(SaveFileSelect, TheFileNameTextIsTheOutputNameWithoutItsFolder)
{
    const struct {
        const char* outputName;
        const char* text;
    } cases[] = {{"CAM1-C03.avi", "CAM1-C03.avi"}, {"/data/run1/CAM1.tvr", "CAM1.tvr"}, {"CAM1", "CAM1"}, {"", ""}};
    for (const auto& c : cases) {
        SaveFileSelectModel model(BaseSetup());
        model.Scene().SetOutputName(c.outputName);
        EXPECT_EQ(model.GetFileNameText(), c.text) << c.outputName;
    }
}

TEST(SaveFileSelect, TheTypeListFollowsTheDocumentsFormats)
{
    EXPECT_EQ(BuildSaveFileFilter(kThreeFormats),
              "Tvrs Files (*.tvr)|*.tvr|AVI Files (*.avi)|*.avi|JPEG Files (*.jpg)|*.jpg||");
    EXPECT_EQ(BuildSaveFileFilter({}), "");
    struct Case {
        int filter;
        int32_t type;
    };
    // No choice (0) and an index past the list are the recorded-data format.
    for (const Case c : {Case{0, 5}, Case{1, 5}, Case{2, 1}, Case{3, 4}, Case{4, 5}, Case{-1, 5}})
        EXPECT_EQ(SaveFileTypeOfFilter(kThreeFormats, c.filter), c.type) << c.filter;
    EXPECT_EQ(SaveFileFilterOfType(kThreeFormats, 4), 3);
    EXPECT_EQ(SaveFileFilterOfType(kThreeFormats, 2), 0) << "no format of the type";
}

TEST(SaveFileSelect, TheWaveFileOfAllCamerasGetsAllBeforeTheExtension)
{
    EXPECT_EQ(WaveAllFileName("scene.tvr"), "scene_all.tvr");
    EXPECT_EQ(WaveAllFileName("run.1.tvr"), "run.1_all.tvr") << "before the last dot";
    EXPECT_EQ(WaveAllFileName("scene"), "_allscene") << "in front without a dot";
    EXPECT_EQ(WaveAllFileName(""), "_all");
}

TEST(SaveFileSelect, TheRangeIsReadFromThePanelsTexts)
{
    struct Case {
        const char* what;
        bool seconds;
        bool autoSetup;
        const char* start;
        int startBlock;
        const char* end;
        int endBlock;
        BlockFrame wantStart;
        BlockFrame wantEnd;
        double startTime;
        double endTime;
    };
    const Case cases[] = {
        {"frames", false, false, "10", 1, "150", 2, {0, 10}, {1, 150}, 0.10, 1.50},
        {"nothing chosen in the combos is block 0", false, false, "5", 0, "20", 0, {0, 5}, {0, 20}, 0.05, 0.20},
        {"seconds", true, false, "+0.250000", 1, "+1.990000", 2, {0, 25}, {1, 199}, 0.25, 1.99},
        {"open ends in automatic use", false, true, "---", 1, "---", 2, {0, INT_MIN}, {1, INT_MAX},
         kSceneFromStart, kSceneToEnd},
        {"open ends read as times", true, true, "---", 1, "---", 1, {0, INT_MIN}, {0, INT_MAX}, kSceneFromStart,
         kSceneToEnd},
    };
    for (const Case& c : cases) {
        SaveFileSelectSetup setup = BaseSetup();
        setup.rangeInSeconds = c.seconds;
        setup.autoDloadSetup = c.autoSetup;
        SaveFileSelectModel model(setup);
        model.ReadRange(c.start, c.startBlock, c.end, c.endBlock);
        EXPECT_EQ(model.Range().start, c.wantStart) << c.what;
        EXPECT_EQ(model.Range().end, c.wantEnd) << c.what;
        EXPECT_NEAR(model.Range().startTime, c.startTime, 1e-9) << c.what;
        EXPECT_NEAR(model.Range().endTime, c.endTime, 1e-9) << c.what;
    }
}

TEST(SaveFileSelect, TheFrameCountCountsTheRangeOrItsEndsAsTheRecordingModeSays)
{
    struct Case {
        const char* what;
        bool autoSetup;
        int32_t listMode;
        const char* recMode;
        const char* start;
        int startBlock;
        const char* end;
        int endBlock;
        int64_t frames;
    };
    const Case cases[] = {
        {"one block", false, 2, "---", "10", 1, "19", 1, 10},
        {"across blocks", false, 2, "---", "90", 1, "109", 2, 20},
        {"a burst list counts ends", false, 1, "---", "90", 1, "109", 2, 20},
        // Automatic use numbers the blocks only: the recording mode tells
        // whether the ends alone give the count.
        {"automatic use, LINEAR", true, 2, "LINEAR", "0", 2, "49", 1, 50},
        {"automatic use, a BURST mode", true, 2, "BURST2", "0", 2, "9", 1, 10},
        {"automatic use, NORMAL", true, 2, "NORMAL", "0", 2, "9", 1, 0},
        {"an open end counts nothing", true, 2, "LINEAR", "---", 1, "49", 1, 0},
    };
    for (const Case& c : cases) {
        SaveFileSelectSetup setup = BaseSetup();
        setup.autoDloadSetup = c.autoSetup;
        setup.blocks.mode = c.listMode;
        setup.recModeText = c.recMode;
        SaveFileSelectModel model(setup);
        model.ReadRange(c.start, c.startBlock, c.end, c.endBlock);
        EXPECT_EQ(model.GetFrameCount(), c.frames) << c.what;
    }
}

TEST(SaveFileSelect, TheRatioIsKeptForTheTypesThatUseIt)
{
    SaveFileSelectModel model(BaseSetup());
    EXPECT_EQ(model.UpdateCompRatio(5, "", 1).enabled, false);
    const CompRatioView jpeg = model.UpdateCompRatio(4, "", 1);
    EXPECT_TRUE(jpeg.enabled);
    EXPECT_EQ(jpeg.ratio, 10) << "the application's ratio";
    // The user types 20 for JPEG, goes to the recorded-data format and back.
    const CompRatioView recorded = model.UpdateCompRatio(5, "", 20);
    EXPECT_FALSE(recorded.enabled);
    EXPECT_EQ(recorded.ratio, 1);
    EXPECT_EQ(model.UpdateCompRatio(4, "", 1).ratio, 20);
    // An uncompressed AVI takes no ratio; a compressed one does.
    EXPECT_FALSE(model.UpdateCompRatio(1, "(Uncompressed)", 20).enabled);
    EXPECT_EQ(model.UpdateCompRatio(1, "MJPEG", 1).ratio, 20);

    SaveFileSelectSetup single = BaseSetup();
    single.formats.resize(1);
    SaveFileSelectModel one(single);
    const CompRatioView only = one.UpdateCompRatio(4, "", 30);
    EXPECT_FALSE(only.enabled) << "one save format: no ratio";
    EXPECT_EQ(only.ratio, 1);
}

TEST(SaveFileSelect, ASingleFormatDocumentSavesRecordedData)
{
    FakeSceneCamera camera;
    camera.saveFormats = 1;
    SaveFileSelectSetup setup = BaseSetup();
    setup.formats.resize(1);
    setup.scene.m_pDoc = &camera;
    SaveFileSelectModel model(setup);
    model.SetOutputType(4);
    EXPECT_EQ(model.OutputType(), 5);
    EXPECT_TRUE(SaveFileSelectModel::AutoConvEnabled(model.OutputType()));
    EXPECT_FALSE(SaveFileSelectModel::AutoConvEnabled(4));
}

TEST(SaveFileSelect, TheBlockCombosOfferTheRecordingOrItsBlockCount)
{
    struct Case {
        const char* what;
        bool autoSetup;
        bool keep;
        int32_t blockCount;
        std::vector<std::string> items;
        std::string start, end;
        bool enabled;
    };
    const Case cases[] = {
        {"the recording's blocks", false, false, 2, {"1", "2"}, "1", "2", true},
        {"kept download range: first and last, fixed", false, true, 2, {"1", "2"}, "1", "2", false},
        {"automatic use: numbered blocks", true, false, 3, {"1", "2", "3"}, "2", "3", true},
        {"automatic use, blocks past the count select nothing", true, false, 1, {"1"}, "-", "-", false},
        {"automatic use without blocks", true, false, 0, {"0"}, "0", "0", false},
        {"automatic use, kept range", true, true, 3, {"1", "2", "3"}, "2", "3", false},
    };
    for (const Case& c : cases) {
        SaveFileSelectSetup setup = BaseSetup();
        setup.autoDloadSetup = c.autoSetup;
        setup.keepDownloadRange = c.keep;
        setup.blockCount = c.blockCount;
        setup.downloadStartBlock = 1;
        setup.downloadEndBlock = 2;
        SaveFileSelectModel model(setup);
        FakeCombo start, end;
        EXPECT_EQ(model.FillBlockCombos(start, end), c.enabled) << c.what;
        EXPECT_EQ(start.items, c.items) << c.what;
        EXPECT_EQ(start.Selected(), c.start) << c.what;
        EXPECT_EQ(end.Selected(), c.end) << c.what;
        EXPECT_EQ(start.enabled, c.enabled) << c.what;
        EXPECT_EQ(end.enabled, c.enabled) << c.what;
    }
}

TEST(SaveFileSelect, TheSpinsStayInsideTheBlock)
{
    SaveFileSelectModel model(BaseSetup());
    int32_t low = 0, high = 0;
    ASSERT_TRUE(model.SpinLimits(2, low, high));
    EXPECT_EQ(low, 100);
    EXPECT_EQ(high, 199);
    EXPECT_EQ(ClampSpinValue(int64_t{199} + 1, low, high), 199) << "a press at the last frame keeps it";
    EXPECT_EQ(ClampSpinValue(99, low, high), 100);
    EXPECT_FALSE(model.SpinLimits(0, low, high)) << "no block chosen";
    EXPECT_FALSE(model.SpinLimits(5, low, high)) << "a block the recording lacks";

    SaveFileSelectSetup setup = BaseSetup();
    setup.autoDloadSetup = true;
    SaveFileSelectModel automatic(setup);
    ASSERT_TRUE(automatic.SpinLimits(1, low, high));
    EXPECT_EQ(low, INT_MIN);
    EXPECT_EQ(high, INT_MAX);
}

TEST(SaveFileSelect, TheSizeRowsShowSpaceSizeAndFramesOrDashes)
{
    const ShotDoc doc;
    struct Case {
        const char* what;
        std::optional<uint64_t> free;
        const char* folder;
        const char* start;
        const char* frameSize;
        SaveFileSizeRows rows;
    };
    // 100 frames of 640x480 bytes as recorded data: 30.72 MB plus header
    // and information text.
    const Case cases[] = {
        {"all rows", uint64_t{500000000}, "/out", "0", "640x480", {"500.0", "30.7", "1627"}},
        {"free space unreadable", std::nullopt, "/out", "0", "640x480", {"---", "30.7", "---"}},
        {"an open start", uint64_t{500000000}, "/out", "---", "640x480", {"500.0", "---", "1627"}},
        {"no folder", uint64_t{500000000}, "", "0", "640x480", {"---", "---", "---"}},
        {"no frame size: the item is refused", uint64_t{500000000}, "/out", "0", "---", {"---", "---", "---"}},
    };
    for (const Case& c : cases) {
        SaveFileSelectSetup setup = BaseSetup();
        setup.sizeDoc = &doc;
        setup.frameSizeText = c.frameSize;
        setup.dloadMargin = 0;
        setup.fsMargin = 0;
        setup.addTvrHeader = 0;
        SaveFileSelectModel model(setup);
        model.ReadRange(c.start, 1, "99", 1);
        const SaveFileSizeRows rows = model.ComputeSizeRows(c.folder, c.start, "99", 1, Probe(c.free));
        EXPECT_EQ(rows.available, c.rows.available) << c.what;
        EXPECT_EQ(rows.downloaded == "---", std::string(c.rows.downloaded) == "---") << c.what;
        if (std::string(c.rows.framesThatFit) == "---")
            EXPECT_EQ(rows.framesThatFit, "---") << c.what;
        else
            EXPECT_NE(rows.framesThatFit, "---") << c.what;
    }
}

TEST(SaveFileSelect, TheOpeningTextsShowTheRangeAndTheRecordingsEnds)
{
    SaveFileSelectSetup setup = BaseSetup();
    setup.startPos = {0, 10};
    setup.endPos = {1, 150};
    setup.startTime = 0.1;
    setup.endTime = 1.5;
    setup.topPos = {0, 0};
    setup.bottomPos = {1, 199};
    SaveFileSelectModel frames(setup);
    EXPECT_EQ(frames.StartText(), "10");
    EXPECT_EQ(frames.EndText(), "150");
    EXPECT_EQ(frames.UnitText(), "Frame");
    EXPECT_EQ(frames.TopBlockText(), "1");
    EXPECT_EQ(frames.BottomBlockText(), "2");
    EXPECT_EQ(frames.BottomPositionText(), "199");
    EXPECT_EQ(frames.RateText("Frame Rate"), "Frame Rate   100 pps");

    setup.rangeInSeconds = true;
    SaveFileSelectModel seconds(setup);
    EXPECT_EQ(seconds.StartText(), "+0.100000");
    EXPECT_EQ(seconds.UnitText(), "sec");
    EXPECT_EQ(seconds.BottomPositionText(), "+1.990000");

    // Open ends show as dashes only in automatic use.
    setup.startTime = kSceneFromStart;
    setup.endTime = kSceneToEnd;
    setup.rangeInSeconds = false;
    EXPECT_EQ(SaveFileSelectModel(setup).StartText(), "10");
    setup.autoDloadSetup = true;
    EXPECT_EQ(SaveFileSelectModel(setup).StartText(), "---");
    EXPECT_EQ(SaveFileSelectModel(setup).EndText(), "---");
}

TEST(SaveFileSelect, AutoFormatConversionWarnsOnlyWhenFilesAreNotOpenedAfterDownload)
{
    SaveFileSelectSetup setup = BaseSetup();
    setup.openAfterDownload = false;
    EXPECT_TRUE(SaveFileSelectModel(setup).WarnsOnAutoConv(true));
    EXPECT_FALSE(SaveFileSelectModel(setup).WarnsOnAutoConv(false));
    setup.openAfterDownload = true;
    EXPECT_FALSE(SaveFileSelectModel(setup).WarnsOnAutoConv(true));
}

TEST(SaveFileSelect, SaveAdAllIsEnabledOnlyWithActiveAddinsAndACurrentItem)
{
    struct Case {
        bool has, active, noItem, autoSetup, shown, enabled;
    };
    for (const Case c : {Case{false, true, false, false, false, false}, Case{true, true, false, false, true, true},
                         Case{true, false, false, false, true, false}, Case{true, true, true, false, true, false},
                         Case{true, true, false, true, true, false}}) {
        SaveFileSelectSetup setup = BaseSetup();
        setup.hasCameraAddins = c.has;
        setup.activeCameraAddins = c.active;
        setup.noActiveItem = c.noItem;
        setup.autoDloadSetup = c.autoSetup;
        const SaveFileSelectModel model(setup);
        EXPECT_EQ(model.WaveAllShown(), c.shown);
        EXPECT_EQ(model.WaveAllEnabled(), c.enabled);
    }
}

} // namespace

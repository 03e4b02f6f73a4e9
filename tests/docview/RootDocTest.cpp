#include "DocTestKinds.h"
#include "DocTestPorts.h"

#include "docview/DocMessages.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/app/MessageQueue.h"
#include "platform/win/StringTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include "docview/PlaceholderImage.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <set>
#include <thread>

namespace {

SBILIST Gapped()
{
    return SBILIST(0,
                   "3/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29/2 200101120002 000 000 40.49", 1);
}

TEST(RootDoc, NewDocumentState)
{
    TestDoc doc;
    int32_t f = -1;
    EXPECT_TRUE(doc.GetTrigFrame(0, f));
    EXPECT_EQ(f, 0);
    EXPECT_FALSE(doc.GetTrigFrame(1, f));
    EXPECT_EQ(doc.GetRecordRate(), 1000);
    EXPECT_EQ(doc.GetPlayStep(), 1);
    EXPECT_EQ(doc.GetPlayRateLabel(), "<-<-<-");
    EXPECT_EQ(doc.GetWaveDataSetCount(), 2);
    EXPECT_EQ(doc.IsTickMaster(), 1);
    EXPECT_EQ(doc.GetImageBufferSize(), 0);
    EXPECT_EQ(doc.IsBusy(), 1); // not opened
}

// A block's trigger frame as the main frame's commands count it: moved by
// the block's stored frame offset, when it has one.
TEST(RootDoc, TriggerFrameWithTheBlocksOffset)
{
    struct OffsetDoc : TestDoc {
        using CBNLightDoc::blockFrameOffsets;
        using CBNLightDoc::blockTrigFrames;
    };
    struct Case {
        const char* name;
        int16_t block;
        std::map<int16_t, int32_t> offsets;
        int32_t frame;
    };
    const Case cases[] = {
        {"trigger alone", 0, {}, 40},
        {"trigger and its offset", 0, {{0, -15}}, 25},
        {"another block's offset", 0, {{1, 7}}, 40},
        {"no trigger, an offset", 2, {{2, 9}}, 9},
        {"neither", 3, {}, 0},
    };
    for (const Case& c : cases) {
        OffsetDoc doc;
        doc.blockTrigFrames = {BlockFrame(0, 40), BlockFrame(1, 12)};
        doc.blockFrameOffsets = c.offsets;
        EXPECT_EQ(doc.GetTrigFrameWithOffset(c.block), c.frame) << c.name;
    }
}

// The layout document shows the open test's name as its title; a
// recording's title is its own.
TEST(RootDoc, LayoutDocTitleIsTheTestName)
{
    DocSettingsPort settings;
    settings.SetLayoutTestName("Drop test 7");
    CBNLightDoc::SetAppSettings(&settings);
    struct Case {
        const char* name;
        int kind;
        const char* title;
    };
    for (const Case& c : {Case{"layout", kDocThumbnail, " Drop test 7 "}, Case{"recording", kDocAvi, "clip"}}) {
        TestDoc doc(c.kind);
        doc.SetTitle("clip");
        UpdateLayoutDocTitle(&doc);
        EXPECT_EQ(doc.GetTitle(), c.title) << c.name;
    }
    UpdateLayoutDocTitle(nullptr);
    CBNLightDoc::SetAppSettings(nullptr);
}

TEST(RootDoc, PlaceholderImageHasTheDefaultSize)
{
    TestDoc doc;
    auto bitmap = doc.CreateImageBitmap();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 640);
    EXPECT_EQ(bitmap->height(), 480);
    EXPECT_EQ(bitmap->bitCount(), 24);
    EXPECT_EQ(doc.GetImageBufferSize(), 640 * 480 * 3);
}

TEST(RootDoc, PlaceholderRepeatsItsTileFromTheTopLeft)
{
    const Bitmap& tile = PlaceholderTile();
    ASSERT_EQ(tile.width(), 16);
    // A picture, not a flat fill.
    std::set<uint32_t> colours;
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x)
            colours.insert(tile.row(y)[x * 3] | tile.row(y)[x * 3 + 1] << 8 | tile.row(y)[x * 3 + 2] << 16);
    EXPECT_GE(colours.size(), 4u);

    // A document's own bitmap keeps its size and depth and takes the pattern.
    auto own = std::make_shared<Bitmap>(37, 21, 32);
    auto filled = CreatePatternImageBitmap(own);
    ASSERT_EQ(filled, own);
    for (auto [x, y] : {std::pair{0, 0}, {5, 3}, {36, 20}, {17, 18}}) {
        const uint8_t* p = filled->row(y) + x * 4;
        const uint8_t* t = tile.row(y % 16) + (x % 16) * 3;
        EXPECT_EQ((std::vector<uint8_t>{p[0], p[1], p[2], p[3]}), (std::vector<uint8_t>{t[0], t[1], t[2], 0}))
            << x << "," << y;
    }
    // Without a bitmap: a new 640 x 480 one.
    auto fresh = CreatePatternImageBitmap(nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->width(), 640);
    EXPECT_EQ(0, std::memcmp(fresh->row(479) + 639 * 3, tile.row(479 % 16) + (639 % 16) * 3, 3));

    // A document that has an image keeps it: the placeholder fills it.
    TestDoc doc;
    doc.SetBitmap(std::make_shared<Bitmap>(20, 10, 24));
    EXPECT_EQ(doc.CreateImageBitmap()->width(), 20);
    EXPECT_EQ(0, std::memcmp(doc.GetBitmap()->row(9), tile.row(9), 3));
}

TEST(RootDoc, SnapshotBmpIsWholeOrAbsent)
{
    testing_support::TempDir dir;
    TestDoc doc;
    Bitmap b(3, 2, 24);
    b.row(0)[0] = 7;
    const std::string path = (dir / "shot.bmp").string();
    ASSERT_TRUE(doc.SaveBitmapAsBmp(path, b));
    const std::string bytes = testing_support::TempDir::read(path);
    ASSERT_EQ(bytes.size(), 54u + 12u * 2);
    EXPECT_EQ(bytes[0], 'B');
    // Rows bottom-up: the top row's first byte is the last row in the file.
    EXPECT_EQ(bytes[54 + 12], 7);
    // A folder that cannot exist (its parent is a file): nothing is written
    // and the frame window gets one error to show; the document itself never
    // asks the user (it may run on a worker).
    ui::MessageBoxAnswers boxes;
    auto frame = std::make_shared<ui::MessageQueue>();
    EXPECT_FALSE(doc.SaveBitmapAsBmp(path + "/x.bmp", b)); // no frame window: only the result
    doc.SetFrameTarget(frame);
    EXPECT_FALSE(doc.SaveBitmapAsBmp(path + "/x.bmp", b));
    EXPECT_TRUE(boxes.Asked().empty());
    const std::vector<ui::MessageQueue::Message> posted = frame->Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, kMsgDocError);
    EXPECT_EQ(posted[0].wParam, 232u);
}

// Every depth is written as an uncompressed 24-bit file: 8-bit pixels through
// their colour table, 32-bit ones without their fourth byte.
TEST(RootDoc, SnapshotBmpIsAlways24Bit)
{
    struct Case {
        const char* name;
        int32_t bitCount;
    };
    for (const Case c : {Case{"Indexed", 8}, Case{"Rgb", 24}, Case{"Rgbx", 32}}) {
        testing_support::TempDir dir;
        Bitmap b(2, 2, c.bitCount);
        if (c.bitCount == 8) {
            b.setPalette({0x000000, 0x112233, 0x445566});
            b.row(0)[0] = 1; // top left
            b.row(1)[1] = 2; // bottom right
        } else {
            const int bytes = c.bitCount / 8;
            for (int i = 0; i < bytes; ++i) {
                b.row(0)[i] = static_cast<uint8_t>(i < 3 ? 0x33 - 0x11 * i : 0xEE);
                b.row(1)[bytes + i] = static_cast<uint8_t>(i < 3 ? 0x66 - 0x11 * i : 0xEE);
            }
        }
        const std::string path = (dir / "shot.bmp").string();
        TestDoc doc;
        ASSERT_TRUE(doc.SaveBitmapAsBmp(path, b)) << c.name;
        const std::string bytes = testing_support::TempDir::read(path);
        ASSERT_EQ(bytes.size(), 54u + 8u * 2) << c.name;
        EXPECT_EQ(bytes[28], 24) << c.name; // bits per pixel
        EXPECT_EQ(bytes[10], 54) << c.name; // no colour table
        // Bottom row first: bottom right, then the top row's top left.
        EXPECT_EQ(bytes.substr(54 + 3, 3), "\x66\x55\x44") << c.name;
        EXPECT_EQ(bytes.substr(54 + 8, 3), "\x33\x22\x11") << c.name;
        // Nothing else is left in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << c.name;
    }
}

TEST(RootDoc, InfoTextComesFromTheStringTables)
{
    TestDoc doc;
    const win::WORD before = win::GetStringLanguage();
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    EXPECT_EQ(doc.GetInfoText(), "No Information");
    std::string japanese;
    ASSERT_TRUE(win::LoadStringText(win::LANG_JAPANESE, 74, japanese));
    EXPECT_NE(japanese, "No Information"); // its own text, not the fallback
    win::SetStringLanguage(win::LANG_JAPANESE);
    EXPECT_EQ(doc.GetInfoText(), japanese);
    win::SetStringLanguage(before);
}

TEST(RootDoc, LockIsReentrant)
{
    TestDoc doc;
    doc.Lock();
    doc.LockForFrame({0, 1}, 1.0);
    doc.Unlock({0, 1});
    doc.Unlock({0, 1});
    bool taken = false;
    std::thread other([&] {
        doc.Lock();
        taken = true;
        doc.Unlock({});
    });
    other.join();
    EXPECT_TRUE(taken);
}

TEST(RootDoc, ModeCodesAndTexts)
{
    EXPECT_EQ(EstModeCodeFromText("on"), 0xFFFE);
    EXPECT_EQ(EstModeCodeFromText("SYNC1K"), 4);
    EXPECT_EQ(TriggerModeFromText(""), -1);
    EXPECT_EQ(TriggerModeFromText("LINEAR"), 5);
    EXPECT_EQ(TriggerModeText(6), "");
    for (uint16_t code : {0, 4, 5, 0xFFFE})
        EXPECT_FALSE(IsEstSyncOn(code)) << code;
    for (uint16_t code : {1, 2, 3})
        EXPECT_TRUE(IsEstSyncOn(code)) << code;
    EXPECT_EQ(EstModeText(5), "OFF");
    EXPECT_EQ(EstModeText(9), "---");
}

TEST(RootDoc, FrameOffsetsInsertAddAndReplace)
{
    TestDoc doc;
    EXPECT_EQ(doc.SetBlockFrameOffset(1, 5, false), 5);
    EXPECT_EQ(doc.SetBlockFrameOffset(1, 3, false), 8);
    EXPECT_EQ(doc.SetBlockFrameOffset(1, -2, true), -2);
    EXPECT_EQ(doc.SetBlockFrameOffset(2, 7, true), 7);
}

TEST(RootDoc, T0AlignsTriggerFramesOfAllBlocks)
{
    FakeMainFrame frame;
    TestDoc doc;
    doc.SetMainFramePorts(frame.Ports());
    doc.Load(Gapped());
    doc.SetBlockTrigFrames({{0, 4}, {1, 25}, {2, 47}});
    EXPECT_EQ(doc.SetT0ToBlock(0, -4), -4);
    // Each block's trigger frame gets the same T=0 number as block 0's (0).
    EXPECT_EQ(doc.GetBlockFrameOffsets().at(1), -25);
    EXPECT_EQ(doc.GetBlockFrameOffsets().at(2), -47);

    doc.SetCurFrame({1, 25});
    doc.RefreshT0(false);
    const SBILIST* list = doc.GetBlockListPtr();
    EXPECT_EQ(list->GetBlock(1).first, -5);
    EXPECT_EQ(list->GetBlock(1).last, 4);
    // The current position still shows the same picture.
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(1, 0));
    EXPECT_EQ(doc.GetFirstFrame(), BlockFrame(0, -4));
    EXPECT_EQ(doc.GetLastFrame(), BlockFrame(2, 2));

    TestDoc all;
    all.Load(Gapped());
    all.SetBlockTrigFrames({{0, 4}, {2, 47}});
    all.SetAllT0AtTrigger();
    EXPECT_EQ(all.GetBlockFrameOffsets().at(0), -4);
    EXPECT_EQ(all.GetBlockFrameOffsets().count(1), 0u);
    EXPECT_EQ(all.GetBlockFrameOffsets().at(2), -47);
}

TEST(RootDoc, OffsetsNotAppliedToBurstLists)
{
    TestDoc doc;
    SBILIST burst(1, "2/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29", 1);
    EXPECT_EQ(doc.ApplyOffsetsToList(burst, {{1, 5}}), 0);
    EXPECT_EQ(burst.GetBlock(1).first, 20);
    SBILIST multi = Gapped();
    EXPECT_EQ(doc.ApplyOffsetsToList(multi, {{0, 2}, {1, -20}}), -20);
}

TEST(RootDoc, FrameMarkTexts)
{
    TestDoc doc;
    EXPECT_EQ(doc.BuildMarkText(), "0");
    EXPECT_FALSE(doc.LoadFrameMarkText("   "));
    ASSERT_TRUE(doc.LoadFrameMarkText("  30 -5 30 12 "));
    EXPECT_EQ(doc.GetFrameMarkText(), "-5 12 30 ");
    EXPECT_EQ(doc.BuildMarkText(), "-5 0 12 30");
    FrameMarkSet copy;
    doc.GetFrameMarkSet(copy);
    EXPECT_EQ(copy.Size(), 3u);
    doc.BuildImageMarks(); // no valid block list: marks unchanged
    EXPECT_TRUE(doc.GetImageMarkSet().IsEmpty());
    doc.Load(SBILIST(0, "1/0 200101120000 000 000 -10.99", 1));
    doc.BuildImageMarks();
    EXPECT_TRUE(doc.GetImageMarkSet().Contains({0, 0}));
    EXPECT_TRUE(doc.GetImageMarkSet().Contains({0, -5}));
}

// Every change of the marks is published whole for the player and for
// conversions: what they read is the set just made, never an older one.
TEST(RootDoc, EveryMarkChangeIsPublished)
{
    struct Case {
        const char* name;
        std::function<void(TestDoc&)> change;
        FrameMarkSet::Marks marks;
    };
    const Case cases[] = {
        {"marks loaded from a text", [](TestDoc& d) { d.LoadFrameMarkText("12 -5"); }, {{0, -5}, {0, 12}}},
        {"an empty text", [](TestDoc& d) { d.LoadFrameMarkText(" "); }, {}},
        {"a camera without a mark list", [](TestDoc& d) { d.LoadFrameMarkText("---"); }, {}},
        {"saved marks moved", [](TestDoc& d) {
             d.LoadFrameMarkText("12 -5");
             d.ApplyMarkOffset(SBILIST(1, "1/0 200101120000 000 000 -10.99", 1), 5);
         },
         {{0, 17}}},
        {"multi-trigger blocks marked", [](TestDoc& d) {
             d.SetBlockTrigFrames({{0, 0}, {1, 0}});
             d.BuildBlockMarks(Gapped());
         },
         {{0, 0}, {1, 0}, {1, 20}, {2, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDoc doc;
        doc.LoadFrameMarkText("99");
        const std::shared_ptr<const FrameMarkSet> before = doc.FrameMarkSnapshot();
        c.change(doc);
        FrameMarkSet working;
        doc.GetFrameMarkSet(working);
        EXPECT_EQ(working.GetMarks(), c.marks);
        EXPECT_EQ(doc.FrameMarkSnapshot()->GetMarks(), c.marks);
        EXPECT_EQ(before->GetMarks(), (FrameMarkSet::Marks{{0, 99}})) << "a reader's snapshot stays as it was";
    }
}

TEST(RootDoc, BlockMarksOfMultiTriggerLists)
{
    TestDoc doc;
    SBILIST list = Gapped();
    list.GetBlock(1).refFrame = 3;
    doc.SetBlockTrigFrames({{0, 0}, {1, 0}, {2, 6}});
    ASSERT_EQ(doc.BuildBlockMarks(list), 1);
    FrameMarkSet marks;
    doc.GetFrameMarkSet(marks);
    const std::vector<BlockFrame> expected = {{0, 0}, {1, 0}, {1, 3}, {1, 20}, {2, 0}, {2, 6}, {2, 40}};
    EXPECT_EQ(std::vector<BlockFrame>(marks.begin(), marks.end()), expected);
    EXPECT_EQ(doc.BuildBlockMarks(SBILIST(1, "1/0 200101120000 000 000 0.9", 1)), 0);

    doc.Load(list);
    EXPECT_EQ(doc.GetTrigMarksText(), "1:3 2:6");
    EXPECT_EQ(doc.GetBlockBoundaryText(), "20 40");
    EXPECT_TRUE(doc.IsInBlockRange({1, 25}));
    EXPECT_FALSE(doc.IsInBlockRange({1, 35}));
    EXPECT_FALSE(doc.IsInBlockRange({5, 0}));
}

TEST(RootDoc, BoundaryOfBlocksWithoutRange)
{
    SBILIST list(0, "3/0 200101120000 000 000 0.9/1 200101120001 000 000 0.-1/2 200101120002 000 000 30.39", 1);
    EXPECT_EQ(BlockBoundaryFramesText(list), "10 30");
    EXPECT_EQ(BlockBoundaryFramesText(SBILIST()), "");
}

TEST(RootDoc, TriggerTimeTextFallsBackToTheBlock)
{
    TestDoc doc;
    doc.Load(Gapped());
    EXPECT_EQ(doc.GetBlockDateTimeText(1), "20/01/01 12:00:01.000000");
    EXPECT_EQ(doc.GetBlockDateTimeText(7), "");
    doc.SetCurFrame({2, 41});
    EXPECT_EQ(doc.GetTimeText(), "20/01/01 12:00:02.000000");
}

TEST(RootDoc, TimeOffsetInFrame)
{
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        const char* shutter;
        const char* rate;
        double expected;
    };
    const Case cases[] = {
        {"open shutter", "20/01/01 12:00:00.000200", "20/01/01 12:00:00.000000", "OPEN", "1000", 0.0007},
        {"across midnight", "20/01/02 00:00:00.000200", "20/01/01 23:59:59.999900", "100us", "1000", 0.00035},
        {"k shutter of zero", "20/01/01 12:00:00.000000", "20/01/01 12:00:00.000000", "0k", "1000", -14.0},
        {"rate zero", "20/01/01 12:00:00.000000", "20/01/01 12:00:00.000000", "OPEN", "0fps", -14.0},
        {"dashes", "--/--/-- --:--:--.------", "20/01/01 12:00:00.000000", "OPEN", "1000", -13.0},
        {"unknown shutter", "20/01/01 12:00:00.000000", "20/01/01 12:00:00.000000", "1/2", "1000", -11.0},
        {"too far", "20/01/01 12:00:01.000000", "20/01/01 12:00:00.000000", "OPEN", "1000", -12.0},
        {"negative", "20/01/01 11:59:59.000000", "20/01/01 12:00:00.000000", "OPEN", "1000", -12.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TimeOffsetInFrame(c.first, c.second, c.shutter, c.rate), c.expected, 1e-9) << c.name;
    // Any text that is no time stamp gives a failure value, never an offset.
    EXPECT_LE(TimeOffsetInFrame("not a time", "20/01/01 12:00:00.000000", "OPEN", "1000"), -11.0);
}

TEST(RootDoc, PathParts)
{
    TestDoc doc;
    EXPECT_TRUE(doc.SetPathParts("/data/scene+0012.avi", true));
    EXPECT_EQ(doc.GetDisplayName(), "scene");
    EXPECT_EQ(doc.GetExtension(), "avi");
    EXPECT_EQ(doc.GetFileTitle(), "scene+0012");
    EXPECT_TRUE(doc.SetPathParts("/data/scene+0012.avi", false));
    EXPECT_EQ(doc.GetDisplayName(), "scene+0012");
    EXPECT_FALSE(doc.SetPathParts("/data/run/", false));
    EXPECT_EQ(doc.GetFilePath(), "/data/run/");
    std::vector<std::string> names;
    ASSERT_TRUE(doc.SetPathParts("/data/run_01.avi", false));
    doc.GetRelatedFileNames("zwf", names);
    EXPECT_EQ(names, (std::vector<std::string>{"/data/run_01.zwf", "/data/run_01_all.zwf", "/data/run.zwf",
                                               "/data/run_all.zwf"}));
}

TEST(RootDoc, PlayRatesAndStepAdjustment)
{
    TestDoc doc;
    std::vector<std::string> labels;
    EXPECT_EQ(doc.GetPlayRates(labels), 26);
    doc.SetPlayRateText("0.5"); // whole part 0: taken as a label, none matches
    doc.SetPlayRateText("-2");
    EXPECT_EQ(doc.GetPlayRateLabel(), "-1.8");
    EXPECT_TRUE(doc.SetPlayRateLabel("-30"));
    EXPECT_EQ(doc.GetPlayStep(), -1);
    doc.SetPlayRate(100);
    EXPECT_EQ(doc.GetPlayRateLabel(), "120");

    EXPECT_TRUE(doc.SetPlayRateLabel("120"));
    doc.SetPlayRateText("100");
    doc.SetPlayRateLabel("120");
    // 120 fps: 8.333 ms per frame; a 25 ms load needs 4 frames per step.
    EXPECT_EQ(doc.AdjustStepToRate(25), 8);
    EXPECT_EQ(doc.GetPlayStep(), 4);
    doc.SetPlayStep(-1);
    doc.SetPlayRateLabel("->->->");
    doc.SetPlayStep(-3);
    EXPECT_EQ(doc.AdjustStepToRate(50), 0);
    EXPECT_EQ(doc.GetPlayStep(), -1);
    doc.FasterRate();
    EXPECT_EQ(doc.GetPlayRateLabel(), "->->->");
}

} // namespace

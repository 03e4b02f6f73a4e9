// The PZ camera document over a simulated camera: the segment status bytes
// of 1138 with their locks and reservations, the full-resolution switch and
// the live ratio check, the live image size, frame-size units, dual
// recording and the option lists of the PZ cameras.

#include "SimulatedPzCamera.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraSavePorts.h"
#include "camera/docs/Pz1SegmentStatus.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The document with the live bitmap's size settable, as a live image sets it;
// it keeps the segments each status refresh was told had changed.
struct TestPz : CPZ1Doc {
    using CPZ1Doc::FamilySetLiveBitmapSize;
    std::vector<std::map<int32_t, int32_t>> changedSegments;
    int RefreshSegmentStatus(const std::map<int32_t, int32_t>& changed) override
    {
        changedSegments.push_back(changed);
        return CPZ1Doc::RefreshSegmentStatus(changed);
    }
};

template <class Doc = TestPz>
using SimulatedPzOf = camdoctest::SimulatedPzOf<Doc>;
using SimulatedPz = SimulatedPzOf<>;

using Arrange = std::function<void(SimulatedPz&)>;
void Offline(SimulatedPz& sim) { sim.camera->SetConnected(false); }
Arrange Holds(int16_t id, std::string text)
{
    return [id, text](SimulatedPz& sim) { sim.camera->SetText(id, text); };
}

// A camera whose status list has been read at connection.
struct SegmentCamera : SimulatedPz {
    explicit SegmentCamera(const std::string& list)
    {
        camera->SetText(1138, list);
        doc.ReadCapabilityFlag();
        doc.RefreshSegmentStatus({});
        camera->ClearLog();
    }
    std::vector<int> Records(int count)
    {
        std::vector<int> records;
        for (int segment = 1; segment <= count; ++segment)
            records.push_back(doc.GetSegStatus(segment));
        return records;
    }
};

std::string RepeatedWords(const char* word, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(i ? " " : "") + word;
    return text;
}

// ---- segment status ----

TEST(PzSegmentStatus, ListFillsTheRecordsOnlyWhenItHoldsItsCount)
{
    const struct {
        const char* list;
        std::vector<int> records; // segments 1 to 3 afterwards; they start at 0x32, locked
        bool locked;
    } cases[] = {
        {"3,1 11 0", {0x01, 0x11, 0x00}, true},
        {"3,1   a1  ff", {0x01, 0xA1, 0xFF}, true}, // runs of blanks separate once
        {"3,1 1 0", {0x01, 0x01, 0x00}, false},
        {"2,1 1", {0x01, 0x01, 0x32}, true}, // segment 3 keeps its record
        {"3,1 1", {0x32, 0x32, 0x32}, true},        // fewer words than the count
        {"3,1 1 1 1", {0x32, 0x32, 0x32}, true},    // more
        {"0,", {0x32, 0x32, 0x32}, true},
        {"3 1 11 0", {0x32, 0x32, 0x32}, true},     // not two parts
        {"3,1,11,0", {0x32, 0x32, 0x32}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        SimulatedPz sim;
        sim.camera->SetText(1138, c.list);
        sim.camera->SetText(1069, "3");
        sim.doc.ReadCapabilityFlag();
        for (int segment = 1; segment <= 3; ++segment)
            sim.doc.GetSegStatus(segment) = 0x32;
        sim.doc.OnParam1138Change();
        for (int segment = 1; segment <= 3; ++segment)
            EXPECT_EQ(sim.doc.GetSegStatus(segment), c.records[segment - 1]) << "segment " << segment;
        EXPECT_EQ(sim.doc.HasLockedSegment(), c.locked);
    }
}

// The range step of a save goes to the busy dialog's PZ mode only on a
// camera above model level 7 that is not READY; the answer is true for 1.
TEST(PzSegmentStatus, SaveRangeStepOfTheNewerCamerasOutsideReady)
{
    struct Dialog : BusyDialogPort {
        int RunSaveRange(CDevCtlDoc&, const std::string& text, const BlockFrame&, const BlockFrame&) override
        {
            log.push_back("range " + text);
            return code;
        }
        int RunSavePZ(CDevCtlDoc&, const std::string& text, const BlockFrame& start, const BlockFrame& end) override
        {
            log.push_back("pz " + text + " " + std::to_string(start.frame) + "-" + std::to_string(end.frame));
            return code;
        }
        int code = 1;
        std::vector<std::string> log;
    };
    const struct {
        const char* name;
        const char* list1138; // a list the camera answers: the capability flag
        const char* models;   // 1092: key 0 is the model level
        const char* status;
        int code;
        const char* ran;
        bool answer;
    } cases[] = {
        {"AboveLevel7InView", "1,1", "0:9", "VIEW", 1, "pz busy 3-8", true},
        {"AboveLevel7InViewFailed", "1,1", "0:9", "VIEW", 0, "pz busy 3-8", false},
        {"AboveLevel7DialogEndsOtherwise", "1,1", "0:9", "VIEW", 2, "pz busy 3-8", false},
        {"AboveLevel7InReady", "1,1", "0:9", "READY", 1, "range busy", true},
        {"Level7", "1,1", "0:7", "VIEW", 1, "range busy", true},
        {"WithoutTheCapability", "", "0:9", "VIEW", 1, "range busy", true},
    };
    for (const auto& c : cases) {
        SimulatedPz sim;
        sim.camera->SetText(1138, c.list1138);
        sim.camera->SetText(1092, c.models);
        sim.doc.ReadCapabilityFlag();
        sim.doc.RefreshModelTable();
        sim.doc.SetStatusText(c.status);
        auto dialog = std::make_shared<Dialog>();
        dialog->code = c.code;
        sim.doc.SetBusyDialog(dialog);
        CSarnV5Doc& v5 = sim.doc;
        EXPECT_EQ(v5.RunSaveRangeBusy("busy", BlockFrame(0, 3), BlockFrame(0, 8)), c.answer) << c.name;
        EXPECT_EQ(dialog->log, std::vector<std::string>{c.ran}) << c.name;
    }
}

TEST(PzSegmentStatus, CountAboveTheRecordsStopsAtSegment64)
{
    SegmentCamera sim("65," + RepeatedWords("1", 64) + " 11");
    EXPECT_EQ(sim.doc.GetSegStatus(64), 0x01);
    EXPECT_EQ(sim.doc.GetSegmentCount(), 4) << "the partition's count, not the list's";
}

TEST(PzSegmentStatus, WithoutTheCapabilityNothingIsRead)
{
    SimulatedPz sim;
    sim.camera->SetText(1138, "");
    sim.doc.ReadCapabilityFlag();
    ASSERT_EQ(sim.doc.GetCapabilityFlag(), 0);
    sim.camera->SetText(1138, "1,11");
    sim.doc.OnParam1138Change();
    EXPECT_EQ(sim.doc.GetSegStatus(1), 0);
    EXPECT_EQ(sim.doc.LockAllSegments(), 0) << "the list is read again, and is there";
}

TEST(PzSegmentStatus, AllLockAndUnlockRewriteEveryWord)
{
    SegmentCamera sim("3,1 11 0");
    EXPECT_EQ(sim.doc.LockAllSegments(), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"1138=3,11 11 10"}));
    EXPECT_EQ(sim.Records(3), std::vector<int>({0x11, 0x11, 0x10})) << "read back after the write";
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.UnlockAllSegments(), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"1138=3,1 1 0"}));
    EXPECT_FALSE(sim.doc.HasLockedSegment());
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.UnlockAllSegments(), 0) << "an unchanged list is not written";
    EXPECT_TRUE(sim.camera->Writes().empty());
}

TEST(PzSegmentStatus, ChosenSegmentsChangeOnlyTheirBits)
{
    const struct {
        const char* name;
        const char* list;
        std::map<int32_t, bool> segments;
        std::vector<std::string> written;
        int answer;
    } cases[] = {
        {"ReserveDownload", "3,1 11 0", {{2, true}}, {"1138=3,1 31 0"}, 1},
        {"SetAndClear", "3,21 11 0", {{1, false}, {3, true}}, {"1138=3,1 11 20"}, 1},
        {"ListShorterThanTheMap", "3,1", {{1, true}, {2, true}}, {}, 0},
        {"SegmentPastTheList", "2,1 1", {{3, true}}, {}, 0},
        {"SegmentZero", "2,1 1", {{0, true}}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SegmentCamera sim(c.list);
        EXPECT_EQ(sim.doc.SetSegmentStatusBits(CPZ1Doc::kDownloadReservedBit, c.segments), c.answer);
        EXPECT_EQ(sim.camera->Writes(), c.written);
    }
}

TEST(PzSegmentStatus, OfflineNothingIsWritten)
{
    SegmentCamera sim("3,1 11 0");
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.LockAllSegments(), 0);
    EXPECT_EQ(sim.doc.SetSegmentStatusBits(0x10, {{1, true}}), 0);
    int32_t count = -1;
    std::string list = "x";
    EXPECT_FALSE(sim.doc.GetSegmentStatusList(count, list));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(list, "");
}

TEST(PzSegmentStatus, StatusKeyOfStateLockCurrentAndReservation)
{
    const struct {
        int status;
        int32_t segment; // the camera records into segment 1 (2500)
        int32_t key;
    } cases[] = {
        {0xA1, 2, 1004}, // save and recording reserved
        {0x81, 2, 1001}, {0x80, 2, 1}, {0x82, 2, 2004}, // recording reserved: only empty or valid
        {0x21, 2, 1003}, {0x41, 2, 1002}, {0x43, 2, 3004},
        {0x27, 2, 6003}, // states above 6 count as 6
        {0x11, 1, 1110}, {0x05, 1, 5010}, {0x00, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        SegmentCamera sim("2,0 0");
        sim.doc.GetSegStatus(c.segment) = static_cast<uint8_t>(c.status);
        EXPECT_EQ(Pz1SegmentStatusKey(sim.doc.GetSegStatus(c.segment), c.segment == sim.doc.GetLiveSegment()), c.key);
        EXPECT_EQ(sim.doc.GetSegmentStatusCode(c.segment), 71) << "the bar's code for a key it does not know";
    }
}

TEST(PzSegmentStatus, DownloadingSegmentIsTheCurrentOne)
{
    SegmentCamera sim("4,1 1 5 1");
    EXPECT_EQ(sim.doc.FindFirstSegmentWithStatus5(), 3);
    EXPECT_EQ(sim.doc.GetCurrentSegment(), 3);
    // Without a downloading segment the camera's own current one.
    SegmentCamera none("4,1 1 1 1");
    EXPECT_EQ(none.doc.GetCurrentSegment(), none.doc.CBZ8Doc::GetCurrentSegment());
}

// ---- live resolution and ratio ----

// The block flags come from the interval check of the current segment's
// list: a block flagged 1 is unflagged, 0 and 2 (not determined) flagged.
// A segment switch and the bar's refresh both read them again.
TEST(PzSegmentSwitch, BlockFlagsFollowTheIntervalCheck)
{
    struct IntervalPz : TestPz {
        int CheckBlockFrameIntervals(int32_t segment, SBILIST& list) override
        {
            checked.push_back(segment);
            for (size_t i = 0; i < list.blocks.size(); ++i)
                list.blocks[i].reserved = flags[i % flags.size()];
            return list.blocks.empty() ? 2 : list.blocks.front().reserved;
        }
        std::vector<int32_t> flags{1, 0, 2};
        std::vector<int32_t> checked;
    };
    SimulatedPzOf<IntervalPz> sim;
    sim.camera->SetText(1069, "4");
    sim.camera->SetText(2500, "1");
    SBILIST& list = *sim.doc.GetBlockListPtr();
    list.blocks.resize(3);
    list.count = 3;
    sim.doc.UpdateBlockFlags();
    EXPECT_EQ(sim.doc.BlockFlags(), std::vector<bool>({false, true, true}));
    EXPECT_EQ(sim.doc.checked, std::vector<int32_t>({sim.doc.GetCurrentSegment()}));
    EXPECT_EQ(list.blocks[0].reserved, 2) << "the document's own list is not marked";
    sim.doc.flags = {0};
    sim.doc.RefreshBlockFlags();
    EXPECT_EQ(sim.doc.BlockFlags(), std::vector<bool>({true, true, true}));
    sim.doc.flags = {1};
    ASSERT_TRUE(sim.doc.SelectSegment(2));
    ASSERT_EQ(sim.doc.checked.size(), 3u) << "the switch checked the segment's list";
    for (bool flagged : sim.doc.BlockFlags())
        EXPECT_FALSE(flagged);
}

// Switching the memory segment writes recording, then play; the status of
// both segments is read again once the camera took the switch.
TEST(PzSegmentSwitch, RecordingAndPlayGoToTheSegment)
{
    const struct {
        const char* name;
        int32_t segment;
        int16_t refused; // a write the camera refuses (0: none)
        bool answer;
        std::vector<std::string> written;
        bool statusRead;
        std::vector<std::map<int32_t, int32_t>> changed; // told to the status refresh
    } cases[] = {
        {"taken", 3, 0, true, {"2500=3", "3500=3"}, true, {{{1, 1}, {3, 1}}}},
        {"past the count", 5, 0, false, {}, false, {}},
        {"play refused", 3, 3500, false, {"2500=3", "3500=3"}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SegmentCamera sim("4,1 1 1 1");
        sim.camera->SetText(1069, "4");
        sim.camera->SetText(2500, "1");
        ASSERT_EQ(sim.doc.GetSegmentCount(), 4);
        if (c.refused != 0)
            sim.camera->Refuse(c.refused, 1);
        // What the camera reports after the switch.
        sim.camera->SetText(1138, "4,1 1 11 1");
        sim.camera->ClearLog();
        sim.doc.changedSegments.clear();
        EXPECT_EQ(sim.doc.SelectSegment(c.segment), c.answer);
        EXPECT_EQ(sim.camera->Writes(), c.written);
        EXPECT_EQ(sim.doc.changedSegments, c.changed) << "the segment left and the segment switched to";
        EXPECT_EQ(sim.doc.GetSegStatus(3), c.statusRead ? 0x11 : 0x01);
        EXPECT_FALSE(sim.doc.IsSegmentChanging());
        if (c.answer) {
            EXPECT_EQ(sim.doc.SegInfoCache().count(1), 1u) << "the segment left stays in the cache";
        }
    }
}

TEST(PzLiveResolution, FullResolutionOnAndOffRestoresTheWords)
{
    SimulatedPz sim;
    sim.camera->SetText(1121, "VALUE 640 480");
    sim.camera->SetText(1131, "1/4");
    sim.doc.SwitchFullResolution(true);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"1121=FULL 640 480", "1131=x1"}));
    EXPECT_TRUE(sim.doc.IsFullResolutionOn());
    EXPECT_EQ(sim.doc.GetKeptLiveRatio(), "1/1") << "x1 is kept as 1/1";
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SwitchFullResolution(false), 1);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"1121=VALUE 2560 1920", "1131=1/4"}));
    EXPECT_FALSE(sim.doc.IsFullResolutionOn());
    EXPECT_EQ(sim.doc.GetKeptLiveRatio(), "1/4");
    // The kept words stay: the camera changed meanwhile gets them again.
    sim.camera->SetText(1121, "FULL 1 1");
    sim.camera->ClearLog();
    sim.doc.SwitchFullResolution(false);
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>({"1121=VALUE 2560 1920"}));
}

TEST(PzLiveResolution, SwitchingOffWithNothingKeptWritesNothing)
{
    SimulatedPz sim;
    EXPECT_EQ(sim.doc.SwitchFullResolution(false), 0);
    EXPECT_TRUE(sim.camera->Writes().empty());
}

// [SARN] FULL_LIVE_TYPE 0 forces full resolution with the PZ switch of the
// live resolution and ratio; any other type leaves both to the SDK-v5
// family's full-resolution live (this camera offers none).
TEST(PzLiveResolution, ForcingFullResolutionTakesTheSwitchOfTheLiveType)
{
    struct LiveType : CameraDocHost {
        bool FullResolutionLiveOnConnect() const override { return type != 0; }
        int type = 0;
    };
    const struct {
        const char* name;
        int type;
        bool on;
        std::vector<std::string> written;
    } cases[] = {
        {"Type0On", 0, true, {"1121=FULL 640 480", "1131=x1"}},
        {"Type0OffAfterOn", 0, false, {"1121=VALUE 2560 1920", "1131=1/4"}},
        {"Type1On", 1, true, {}},
        {"Type1Off", 1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPz sim;
        auto host = std::make_shared<LiveType>();
        host->type = c.type;
        sim.doc.SetHost(host);
        sim.camera->SetText(1121, "VALUE 640 480");
        sim.camera->SetText(1131, "1/4");
        if (!c.on)
            sim.doc.ForceFullResolution(true);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.ForceFullResolution(c.on), 1);
        std::vector<std::string> written = sim.camera->Writes();
        std::erase_if(written,
                      [](const std::string& w) { return w.rfind("1121=", 0) != 0 && w.rfind("1131=", 0) != 0; });
        EXPECT_EQ(written, c.written);
    }
}

TEST(PzLiveResolution, RatioWordsAreKeptForTheTitle)
{
    for (const auto& [word, kept] : {std::pair{"x1", "1/1"}, {"1/2", "1/2"}, {"1/4", "1/4"}}) {
        SimulatedPz sim;
        sim.camera->SetText(1131, word);
        EXPECT_EQ(sim.doc.UpdateLiveRatioText(), kept);
        EXPECT_EQ(sim.doc.GetKeptLiveRatio(), kept);
    }
}

struct HalfWindowPz : TestPz {
    int32_t GetRecWindowMode() override { return 1; }
};

TEST(PzLiveResolution, RatioCheckScalesTheBitmapBackToTheSensor)
{
    const struct {
        const char* type;
        const char* rateTable;
        int32_t width, height;
        const char* record; // fields 8 and 9 are the factors
        bool passes;
    } cases[] = {
        {"pz4 ", nullptr, 640, 480, "0,1,2,0,2560,1920,0,0,16384,16384", true},
        {"pz4 ", nullptr, 640, 480, "0,1,2,0,2560,1920,0,0,32768,32768", false},
        {"pz4 ", nullptr, 640, 480, "0,1,2,0,2560,1920,0,0,16385,16385", true}, // rounds to the nearest
        {"pz4 ", nullptr, 644, 480, "0,1,2,0,2560,1920,0,0,16384,16384", false},
        {"pz4 ", "2,0,1 210000 1280x960", 1280, 960, "0,1,2,0,1280,960,0,0,65536,65536", true}, // model 11
        {"pz4 ", nullptr, 640, 480, "0,1,2,0,2560,1920,0,0,16384", false},    // no vertical factor
        {"pz4 ", nullptr, 640, 480, "0,1,2,0,2560,1920,0,0,0,16384", false},  // a zero factor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        SimulatedPz sim;
        sim.camera->SetText(1017, c.type);
        if (c.rateTable) {
            sim.camera->SetText(4003, c.rateTable);
            sim.doc.RefreshMaxFrameRate();
        }
        sim.doc.FamilySetLiveBitmapSize(c.width, c.height);
        sim.doc.LiveInfo().SetInfoText(c.record);
        EXPECT_EQ(sim.doc.CheckLiveRatio(), c.passes);
    }
    SimulatedPzOf<HalfWindowPz> half;
    half.doc.FamilySetLiveBitmapSize(320, 240);
    half.doc.LiveInfo().SetInfoText("0,1,2,0,1280,960,0,0,16384,16384");
    EXPECT_TRUE(half.doc.CheckLiveRatio()) << "a half-resolution window's sensor is 1280 x 960";
}

TEST(PzLiveResolution, LiveImageSizeByModeWordAndRatio)
{
    const struct {
        const char* resolution;
        const char* ratio;
        bool halfWindow;
        int32_t width, height;
    } cases[] = {
        {"FULL 0 0", "1/4", false, 640, 480},
        {"FULL 0 0", "1/4", true, 320, 240},
        {"FULL 0 0", "1/2", false, 1280, 960},
        {"FULL 0 0", "x1", false, 2560, 1920},
        {"FULL 0 0", "1/8", false, 2560, 1920}, // another word leaves the size
        {"VALUE 800 600", "1/4", false, 800, 600},
        {"VIDEO 1 1", "1/4", false, 720, 486}, // 1617
        {"BOGUS 800 600", "1/4", false, 0, 0},
        {"", "1/4", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resolution) + " " + c.ratio + (c.halfWindow ? " half" : ""));
        int32_t width = -1;
        int32_t height = -1;
        const auto arrange = [&](auto& sim) {
            sim.camera->SetText(1121, c.resolution);
            sim.camera->SetText(1131, c.ratio);
            sim.camera->SetText(1617, "720 486 0 0");
            sim.doc.GetLiveImageSize(width, height);
        };
        if (c.halfWindow) {
            SimulatedPzOf<HalfWindowPz> sim;
            arrange(sim);
        } else {
            SimulatedPz sim;
            arrange(sim);
        }
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// ---- frame-size units and dual recording ----

TEST(PzUnits, HeightUnitByModelAndBitDepthUnitsInTheExtendedMode)
{
    const struct {
        const char* type;
        const char* rateTable;
        const char* trigReset; // 2076
        const char* wide;      // 1653
        const char* depth;     // 2055
        bool binned;
        int32_t width, height;
    } cases[] = {
        {"pz7s", "2,0,1 210000 1280x960", "OFF", "ON", "10", false, 64, 32},
        {"pz7s", "2,0,1 210000 1280x960", "ON", "ON", "10", false, 128, 128},
        {"pz7s", "2,0,1 210000 1280x960", "ON", "OFF", "10", false, 64, 32},
        {"pz7s", "2,0,1 210000 1280x960", "ON", "ON", "8", false, 64, 64},
        {"pz7s", "2,0,1 210000 1280x960", "ON", "ON", "12", true, 128, 64},
        {"pz1 ", "2,0,1 640000 1280x960", "OFF", "OFF", "10", false, 64, 24}, // model 7
        {"pz1 ", "2,0,1 640000 1280x960", "OFF", "OFF", "10", true, 128, 32},
        {"pz4 ", "2,0,1 210000 1280x960", "OFF", "OFF", "10", false, 64, 80}, // model 11
        {"pz4 ", "2,0,1 100000 1280x960", "OFF", "OFF", "10", true, 128, 16}, // model 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " reset " + c.trigReset + " 1653 " + c.wide + " " + c.depth +
                     (c.binned ? " binned" : ""));
        SimulatedPz sim;
        sim.camera->SetText(1017, c.type);
        if (c.rateTable) {
            sim.camera->SetText(4003, c.rateTable);
            sim.doc.RefreshMaxFrameRate();
        }
        sim.camera->SetText(2076, c.trigReset);
        sim.camera->SetText(1653, c.wide);
        sim.camera->SetText(2055, c.depth);
        int32_t width = 0;
        int32_t height = 0;
        sim.doc.GetFrameSizeUnits(width, height, c.binned);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST(PzUnits, FrameAreaUnitByBitDepth)
{
    SimulatedPz sim;
    const std::vector<int> depths = {8, 10, 12, 16};
    std::vector<int32_t> narrow;
    std::vector<int32_t> wide;
    sim.camera->SetText(1653, "OFF");
    for (int depth : depths)
        narrow.push_back(sim.doc.FrameAreaUnitOf(depth));
    sim.camera->SetText(1653, "ON");
    for (int depth : depths)
        wide.push_back(sim.doc.FrameAreaUnitOf(depth));
    EXPECT_EQ(narrow, std::vector<int32_t>({512, 1024, 512, 0}));
    EXPECT_EQ(wide, std::vector<int32_t>({4096, 16384, 8192, 0}));
}

TEST(PzDual, PlayRateIsHalvedAndTheFullFormIsNot)
{
    SimulatedPz sim;
    sim.camera->SetText(3501, "0");
    sim.camera->SetText(3502, "2000");
    sim.camera->SetText(3038, "DUAL");
    EXPECT_EQ(sim.doc.GetPlayFrameRateStr(), "1000");
    EXPECT_EQ(sim.doc.GetDualPlayFrameRateText(), "2000");
    sim.camera->SetText(3038, "NORMAL");
    EXPECT_EQ(sim.doc.GetPlayFrameRateStr(), "2000");
    sim.camera->SetText(2038, "DUAL");
    EXPECT_EQ(sim.doc.HalveRate(2001), 1000);
    EXPECT_EQ(sim.doc.DoubleRate(1000), 2000);
    EXPECT_EQ(sim.doc.HalveRateText("2000*"), "1000*");
    // The family interface converts both ways only in the DUAL method.
    CDevCtlDoc& base = sim.doc;
    EXPECT_EQ(base.ToDualFrameRate(2001), 1000);
    EXPECT_EQ(base.FromDualFrameRate(1000), 2000);
    sim.camera->SetText(2038, "NORMAL");
    EXPECT_EQ(base.ToDualFrameRate(2001), 2001);
    EXPECT_EQ(base.FromDualFrameRate(1000), 1000);
}

TEST(PzDual, SaveRangeFollowsTheLiveSegmentsPair)
{
    const struct {
        const char* method;
        const char* segments; // 1069
        const char* live;     // 2500
        std::vector<std::string> written;
    } cases[] = {
        {"DUAL", "8", "4", {"2118=3,4,1,1,START,START,0,0,1,1"}},
        {"DUAL", "8", "5", {"2118=5,6,1,1,START,START,0,0,1,1"}},
        {"DUAL", "8", "1", {}}, // already the range's first segment
        {"DUAL", "1", "4", {}},
        {"NORMAL", "8", "4", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.segments + " " + c.live);
        SimulatedPz sim;
        sim.camera->SetText(2038, c.method);
        sim.camera->SetText(1069, c.segments);
        sim.camera->SetText(2500, c.live);
        sim.camera->SetText(2118, "1,2,1,1,START,START,0,0,1,1");
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SyncDualSegments(), 1);
        EXPECT_EQ(sim.camera->Writes(), c.written);
    }
}

// The main window is held around the write of the pair, and let go again
// when the camera refuses it; without a write it is never held.
TEST(PzDual, MainWindowIsHeldAroundTheSaveRangeWrite)
{
    // Notes each lock and unlock with the camera's calls made before it.
    struct LockLog : CameraDocHost {
        explicit LockLog(camsim::SimCameraNode& camera) : camera(camera) {}
        void LockMainWindow(bool lock) override
        {
            log.push_back(std::string(lock ? "lock" : "unlock") + " after " +
                          std::to_string(camera.Writes().size()) + " writes");
        }
        camsim::SimCameraNode& camera;
        std::vector<std::string> log;
    };
    const struct {
        const char* name;
        const char* live; // 2500
        bool refused;
        std::vector<std::string> locks;
        const char* range; // 2118 afterwards
    } cases[] = {
        {"taken", "4", false, {"lock after 0 writes", "unlock after 1 writes"}, "3,4,1,1,START,START,0,0,1,1"},
        {"refused", "4", true, {"lock after 0 writes", "unlock after 1 writes"}, "1,2,1,1,START,START,0,0,1,1"},
        {"no change", "1", false, {}, "1,2,1,1,START,START,0,0,1,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPz sim;
        auto host = std::make_shared<LockLog>(*sim.camera);
        sim.doc.SetHost(host);
        sim.camera->SetText(2038, "DUAL");
        sim.camera->SetText(1069, "8");
        sim.camera->SetText(2500, c.live);
        sim.camera->SetText(2118, "1,2,1,1,START,START,0,0,1,1");
        if (c.refused)
            sim.camera->Refuse(2118, -1);
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.SyncDualSegments(), 1);
        EXPECT_EQ(host->log, c.locks);
        EXPECT_EQ(sim.camera->Text(2118), c.range);
    }
}

// ---- option lists ----

TEST(PzOptionLists, RecordingMethodsAddTheDualAndMultiModes)
{
    SimulatedPz sim;
    std::vector<std::string> list;
    ASSERT_EQ(sim.doc.GetRecMethodChoices(list), 1);
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list[12], "MULTIS(L)");
    EXPECT_EQ(std::vector<std::string>(list.begin() + 13, list.end()),
              std::vector<std::string>(
                  {"DUAL", "MULTI1(A)", "MULTI1(C)", "MULTI2(A)", "MULTI2(C)", "MULTI3(A)", "MULTI3(C)", "LINEAR"}));
    sim.camera->SetConnected(false);
    list.clear();
    EXPECT_EQ(sim.doc.GetRecMethodChoices(list), 0);
    EXPECT_TRUE(list.empty());
}

TEST(PzOptionLists, ListsByConnectionAndCameraTexts)
{
    using Lists = std::vector<std::string>;
    const std::string reset = win::LoadStringText(camparam::IDS_TIME_TRIGGER_RESET);
    const std::string high = win::LoadStringText(camera::IDS_SB_KOR_HIGH);
    const struct {
        const char* name;
        int (CPZ1Doc::*list)(std::vector<std::string>&);
        Arrange arrange;
        Lists expected;
        int answer;
    } cases[] = {
        {"TimeSourceOffline", &CPZ1Doc::GetTimeSourceChoices, Offline, {reset}, 0},
        {"Gain2053Offline", &CPZ1Doc::GetParam2053Choices, Offline, {"CUSTOM"}, 1},
        {"Gain2053", &CPZ1Doc::GetParam2053Choices, Holds(2053, "LOW"), {"OFF", "LOW", "MID", "HIGH", "CUSTOM"}, 1},
        {"DeviceWithoutHighSpeed", &CPZ1Doc::GetRecDeviceChoices, Holds(1679, ""), {"RAM", "SB-Kor"}, 1},
        {"DeviceOffline", &CPZ1Doc::GetRecDeviceChoices, Offline, {"RAM", "SB-Kor", high}, 1},
        {"Switch2116OldFirmware", &CPZ1Doc::GetCamParam2116Choices, Holds(1032, "1.08 0001"), {}, 0},
        {"Switch2116", &CPZ1Doc::GetCamParam2116Choices, Holds(1032, "1.09 0001"), {"ON", "OFF"}, 1},
        {"Priority2403", &CPZ1Doc::GetParam2403Choices, Holds(2403, "PASS1"),
         {win::LoadStringText(camparam::IDS_PRIORITY_SENSITIVE), win::LoadStringText(camparam::IDS_PRIORITY_QUALITY)},
         1},
        {"Priority2403Empty", &CPZ1Doc::GetParam2403Choices, Holds(2403, ""), {}, 0},
        {"EncodingOffline", &CPZ1Doc::GetRecLuminanceEncodingChoices, Offline,
         {"NORMAL", "LINEAR", "CUSTOM", "TABLE"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedPz sim;
        c.arrange(sim);
        Lists list;
        EXPECT_EQ((sim.doc.*c.list)(list), c.answer);
        EXPECT_EQ(list, c.expected);
    }
}

} // namespace

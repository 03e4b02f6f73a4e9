// The SDK-v5 document's recording frame rate and size: table entries by
// their index (2002), anything with '*' as the custom size (2054, 2514).

#include "SimulatedV5Camera.h"
#include "TestCameraDoc.h"

#include "camera/docs/CBZ8Doc.h"
#include "camparam/CameraDocQuery.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

// Entry 0 is the custom one; rates 1000 (two sizes) and 2000.
constexpr const char* kSizeTable = "0 1000 1000 512x256 0 256 512 0,,1 1000 1000 640x480 0 480 640 0,"
                                   "2 2000 2000 640x480 0 480 640 0,3 1000 1000 320x240 0 240 320 0";

std::vector<std::string> WritesOf(const camsim::SimCameraNode& camera, std::initializer_list<const char*> ids)
{
    std::vector<std::string> writes;
    for (const std::string& write : camera.Writes()) {
        for (const char* id : ids)
            if (write.rfind(id, 0) == 0)
                writes.push_back(write);
    }
    return writes;
}

struct FrameSize : testing::Test {
    FrameSize()
    {
        sim.camera->SetText(4003, kSizeTable);
        sim.camera->SetText(2502, "1000");
        sim.camera->SetText(2503, "640x480");
        sim.camera->SetText(2514, "FALSE");
        sim.camera->SetText(2054, "1000 1000 512x256 512 256 512 256");
        sim.camera->ClearLog();
    }
    SimulatedV5Camera sim;
};

TEST_F(FrameSize, CustomSizeTextAndItsSwitch)
{
    EXPECT_TRUE(sim.doc.SetCustomFrameSize(500, 640, 480, true));
    EXPECT_EQ(WritesOf(*sim.camera, {"2054=", "2514="}),
              (std::vector<std::string>{"2054=500 500 640x480 640 480 640 480", "2514=TRUE"}));
    sim.camera->ClearLog();
    EXPECT_TRUE(sim.doc.SetCustomFrameSize(500, 640, 480, true));
    EXPECT_EQ(WritesOf(*sim.camera, {"2514="}), std::vector<std::string>{}) << "already on";
}

TEST_F(FrameSize, RecordingTextsMarkACustomSize)
{
    EXPECT_EQ(sim.doc.GetRecFrameRateStr(), "1000");
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr(), "640x480");
    sim.camera->SetText(2514, "TRUE");
    EXPECT_EQ(sim.doc.GetRecFrameRateStr(), "1000*");
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr(), "512x256*");
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr2(), "512x256");
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr3(), "512x256");
    EXPECT_EQ(sim.doc.GetRecFrameRateValue(), 1000);
}

struct SetterCase {
    const char* name;
    bool rate;
    const char* text;
    int result;
    std::vector<std::string> writes;
};

class FrameSizeSetters : public FrameSize, public testing::WithParamInterface<SetterCase> {};

TEST_P(FrameSizeSetters, TableIndexOrCustomSize)
{
    const SetterCase& c = GetParam();
    const int result = c.rate ? sim.doc.SetRecFrameRateStr(c.text) : sim.doc.SetRecFrameSizeStr(c.text);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(WritesOf(*sim.camera, {"2002=", "2054=", "2514="}), c.writes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameSizeSetters,
    testing::Values(SetterCase{"CurrentRate", true, "1000", 1, {}},
                    SetterCase{"CurrentSize", false, "640x480", 1, {}},
                    SetterCase{"TableRate", true, "2000", 1, {"2002=2"}},
                    SetterCase{"TableSizeTrailingBlanks", false, "320x240  ", 1, {"2002=3"}},
                    SetterCase{"RateNotInTable", true, "5000", 0, {}},
                    SetterCase{"CustomRate", true, "1500*", 1, {"2054=1500 1500 512x256 512 256 512 256", "2514=TRUE"}},
                    SetterCase{"CustomSize", false, "256x128*", 1,
                               {"2054=1000 1000 256x128 256 128 256 128", "2514=TRUE"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameSize, TableLookUpsSkipOrKeepTheCustomEntry)
{
    EXPECT_EQ(sim.doc.LookupSizeTableIndex(1000, "512x256"), 0) << "the custom entry's own index";
    EXPECT_EQ(sim.doc.LookupSizeTableIndex(1000, "320x240"), 3);
    EXPECT_EQ(sim.doc.LookupSizeTableIndex(2000, "320x240"), 0) << "a pair the table does not hold";
    EXPECT_EQ(sim.doc.GetSizeTableIndexText("2000", "640x480"), "2");
    EXPECT_EQ(sim.doc.GetSizeTableIndexText("1000", "512x256"), "") << "the custom entry is no table entry";

    int32_t rate = -1;
    std::string size = "kept";
    EXPECT_TRUE(sim.doc.FindSizeTableEntry(rate, size, 2));
    EXPECT_EQ(rate, 2000);
    EXPECT_EQ(size, "640x480");
    rate = -1;
    size = "kept";
    EXPECT_FALSE(sim.doc.FindSizeTableEntry(rate, size, 0)) << "entry 0 is skipped";
    EXPECT_EQ(rate, -1);
    EXPECT_EQ(size, "kept");
}

TEST_F(FrameSize, CustomTextsAndFirstRateFromTheTableText)
{
    struct Case {
        const char* table;
        bool custom;
        const char* rate;
        const char* size;
        bool rate25;
    } cases[] = {
        {kSizeTable, true, "1000*", "512x256*", false},
        {",,0 30 30 64x64 0 64 64 0,,1 25 25 720x576 0 576 720 0", true, "30*", "64x64*", true},
        {"0 30 30,1 25", false, "", "", true}, // entry 0 too short, entry 1 long enough
        {"", false, "", "", false},
        {",,,", false, "", "", false},
    };
    for (const Case& c : cases) {
        sim.camera->SetText(4003, c.table);
        std::string rate = "old";
        std::string size = "old";
        EXPECT_EQ(sim.doc.GetCustomRateAndSizeText(rate, size), c.custom) << c.table;
        EXPECT_EQ(rate, c.rate) << c.table;
        EXPECT_EQ(size, c.size) << c.table;
        EXPECT_EQ(sim.doc.IsFirstTableRate25(), c.rate25) << c.table;
        EXPECT_EQ(sim.doc.CreateSizeManager(false) != nullptr, std::string(c.table).find_first_not_of(',') !=
                                                                   std::string::npos)
            << c.table;
    }
}

TEST_F(FrameSize, ListsForAGivenRateOrSize)
{
    std::vector<std::string> list;
    EXPECT_EQ(sim.doc.ListSizesForRate(list, 1000, ""), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"640x480", "320x240"})) << "in table order";
    EXPECT_EQ(sim.doc.ListRatesForSize(list, 0, "640x480"), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"1000", "2000"}));
    EXPECT_EQ(sim.doc.ListSizesForRate(list, 5000, ""), 0);
    EXPECT_TRUE(list.empty());
    sim.doc.StoreCustomSizeText();
    sim.doc.ListSizesForRate(list, 5000, "");
    EXPECT_EQ(list, std::vector<std::string>{"CUSTOM"}) << "a kept custom size is offered";
}

TEST_F(FrameSize, VideoOutputAndCustomOnlySize)
{
    int32_t width = 0;
    int32_t height = 0;
    sim.doc.GetVideoFrameSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(768, 576)) << "the fixture's PAL camera";
    sim.camera->SetText(1058, "NTSC");
    sim.doc.GetVideoFrameSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(640, 480));
    sim.camera->SetText(1058, "");
    sim.doc.GetVideoFrameSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(640, 480));

    EXPECT_TRUE(CSarnV5Doc::IsOnlySizeCustom("1000", "512x256*"));
    EXPECT_FALSE(CSarnV5Doc::IsOnlySizeCustom("1000*", "512x256*"));
    EXPECT_FALSE(CSarnV5Doc::IsOnlySizeCustom("1000", "512x256"));
}

TEST(FrameSizeOffline, SizeSetterRefusesAndTextsFallBack)
{
    SimulatedV5Camera sim;
    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.SetRecFrameSizeStr("640x480"), 0);
    EXPECT_EQ(sim.doc.GetRecFrameRateStr(), "---");
    int32_t rate = 7;
    int32_t width = 7;
    int32_t height = 7;
    EXPECT_FALSE(sim.doc.GetCustomFrameSize(rate, width, height));
    EXPECT_EQ(rate, 7) << "outputs untouched";
    EXPECT_EQ(sim.doc.GetRecFrameSizeStr2(), "---");

    testing_support::TempDir dir;
    ASSERT_TRUE(sim.doc.LoadRecParamFile(
        dir.write("size.rec", "[REC_PARAM]\nFRAME_RATE_STR=500\nFRAME_SIZE_STR=320x240\n").string()));
    EXPECT_EQ(sim.doc.GetRecFrameRateStr(), "500");
    for (const std::string& size : {sim.doc.GetRecFrameSizeStr(), sim.doc.GetRecFrameSizeStr2(),
                                    sim.doc.GetRecFrameSizeStr3()})
        EXPECT_EQ(size, "320x240") << "every recording size from the loaded file";
}

TEST(FrameSizeSteps, TheCalculationsAskTheDocumentsFamily)
{
    SimulatedV5Camera sim;
    camdoctest::TestCameraDoc base;
    struct Row {
        const char* name;
        CDevCtlDoc& doc;
        int32_t width;
        int32_t height;
    };
    const Row rows[] = {{"SDK-v5", sim.doc, 4, 16}, {"family without steps", base, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool wide : {false, true}) {
            int32_t width = -1;
            int32_t height = -1;
            row.doc.Query().GetFrameSizeSteps(width, height, 12, wide);
            EXPECT_EQ(width, row.width);
            EXPECT_EQ(height, row.height);
        }
    }
}

// What the frame-size calculations get when they ask a document to round a
// size (the custom size kept while frame straddling is restored): the SDK-v5
// family moves it down onto its own steps, the BZ8 family onto its rate
// limits, a family without rounding leaves it and says so.
TEST(FrameSizeRounding, TheCalculationsAskTheDocumentsFamily)
{
    enum Family { kSdkV5, kBz8, kNone };
    const struct {
        const char* name;
        Family family;
        int32_t in[3];
        int32_t out[3];
        int answer;
    } cases[] = {
        {"on both steps", kSdkV5, {500, 640, 480}, {500, 640, 480}, 1},
        {"down onto the steps", kSdkV5, {500, 643, 495}, {500, 640, 480}, 0},
        {"width only", kSdkV5, {500, 7, 32}, {500, 4, 32}, 0},
        {"never below one step", kSdkV5, {500, 3, 0}, {500, 4, 16}, 0},
        {"no size at all", kSdkV5, {500, -8, -20}, {500, 4, 16}, 0},
        {"BZ8 rate limits", kBz8, {50, 320, 240}, {100, 640, 480}, 0},
        {"family without rounding", kNone, {500, 643, 495}, {500, 643, 495}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedV5Camera sdkV5;
        camdoctest::SimulatedCameraOf<CBZ8Doc> bz8("2074 OFF\n2076 OFF\n2079 OFF\n");
        camdoctest::TestCameraDoc none;
        CDevCtlDoc& doc = c.family == kSdkV5 ? static_cast<CDevCtlDoc&>(sdkV5.doc)
                          : c.family == kBz8 ? static_cast<CDevCtlDoc&>(bz8.doc)
                                             : static_cast<CDevCtlDoc&>(none);
        int32_t rate = c.in[0];
        int32_t width = c.in[1];
        int32_t height = c.in[2];
        EXPECT_EQ(doc.Query().RoundFrameSize(rate, width, height), c.answer);
        EXPECT_EQ(rate, c.out[0]);
        EXPECT_EQ(width, c.out[1]);
        EXPECT_EQ(height, c.out[2]);
    }
}

} // namespace

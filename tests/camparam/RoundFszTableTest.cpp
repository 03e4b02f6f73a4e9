// Frame-size rounding tables of the BZ8 and PZ1 cameras against scripted documents.

#include "FakeCameraDoc.h"

#include "camparam/Bz8RateLimits.h"
#include "camparam/CRoundFszBZ8.h"
#include "camparam/CRoundFszPZ1.h"
#include "camparam/RoundFszEntryPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Triple {
    int32_t rate;
    int32_t width;
    int32_t height;
    bool operator==(const Triple&) const = default;
};

void PrintTo(const Triple& t, std::ostream* os)
{
    *os << t.rate << " fps " << t.width << "x" << t.height;
}

// BZ8 size table: a header token, then rates 12000, 8000 and 2000.
const char* const kBz8Table = "HDR,"
                              "1 12000 12000 640x480 0 480 640 0,"
                              "1 8000 8000 1024x1024 0 1024 1024 0,"
                              "2 8000 8000 800x600 0 600 800 0,"
                              "3 8000 8000 640x480 0 480 640 0,"
                              "1 2000 2000 1024x1024 0 1024 1024 0";

FakeCameraDoc Bz8Doc()
{
    FakeCameraDoc doc;
    doc.bz8 = true;
    doc.bzSeries = true;
    doc.hasMinSize = true;
    doc.minWidth = 16;
    doc.minHeight = 4;
    doc.texts = {{"straddling", "ON"}, {"sizeTable", kBz8Table}};
    return doc;
}

// A PZ1 camera of the simple read-out at an 80 MHz clock.
FakeCameraDoc Pz1Doc()
{
    FakeCameraDoc doc;
    doc.bz8 = doc.pz1 = doc.sarnV5 = true;
    doc.pzSeries = true;
    doc.capabilities[5] = 0;
    doc.sensorClock = 80000000;
    doc.customWidthStep = 64;
    doc.customHeightStep = 8;
    doc.hasMinSize = true;
    doc.minWidth = 64;
    doc.minHeight = 8;
    doc.texts = {{"type", "pz1"}, {"straddling", "OFF"}, {"bitDepth", "12"}, {"est", "OFF"},
                 {"reset", "OFF"}, {"vfr", "OFF"}};
    return doc;
}

Triple Apply(int (CRoundFszBZ8::*op)(int32_t&, int32_t&, int32_t&), CRoundFszBZ8& table, Triple t, int* result)
{
    *result = (table.*op)(t.rate, t.width, t.height);
    return t;
}

TEST(Bz8RoundToLimits, RaisesToVgaAndCapsAtAnEvenRate)
{
    const int32_t vgaMax = Bz8MaxFrameRate(640, 480, true);
    ASSERT_EQ(vgaMax, 11191) << "the worked values below rest on it";
    struct Case {
        const char* name;
        Triple in;
        Triple out;
        int result;
    } cases[] = {
        {"SmallRequestGrowsToVga", {150, 320, 240}, {150, 640, 480}, 0},
        {"RateAboveTheLimitCapsEven", {20001, 640, 480}, {11190, 640, 480}, 0},
        {"OddRateBelowTheLimitLosesOne", {1001, 800, 600}, {1000, 800, 600}, 0},
        {"SlowRateRaisedToTheMinimum", {50, 800, 600}, {100, 800, 600}, 0},
        {"AcceptableTripleStays", {1000, 800, 600}, {1000, 800, 600}, 1},
    };
    FakeCameraDoc doc = Bz8Doc();
    CRoundFszBZ8 table(doc, CRoundFszPrm(1, -1, -1, -1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int result = -1;
        EXPECT_EQ(Apply(&CRoundFszBZ8::RoundToLimits, table, c.in, &result), c.out);
        EXPECT_EQ(result, c.result);
    }
}

TEST(SizeOrder, LargestFirstAndCustomLast)
{
    std::vector<std::string> sizes = {"CUSTOM", "640x480", "1024x1024", "1024x512"};
    SortBySizeOrder(sizes);
    EXPECT_EQ(sizes, (std::vector<std::string>{"1024x1024", "1024x512", "640x480", "CUSTOM"}));
    EXPECT_FALSE(IsBeforeInSizeOrder("CUSTOM", "CUSTOM*")) << "two custom texts are equivalent";
    EXPECT_FALSE(IsBeforeInSizeOrder("CUSTOM*", "CUSTOM"));

    std::vector<std::string> rates = {"12000", "500", "2000*", "80"};
    SortByRateValue(rates);
    EXPECT_EQ(rates, (std::vector<std::string>{"80", "500", "2000*", "12000"})) << "by number, not by text";
}

struct ListCase {
    const char* name;
    int ratePriority;
    Triple in;
    Triple out;
    int result;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class Bz8RoundToList : public testing::TestWithParam<ListCase> {};

TEST_P(Bz8RoundToList, FindsTheNearestListedSetting)
{
    const ListCase& c = GetParam();
    FakeCameraDoc doc = Bz8Doc();
    CRoundFszBZ8 table(doc, CRoundFszPrm(1, -1, -1, -1));
    Triple t = c.in;
    EXPECT_EQ(table.RoundToList(t.rate, t.width, t.height, c.ratePriority), c.result);
    EXPECT_EQ(t, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Bz8RoundToList,
    testing::Values(
        // 12000 fps lies beyond the VGA limit: the next lower rate keeps the size.
        ListCase{"RatePriorityGoesToTheNextLowerRate", 1, {12000, 800, 600}, {8000, 800, 600}, 0},
        ListCase{"RatePriorityTakesTheFirstSizeOfTheLowerRate", 1, {12000, 1024, 1024}, {8000, 1024, 1024}, 0},
        ListCase{"RatePriorityRateNotInTheTableKeepsTheValues", 1, {12002, 800, 600}, {12002, 800, 600}, 1},
        ListCase{"SizePriorityTakesTheHighestRateOfTheSize", 0, {12000, 800, 600}, {8000, 800, 600}, 0},
        ListCase{"SizePrioritySizeNotInTheTableKeepsTheValues", 0, {12000, 700, 500}, {12000, 700, 500}, 1},
        ListCase{"MinimumsAloneMakeItAcceptable", 1, {50, 320, 240}, {100, 640, 480}, 0},
        ListCase{"AcceptableSettingStays", 0, {2000, 1024, 1024}, {2000, 1024, 1024}, 1}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(Bz8RoundToList, CameraWithoutSizeTableKeepsTheRequest)
{
    FakeCameraDoc doc = Bz8Doc();
    doc.texts.erase("sizeTable");
    CRoundFszBZ8 table(doc, CRoundFszPrm(1, -1, -1, -1));
    Triple t{12000, 800, 600};
    EXPECT_EQ(table.RoundToList(t.rate, t.width, t.height, 1), 1);
    EXPECT_EQ(t, (Triple{12000, 800, 600}));
}

TEST(Bz8RoundCustom, FitsRateOrSizeByPriority)
{
    FakeCameraDoc doc = Bz8Doc();
    CRoundFszBZ8 table(doc, CRoundFszPrm(1, -1, -1, -1));

    // Size priority: the size stays and the rate drops to the size's even maximum.
    Triple t{5000, 1024, 1024};
    EXPECT_EQ(table.RoundCustom(t.rate, t.width, t.height, 0), 0);
    EXPECT_EQ(t, (Triple{3632, 1024, 1024}));
    t = {12000, 800, 600};
    table.RoundCustom(t.rate, t.width, t.height, 0);
    EXPECT_EQ(t, (Triple{7538, 800, 600}));

    // Rate priority: the rate stays and the size shrinks until it reaches it.
    t = {5000, 1024, 1024};
    EXPECT_EQ(table.RoundCustom(t.rate, t.width, t.height, 1), 0);
    EXPECT_EQ(t, (Triple{5000, 848, 864}));
    EXPECT_TRUE(IsValidPivRate(t.rate, t.width, t.height));

    t = {3000, 1024, 1024};
    EXPECT_EQ(table.RoundCustom(t.rate, t.width, t.height, 1), 1) << "already a valid straddling setting";
}

TEST(Bz8RoundCustom, SearchEndsWhenNoSizeOfTheStepsFits)
{
    // A height of 2 modulo 4 never fits the straddling grid, and the widths
    // land exactly on the smallest and the largest width: both searches must
    // still end, and the request is kept.
    FakeCameraDoc doc = Bz8Doc();
    CRoundFszBZ8 table(doc, CRoundFszPrm(1, -1, -1, -1));
    for (int priority : {0, 1}) {
        SCOPED_TRACE(priority);
        Triple t{200, 1024, 1022};
        EXPECT_EQ(table.RoundCustom(t.rate, t.width, t.height, priority), 1);
        EXPECT_EQ(t, (Triple{200, 1024, 1022}));
    }
    // A camera that gives no custom steps has nothing to search.
    doc.customWidthStep = 0;
    Triple t{200, 1000, 1000};
    EXPECT_EQ(table.RoundCustom(t.rate, t.width, t.height, 0), 1);
}

TEST(RoundTriggerSyncCustom, AlignsTheAreaAndCapsTheRate)
{
    FakeCameraDoc doc = Bz8Doc();
    doc.areaUnit = 512;
    doc.widthStep = 32;
    doc.heightStep = 16;
    doc.triggerSyncMaxRate = [](int32_t, int32_t) { return 5000; };
    CRoundFszBZ8 table(doc, CRoundFszPrm(0, -1, -1, -1));
    struct Case {
        const char* name;
        Triple in;
        Triple out;
        int result;
    } cases[] = {
        {"AlignedAreaKeepsTheSize", {8000, 640, 480}, {5000, 640, 480}, 0},
        {"UnalignedAreaGoesDownToTheGrid", {4000, 650, 490}, {4000, 640, 480}, 0},
        {"SmallSizeKeepsOneStep", {4000, 20, 10}, {4000, 32, 16}, 0},
        {"WidthCappedAtTheLargest", {4000, 1100, 490}, {4000, 1024, 480}, 0},
        {"AcceptableSettingStays", {2000, 640, 480}, {2000, 640, 480}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Triple t = c.in;
        EXPECT_EQ(table.RoundTriggerSyncCustom(t.rate, t.width, t.height, 8, -1), c.result);
        EXPECT_EQ(t, c.out);
    }
    // A maximum the camera does not know (offline) does not force the rate to 0.
    doc.triggerSyncMaxRate = nullptr;
    Triple t{4000, 640, 480};
    EXPECT_EQ(table.RoundTriggerSyncCustom(t.rate, t.width, t.height, 8, -1), 1);
    EXPECT_EQ(t.rate, 4000);
}

// Trigger-reset size table: a header, three sizes at 1000 fps, two at 500.
const char* const kTrigTable = "HDR,"
                               "1 1000 1000 1024x1024 0 1024 1024 0,"
                               "2 1000 1000 800x600 0 600 800 0,"
                               "3 1000 1000 640x480 0 480 640 0,"
                               "1 500 500 1280x1024 0 1024 1280 0,"
                               "2 500 500 800x600 0 600 800 0";

TEST(RoundTriggerSyncToList, MovesToTheNextAlignedEntry)
{
    FakeCameraDoc doc = Bz8Doc();
    doc.texts["sizeTable"] = kTrigTable;
    doc.areaUnit = 1024; // 800x600 is not a multiple, the others are
    CRoundFszBZ8 table(doc, CRoundFszPrm(0, -1, -1, -1));
    struct Case {
        const char* name;
        std::string storageUnit;
        Triple in;
        Triple out;
        int result;
    } cases[] = {
        {"UnalignedSizeTakesTheNextEntryOfTheRate", "OFF", {1000, 800, 600}, {1000, 640, 480}, 0},
        {"AlignedSizeStays", "OFF", {1000, 640, 480}, {1000, 640, 480}, 1},
        // Over the storage unit's rate of the size, the next allowed entry is 640x480.
        {"StorageUnitRateLimitMovesTheSize", "ON", {1000, 1024, 1024}, {1000, 640, 480}, 0},
        {"SizeNotInTheTableStays", "OFF", {1000, 810, 600}, {1000, 810, 600}, 1},
    };
    doc.triggerSyncMaxRate = [](int32_t w, int32_t h) { return w * h <= 640 * 480 ? 1500 : 800; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.texts["sbkor"] = c.storageUnit;
        Triple t = c.in;
        EXPECT_EQ(table.RoundTriggerSyncToList(t.rate, t.width, t.height, 8, -1), c.result);
        EXPECT_EQ(t, c.out);
    }
}

TEST(RoundTriggerSyncToList, EmptySizeTableAnswersZeroAndKeepsTheValues)
{
    FakeCameraDoc doc = Bz8Doc();
    doc.texts["sizeTable"] = "";
    CRoundFszBZ8 table(doc, CRoundFszPrm(0, -1, -1, -1));
    Triple t{1000, 800, 600};
    EXPECT_EQ(table.RoundTriggerSyncToList(t.rate, t.width, t.height, 8, -1), 0);
    EXPECT_EQ(t, (Triple{1000, 800, 600}));
}

TEST(RoundFszTables, StepsAndGrids)
{
    FakeCameraDoc bz = Bz8Doc();
    CRoundFszBZ8 bz8(bz, CRoundFszPrm());
    EXPECT_EQ(bz8.GetRateStep(0), 2);
    EXPECT_EQ(bz8.GetRateStep(1), 2);
    FakeCameraDoc pz = Pz1Doc();
    CRoundFszPZ1 pz1(pz, CRoundFszPrm());
    EXPECT_EQ(pz1.GetRateStep(1), 20);
    EXPECT_EQ(pz1.GetRateStep(0), 10);

    for (int32_t depth : {8, 10, 12}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(bz8.GetWidthGrid(0, depth), 16);
        EXPECT_EQ(bz8.GetHeightGrid(0, depth), 4);
        pz1.SetCustomMode(0);
        EXPECT_EQ(pz1.GetWidthGrid(0, depth), 64);
        EXPECT_EQ(pz1.GetHeightGrid(0, depth), 8);
        pz1.SetCustomMode(1);
        EXPECT_EQ(pz1.GetWidthGrid(0, depth), 128);
        EXPECT_EQ(pz1.GetHeightGrid(0, depth), 16);
    }
    // Asked, the camera's step wins; without one the grid stays.
    EXPECT_EQ(bz8.GetWidthGrid(1, 8), 16);
    bz.widthStep = 32;
    bz.heightStep = 16;
    EXPECT_EQ(bz8.GetWidthGrid(1, 8), 32);
    EXPECT_EQ(bz8.GetHeightGrid(1, 8), 16);
}

TEST(Pz1RoundTable, LimitsComeFromTheTimingModel)
{
    FakeCameraDoc doc = Pz1Doc();
    CRoundFszPZ1 table(doc, CRoundFszPrm(0, -1, -1, -1));
    EXPECT_EQ(table.GetMinRate(), 50);
    EXPECT_EQ(table.GetMinWidth(1000, 640, 480), 64);
    EXPECT_EQ(table.GetMaxRate(1, 640, 480), 29020);
    EXPECT_TRUE(table.IsValidListed(1000, 640, 480));
    EXPECT_FALSE(table.IsValidListed(1001, 640, 480)) << "not a rate of the model's steps";
    EXPECT_FALSE(table.IsValidListed(30000, 640, 480)) << "beyond the size's maximum";

    // Offline, the model knows no maximum: the rate asked for is the answer.
    FakeCameraDoc offline = Pz1Doc();
    offline.sensorClock = 0;
    CRoundFszPZ1 unknown(offline, CRoundFszPrm(0, -1, -1, -1));
    EXPECT_EQ(unknown.GetMaxRate(1234, 640, 480), 1234);
}

TEST(Pz1RoundTable, CustomRoundingSnapsThenSearches)
{
    FakeCameraDoc doc = Pz1Doc();
    CRoundFszPZ1 table(doc, CRoundFszPrm(0, -1, -1, -1));
    Triple t{1234, 650, 490};
    EXPECT_EQ(table.RoundCustom(t.rate, t.width, t.height, 0), 0);
    EXPECT_EQ(t, (Triple{1230, 640, 488})) << "rate and size snapped to the model's steps";

    t = {200000, 1280, 1024};
    table.RoundCustom(t.rate, t.width, t.height, 0);
    EXPECT_EQ(t, (Triple{7360, 1280, 1024})) << "size kept, rate down to its maximum";
    t = {200000, 1280, 1024};
    table.RoundCustom(t.rate, t.width, t.height, 1);
    EXPECT_EQ(t, (Triple{200000, 64, 120})) << "rate kept, size down until it reaches it";
    EXPECT_TRUE(table.IsValidCustom(t.rate, t.width, t.height));

    // RoundToLimits rounds with the program's rate priority.
    CRoundFszPZ1 ratePriority(doc, CRoundFszPrm(0, -1, -1, -1), 1);
    t = {200000, 1280, 1024};
    ratePriority.RoundToLimits(t.rate, t.width, t.height);
    EXPECT_EQ(t, (Triple{200000, 64, 120}));
}

TEST(Pz1RoundTable, ListSearchSkipsTwoHeaderTokens)
{
    FakeCameraDoc doc = Pz1Doc();
    // The second token would be an entry for a BZ8 table.
    doc.texts["sizeTable"] = "HDR,1 40000 40000 640x480 0 480 640 0,1 20000 20000 640x480 0 480 640 0";
    CRoundFszPZ1 table(doc, CRoundFszPrm(0, -1, -1, -1));
    Triple t{40000, 640, 480};
    EXPECT_EQ(table.RoundToList(t.rate, t.width, t.height, 0), 0);
    EXPECT_EQ(t, (Triple{20000, 640, 480}));
}

TEST(RoundFszEntryPoints, WriteTheRequestBeforeAsking)
{
    FakeCameraDoc doc = Bz8Doc();
    RoundFszEntryPoints bz8(doc, RoundFszEntryPoints::Family::Bz8);
    EXPECT_EQ(bz8.Table().GetPrm().m_straddling, 1) << "the camera's straddling setting is ON";

    Triple t{12000, 800, 600};
    EXPECT_EQ(bz8.RoundRecSetting(t.rate, t.width, t.height, 1, 1), 0);
    EXPECT_EQ(t, (Triple{8000, 800, 600})) << "listed sizes while no custom size runs";
    doc.customActive = true;
    t = {12000, 800, 600};
    bz8.RoundRecSetting(t.rate, t.width, t.height, 0, 1);
    EXPECT_EQ(t, (Triple{7538, 800, 600})) << "custom rules while the custom size runs";

    t = {12000, 800, 600};
    EXPECT_EQ(bz8.RoundRecSettingWith(t.rate, t.width, t.height, 0, CRoundFszPrm()), 1)
        << "the BZ8 documents do not round with a given record";
    EXPECT_EQ(t, (Triple{12000, 800, 600}));

    bz8.RoundTriggerSyncCustom(t.rate, t.width, t.height, 8, -1);
    EXPECT_EQ(bz8.Table().GetPrm().m_straddling, 0);
    t = {150, 320, 240};
    EXPECT_EQ(bz8.RoundFrameSize(t.rate, t.width, t.height), 0);
    EXPECT_EQ(t, (Triple{150, 640, 480}));
    EXPECT_EQ(bz8.Table().GetPrm().m_straddling, 1);

    FakeCameraDoc pz = Pz1Doc();
    pz.customActive = true;
    RoundFszEntryPoints pz1(pz, RoundFszEntryPoints::Family::Pz1);
    auto& table = static_cast<CRoundFszPZ1&>(pz1.Table());
    t = {1234, 650, 490};
    pz1.RoundRecSetting(t.rate, t.width, t.height, 0, 0);
    EXPECT_EQ(table.GetCustomMode(), 1) << "custom sizes take the coarse steps";
    EXPECT_EQ(t, (Triple{1230, 640, 480})) << "heights in steps of 16";
    RoundFszEntryPoints moving(pz, RoundFszEntryPoints::Family::Pz1WindowMove);
    t = {1234, 650, 490};
    moving.RoundRecSetting(t.rate, t.width, t.height, 0, 0);
    EXPECT_EQ(static_cast<CRoundFszPZ1&>(moving.Table()).GetCustomMode(), 0);
    EXPECT_EQ(t, (Triple{1230, 640, 488}));
}

} // namespace

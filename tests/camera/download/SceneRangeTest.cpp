#include "camera/download/ContDownloadParam.h"

#include "FakeSceneCamera.h"

#include <gtest/gtest.h>

namespace {

struct RangeCase {
    const char* name;
    bool timeMode;
    double recTop, recBottom;
    int32_t recFirst, recLast;
    double a, b;
    double start, end;
    int32_t startClipped, endClipped;
    int32_t fromStart, toEnd;
};

class SaveRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SaveRangeTest, RequestIsCutToTheRecording)
{
    const RangeCase& c = GetParam();
    SceneParam scene;
    scene.m_iRecRate = 1000;
    scene.m_dRecTop = c.recTop;
    scene.m_dRecBottom = c.recBottom;
    scene.m_iRecStartFrame = c.recFirst;
    scene.m_iRecEndFrame = c.recLast;
    scene.ApplySaveRange(c.timeMode, c.a, c.b);
    EXPECT_NEAR(scene.m_dSaveStart, c.start, 1e-9);
    EXPECT_NEAR(scene.m_dSaveEnd, c.end, 1e-9);
    EXPECT_EQ(scene.m_bStartClipped, c.startClipped);
    EXPECT_EQ(scene.m_bEndClipped, c.endClipped);
    EXPECT_EQ(scene.m_bFromStart, c.fromStart);
    EXPECT_EQ(scene.m_bToEnd, c.toEnd);
    EXPECT_TRUE(scene.m_bRangeSet);
    if (c.start != kSceneFromStart) {
        EXPECT_EQ(scene.m_iSaveStartFrame, static_cast<int32_t>(c.start * 1000 + 0.5));
    }
}

constexpr double M0 = kSceneFromStart;
constexpr double M1 = kSceneToEnd;

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRangeTest,
    ::testing::Values(
        RangeCase{"Markers", true, 1.0, 2.0, 0, -1, M0, M1, M0, M1, 0, 0, 1, 1},
        RangeCase{"StartBeforeRecording", true, 1.0, 2.0, 0, -1, 0.5, 1.5, 1.0, 1.5, 1, 0, 0, 0},
        RangeCase{"EndAfterRecording", true, 1.0, 2.0, 0, -1, 1.5, 2.5, 1.5, 2.0, 0, 1, 0, 0},
        RangeCase{"WhollyAfter", true, 1.0, 2.0, 0, -1, 3.0, 4.0, 2.0, 2.0, 0, 0, 0, 0},
        RangeCase{"WhollyBefore", true, 1.0, 2.0, 0, -1, 0.1, 0.2, 1.0, 1.0, 0, 0, 0, 0},
        RangeCase{"ReversedRequest", true, 1.0, 2.0, 0, -1, 1.8, 1.2, 1.0, 2.0, 0, 0, 0, 0},
        RangeCase{"FramesCut", false, 0.0, 0.15, 0, 150, 100, 200, 0.1, 0.15, 0, 1, 0, 0},
        RangeCase{"FramesUncutBetweenMarkers", false, M0, M1, 0, 150, 100, 200, 0.1, 0.2, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneRangeTest, OpenEndsStayAndFramesNeedARate)
{
    SceneParam scene;
    scene.SetStartTime(kSceneFromStart, 0);
    scene.SetStartTime(0.5, 0);
    int32_t fromStart = 0;
    int32_t toEnd = 0;
    scene.GetOpenEnds(fromStart, toEnd);
    EXPECT_EQ(fromStart, 1) << "a later finite start never clears the mark";
    EXPECT_EQ(toEnd, 0);

    scene.m_iSaveStartFrame = 17;
    scene.SetStartTime(2.0, 0);
    EXPECT_EQ(scene.m_iSaveStartFrame, 17) << "without a rate the frames stay";
}

TEST(SceneRangeTest, TheStoredSaveRangeIsCutToTheRecordingAgain)
{
    struct Case {
        const char* name;
        double start, end;
        double cutStart, cutEnd;
        int32_t startClipped;
    };
    const Case cases[] = {
        {"start before the recording", 0.5, 1.5, 1.0, 1.5, 1},
        {"inside", 1.2, 1.8, 1.2, 1.8, 0},
        {"open ends stay open", kSceneFromStart, kSceneToEnd, kSceneFromStart, kSceneToEnd, 0},
    };
    for (const Case& c : cases) {
        SceneParam scene;
        scene.m_iRecRate = 1000;
        scene.m_dRecTop = 1.0;
        scene.m_dRecBottom = 2.0;
        scene.m_iRecEndFrame = -1;
        scene.m_dSaveStart = c.start;
        scene.m_dSaveEnd = c.end;
        scene.ReapplySaveRange(true);
        EXPECT_DOUBLE_EQ(scene.m_dSaveStart, c.cutStart) << c.name;
        EXPECT_DOUBLE_EQ(scene.m_dSaveEnd, c.cutEnd) << c.name;
        EXPECT_EQ(scene.m_bStartClipped, c.startClipped) << c.name;
        EXPECT_TRUE(scene.m_bRangeSet) << c.name;
    }
}

TEST(SceneRangeTest, ARecordedRangeMeetsTheSaveRangeOrNot)
{
    ContDownloadParam list;
    list.m_vecScene.resize(1);
    SceneParam& scene = list.m_vecScene[0];
    scene.AddRange(1.0, 2.0);
    scene.AddRange(3.0, 4.0);
    scene.m_dSaveStart = 1.5;
    scene.m_dSaveEnd = 3.5;
    struct Case {
        const char* name;
        int sceneIndex, pair;
        bool timeMode;
        int answer;
        std::pair<double, double> range; // what the pair reads afterwards
    };
    const Case cases[] = {
        {"the first pair cut to the save range", 0, 0, true, 1, {1.5, 2.0}},
        {"the second pair cut at its end", 0, 1, true, 1, {3.0, 3.5}},
        {"no such pair", 0, 2, true, 0, {-7, -7}},
        {"no such scene", 1, 0, true, 0, {-7, -7}},
        {"frames never set", 0, 0, false, 0, {1.0, 2.0}},
    };
    for (const Case& c : cases) {
        std::pair<double, double> range{-7, -7};
        EXPECT_EQ(list.IsRecRangeInSave(c.sceneIndex, c.pair, range, c.timeMode), c.answer) << c.name;
        EXPECT_EQ(range, c.range) << c.name;
    }
    // A save range that misses the pair leaves it as it was recorded.
    scene.m_dSaveStart = 2.2;
    scene.m_dSaveEnd = 2.8;
    std::pair<double, double> range;
    EXPECT_EQ(list.IsRecRangeInSave(0, 0, range, true), 0);
    EXPECT_EQ(range, std::make_pair(1.0, 2.0));
    // In frames: the scene's recorded and save frames must overlap.
    scene.m_iRecStartFrame = 0;
    scene.m_iRecEndFrame = 100;
    scene.m_iSaveStartFrame = 50;
    scene.m_iSaveEndFrame = 150;
    EXPECT_EQ(list.IsRecRangeInSave(0, 0, range, false), 1);
    scene.m_iSaveStartFrame = 101;
    EXPECT_EQ(list.IsRecRangeInSave(0, 0, range, false), 0);
}

TEST(SceneRangeTest, SizeEstimateAndFrameCount)
{
    FakeSceneCamera camera;
    camera.devType = "UNLISTED";
    SceneParam scene;
    scene.m_pDoc = &camera;
    scene.m_nFrameBytes = 1048576;
    EXPECT_EQ(scene.GetSaveByteSize(), 0) << "not-set save frames";
    scene.m_iSaveStartFrame = 0;
    scene.m_iSaveEndFrame = 99;
    EXPECT_EQ(scene.GetSaveByteSize(), 104857600);

    scene.m_BlockList.mode = 2;
    for (int16_t n = 0; n < 2; ++n) {
        SbiBlock block;
        block.number = n;
        block.first = 0;
        block.last = 49;
        scene.m_BlockList.blocks.push_back(block);
    }
    scene.m_BlockList.count = 2;
    EXPECT_EQ(scene.GetSaveByteSize(), 2 * 104857600LL) << "every trigger block is saved";
    EXPECT_EQ(scene.GetSaveFrameCount(1000, 1000), 100);
    EXPECT_EQ(scene.GetSaveFrameCount(1000, 500), 50) << "a lower output rate thins the frames";
    EXPECT_EQ(scene.GetSaveFrameCount(500, 1000), 100) << "a higher output rate adds none";
}

TEST(SceneRangeTest, BurstFrameTimesAndGaps)
{
    SBILIST burst;
    burst.mode = 1;
    const int32_t firsts[] = {0, 200};
    for (int16_t n = 0; n < 2; ++n) {
        SbiBlock block;
        block.number = n;
        block.first = firsts[n];
        block.last = firsts[n] + 99;
        block.relTime = RelTime(1000, firsts[n] * 2, 0);
        burst.blocks.push_back(block);
    }
    burst.count = 2;
    const struct {
        int32_t frame;
        double seconds;
    } rows[] = {{50, 0.05}, {150, 0.0}, {210, 0.41}, {400, 0.4 + 0.101}, {-5, 0.0}};
    for (const auto& row : rows)
        EXPECT_NEAR(FrameToSceneTime(burst, 1000, 1000, row.frame), row.seconds, 1e-9) << row.frame;
    EXPECT_DOUBLE_EQ(FrameToSceneTime(burst, 0, 1000, 50), 0.0) << "no source rate";
}

TEST(SceneRangeTest, ListRangesAndUnions)
{
    ContDownloadParam list;
    list.m_vecScene.resize(3);
    list.m_vecScene[0].m_dRecTop = 1.0;
    list.m_vecScene[0].m_dRecBottom = 2.0;
    list.m_vecScene[1].m_dRecTop = 0.5;
    list.m_vecScene[1].m_dRecBottom = 1.5;
    list.m_vecScene[2].m_bCheck = 0;
    list.m_vecScene[2].m_dRecTop = 3.0;
    list.m_vecScene[2].m_dRecBottom = 1.0; // invalid: left out of the union
    double start = 0;
    double end = 0;
    ASSERT_EQ(list.GetRecRangeUnion(start, end, true), 1);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0.5, 2.0));
    ASSERT_EQ(list.GetRecRangeUnion(start, end, false), 1);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(kSceneFromStart, kSceneToEnd)) << "frames never set";

    EXPECT_FALSE(list.GetSaveRangeAll(start, end));
    list.SetSaveRangeAll(0.8, 1.2, true);
    EXPECT_TRUE(list.GetSaveRangeAll(start, end));
    EXPECT_DOUBLE_EQ(list.m_vecScene[0].m_dSaveStart, 1.0);
    EXPECT_EQ(list.m_vecScene[2].m_bRangeSet, false) << "unchecked scenes keep their range";
    ASSERT_EQ(list.GetSaveRangeUnion(start, end), 1);
    EXPECT_DOUBLE_EQ(start, 0.0) << "every scene counts, the unchecked one's (0, 0) too";
    EXPECT_DOUBLE_EQ(end, 1.2);
    EXPECT_EQ(ContDownloadParam().GetSaveRangeUnion(), 0);
}

// A range on the frame counter becomes seconds at the rate before the
// checked scenes take it (clipped to their recordings); seconds go as they
// are; the unchecked scene keeps its range.
TEST(SceneRangeTest, TimeRangeOfAllScenesFromFramesOrSeconds)
{
    const struct {
        const char* name;
        double start;
        double end;
        bool counterShowsFrames;
        double saveStart;
        double saveEnd;
    } cases[] = {
        {"FramesAtTheRate", 1200, 1800, true, 1.2, 1.8},
        {"Seconds", 1.25, 1.75, false, 1.25, 1.75},
        {"ClippedToTheRecording", 500, 2500, true, 1.0, 2.0},
    };
    for (const auto& c : cases) {
        ContDownloadParam list;
        list.m_vecScene.resize(2);
        for (SceneParam& scene : list.m_vecScene) {
            scene.m_dRecTop = 1.0;
            scene.m_dRecBottom = 2.0;
        }
        list.m_vecScene[1].m_bCheck = 0;
        list.SetTimeRangeAll(c.start, c.end, 1000, true, c.counterShowsFrames);
        EXPECT_DOUBLE_EQ(list.m_dRangeStart, c.start) << c.name << ": the list keeps the range as given";
        EXPECT_DOUBLE_EQ(list.m_dRangeEnd, c.end) << c.name;
        EXPECT_NEAR(list.m_vecScene[0].m_dSaveStart, c.saveStart, 1e-9) << c.name;
        EXPECT_NEAR(list.m_vecScene[0].m_dSaveEnd, c.saveEnd, 1e-9) << c.name;
        EXPECT_FALSE(list.m_vecScene[1].m_bRangeSet) << c.name;
    }
}

} // namespace

// The recording and download ranges the bar gives a scene from its block
// list, with the download range kept apart from the playback range or not.

#include "BarFixture.h"

#include <gtest/gtest.h>

namespace {

// Times come from frame counts: equal within a microsecond.
void ExpectPairs(const TimeRangePairs& got, const TimeRangePairs& expected, const std::string& what)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, 1e-6) << what << " pair " << i;
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-6) << what << " pair " << i;
    }
}

class SceneRanges : public ::testing::Test, public bartest::BarFixture {
protected:
    // Two trigger blocks at 100 fps: frames 0-149 and 200-299, each with a
    // playback range.
    static SBILIST TwoBlocks()
    {
        SBILIST list;
        list.mode = 2;
        list.count = 2;
        SbiBlock a;
        a.number = 0;
        a.first = 0;
        a.last = 149;
        a.rangeStart = 20;
        a.rangeStartSet = 1;
        a.rangeEnd = 100;
        a.rangeEndSet = 1;
        SbiBlock b = a;
        b.number = 1;
        b.first = 200;
        b.last = 299;
        b.rangeStartSet = 0;
        b.rangeEndSet = 0;
        list.blocks = {a, b};
        return list;
    }
    void KeepRange(const char* begin, const char* end)
    {
        host->settings.option.tvrsDownloadRange = 1;
        host->settings.sarn.dloadRangeBeg = begin;
        host->settings.sarn.dloadRangeEnd = end;
        host->settings.sarn.invalidDloadRangeBeg = 0;
        host->settings.sarn.invalidDloadRangeEnd = 0;
    }
    SceneParam scene;
};

TEST_F(SceneRanges, RecordingRangesCoverEveryBlockAndDownloadRangesFollowThePlayback)
{
    scene.m_vecRecRange = {{9.0, 9.5}};
    scene.m_vecSaveRange = {{8.0, 8.5}};
    scene.m_bRangeSet = true;
    bar->SetSceneRanges(TwoBlocks(), 100, scene, 1);

    EXPECT_EQ(scene.m_iBlockCount, 2);
    ExpectPairs(scene.m_vecRecRange, {{0.0, 1.49}, {2.0, 2.99}}, "the old ranges are gone");
    EXPECT_NEAR(scene.m_dRecTop, 0.0, 1e-6);
    EXPECT_NEAR(scene.m_dRecBottom, 2.99, 1e-6);
    EXPECT_EQ(scene.m_iRecStartFrame, 0);
    EXPECT_EQ(scene.m_iRecEndFrame, 299);
    ExpectPairs(scene.m_vecSaveRange, {{0.2, 1.0}, {2.0, 2.99}}, "the set playback range, and a whole block without one");
    EXPECT_FALSE(scene.m_bRangeSet);
}

TEST_F(SceneRanges, KeptDownloadRangeSettingsFallBackToEachBlocksEnds)
{
    struct Case {
        const char* what;
        const char* begin;
        const char* end;
        TimeRangePairs download;
    };
    const std::vector<Case> cases = {
        {"both inside the first block only", "0.5", "1.2", {{0.5, 1.2}, {2.0, 2.99}}},
        {"begin after the first block", "2.5", "2.8", {{0.0, 1.49}, {2.5, 2.8}}},
        {"end before begin", "1.0", "0.5", {{1.0, 1.49}, {2.0, 2.99}}},
    };
    for (const Case& c : cases) {
        KeepRange(c.begin, c.end);
        SceneParam fresh;
        bar->SetSceneRanges(TwoBlocks(), 100, fresh, 1);
        ExpectPairs(fresh.m_vecSaveRange, c.download, c.what);
    }
}

TEST_F(SceneRanges, WithoutTheDownloadRangeOnlyTheRecordingRangesChange)
{
    scene.m_vecSaveRange = {{0.3, 0.4}};
    bar->SetSceneRanges(TwoBlocks(), 100, scene, 0);
    EXPECT_EQ(scene.m_vecRecRange.size(), 2U);
    EXPECT_EQ(scene.m_vecSaveRange, (TimeRangePairs{{0.3, 0.4}}));

    SceneParam untouched;
    untouched.m_vecRecRange = {{1.0, 2.0}};
    bar->SetSceneRanges(SBILIST{}, 100, untouched, 1);
    EXPECT_EQ(untouched.m_vecRecRange, (TimeRangePairs{{1.0, 2.0}})) << "no usable recording";
}

} // namespace

// The download range chosen from the range settings against a recording.

#include "app/AppSettings.h"
#include "camera/bar/DownloadRangeChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadRangeChoice, SettingsFallBackToTheRecordingsEnds)
{
    const DownloadTimes recording{0.0, 1.5};
    const DownloadTimes play{0.25, 1.0};
    struct Case {
        const char* what;
        DownloadRangeSettings settings;
        double start;
        double end;
    } cases[] = {
        {"playback range when the range is not kept", {false, 0.5, 1.2, false, false}, 0.25, 1.0},
        {"both settings inside", {true, 0.5, 1.2, false, false}, 0.5, 1.2},
        {"begin after the recording", {true, 2.0, 1.2, false, false}, 0.0, 1.2},
        {"begin before the recording", {true, -0.5, 1.2, false, false}, 0.0, 1.2},
        {"end before begin", {true, 1.0, 0.5, false, false}, 1.0, 1.5},
        {"end after the recording", {true, 0.5, 3.0, false, false}, 0.5, 1.5},
        {"begin switched off", {true, 0.5, 1.2, true, false}, 0.0, 1.2},
        {"end switched off", {true, 0.5, 1.2, false, true}, 0.5, 1.5},
        {"the no-value markers", {true, -1073.741824, 1073.7418235, false, false}, 0.0, 1.5},
        {"settings on the recording's ends", {true, 0.0, 1.5, false, false}, 0.0, 1.5},
    };
    for (const Case& c : cases) {
        const DownloadTimes got = ChooseDownloadTimes(c.settings, recording, play);
        EXPECT_DOUBLE_EQ(got.start, c.start) << c.what;
        EXPECT_DOUBLE_EQ(got.end, c.end) << c.what;
    }
}

TEST(DownloadRangeChoice, ReadFromTheApplicationSettings)
{
    AppSettings settings;
    DownloadRangeSettings defaults = DownloadRangeSettings::From(settings);
    EXPECT_FALSE(defaults.keepRange);
    EXPECT_TRUE(defaults.ignoreBegin);
    EXPECT_TRUE(defaults.ignoreEnd);
    EXPECT_DOUBLE_EQ(defaults.begin, -1073.741824) << "no begin set";
    EXPECT_DOUBLE_EQ(defaults.end, 1073.7418235) << "no end set";

    settings.option.tvrsDownloadRange = 1;
    settings.sarn.invalidDloadRangeBeg = 0;
    settings.sarn.invalidDloadRangeEnd = 0;
    settings.sarn.dloadRangeBeg = "0.5";
    settings.sarn.dloadRangeEnd = "1.25";
    const DownloadRangeSettings set = DownloadRangeSettings::From(settings);
    EXPECT_TRUE(set.keepRange);
    EXPECT_FALSE(set.ignoreBegin);
    EXPECT_FALSE(set.ignoreEnd);
    EXPECT_NEAR(set.begin, 0.5, 1e-6);
    EXPECT_NEAR(set.end, 1.25, 1e-6);
    const DownloadTimes got = ChooseDownloadTimes(set, {0.0, 1.5}, {0.0, 1.5});
    EXPECT_NEAR(got.start, 0.5, 1e-6);
    EXPECT_NEAR(got.end, 1.25, 1e-6);
}

} // namespace

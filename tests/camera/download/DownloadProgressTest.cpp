// A download's progress as its dialog shows it: amounts read from the
// camera's texts, the percent, and a time left that never divides by zero.

#include "camera/download/DownloadProgress.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadProgress, AmountTexts)
{
    struct Case {
        const char* text;
        int64_t value;
    };
    const Case cases[] = {{"1048576", 1048576}, {"  42MB", 42}, {"", 0}, {"x12", 0}, {"5000000000", 5000000000},
                          {"-7", -7},           {"99999999999999999999999", INT64_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(ReadAmountText(c.text), c.value) << c.text;
}

TEST(DownloadProgress, PercentMbAndTimeLeft)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    struct Step {
        const char* name;
        const char* done;
        uint32_t atMs;
        int32_t upper;
        int32_t percent;
        const char* doneText;
        const char* timeLeft;
    };
    // 100 MiB in all, started at 1000 ms.
    const Step steps[] = {
        {"within the first second: no time left yet", "10485760", 1500, 100, 10, "10.0 MB", ""},
        {"nothing done after a second: nothing to wait by", "0", 2500, 100, 0, "0.0 MB", "0min 0sec remaining"},
        {"a quarter after two seconds", "26214400", 3000, 100, 25, "25.0 MB", "0min 6sec remaining"},
        {"all of it", "104857600", 9000, 100, 100, "100.0 MB", "0min 0sec remaining"},
        {"clamped to a lower bound of the bar", "104857600", 9000, 80, 80, "100.0 MB", "0min 0sec remaining"},
        {"more than the total: nothing remains", "209715200", 9000, 100, 100, "200.0 MB", "0min 0sec remaining"},
    };
    for (const Step& s : steps) {
        DownloadProgress progress;
        progress.Start("104857600", 1000);
        EXPECT_EQ(progress.TotalText(), "100.0 MB");
        if (s.atMs >= 3000 && std::string(s.done) != "26214400")
            progress.Update("26214400", 3000); // a rate from earlier notices
        progress.Update(s.done, s.atMs);
        EXPECT_EQ(progress.Percent(s.upper), s.percent) << s.name;
        EXPECT_EQ(progress.AmountText(progress.Done()), s.doneText) << s.name;
        EXPECT_EQ(progress.TimeLeftText(), s.timeLeft) << s.name;
        EXPECT_GE(progress.Remaining(), 0) << s.name;
    }
}

TEST(DownloadProgress, ATotalOfZeroOrFramesNeverDivides)
{
    DownloadProgress bytes;
    bytes.Start("0", 0);
    bytes.Update("100", 5000);
    EXPECT_EQ(bytes.Percent(), 0);
    EXPECT_EQ(bytes.PercentText(), "0%");
    EXPECT_EQ(bytes.Remaining(), 0);
    EXPECT_EQ(bytes.TimeLeftText(), "0min 0sec remaining");

    DownloadProgress frames(true);
    frames.Start("200", 0);
    frames.Update("50", 2000);
    EXPECT_EQ(frames.TotalText(), "200");
    EXPECT_EQ(frames.AmountText(frames.Done()), "50");
    EXPECT_EQ(frames.PercentText(), "25%");
    EXPECT_EQ(frames.TimeLeftText(), "0min 6sec remaining");
}

} // namespace

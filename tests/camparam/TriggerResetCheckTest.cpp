// Trigger-reset and SB-Kor checks: the numbered camera lines, the warning
// text, the confirmation and the values written back.

#include "FakeWarningPresenter.h"
#include "RoundingCameras.h"

#include "camparam/CExFszCheckTrigSync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 800x600 is not a multiple of the 1024-pixel area unit; the others are.
const char* const kTable = "HDR,"
                           "1 1000 1000 1024x1024 0 1024 1024 0,"
                           "2 1000 1000 800x600 0 600 800 0,"
                           "3 1000 1000 640x480 0 480 640 0";

const std::string kInvalid = "The Trigger Reset function cannot be selected by a present FrameSize setting.\n";
const std::string kAsk = "\nDo you want to change to the setting that can use the Trigger Reset function?";

// The camera line with its name padded to 24 characters.
std::string Line(int number, const std::string& name, const std::string& rate, const std::string& size)
{
    return "\tCamera" + std::to_string(number) + " " + name + std::string(24 - name.size(), ' ') +
           " \tType: BZ8 \tFrameRate:  " + rate + " \tFrameSize: " + size + "\n";
}

class Cameras : public RoundingCameras {
public:
    // reset: the camera's trigger-reset setting ("---": no such function).
    FakeCameraDoc& Add(const std::string& name, const std::string& rate, const std::string& size,
                       const std::string& reset = "OFF")
    {
        FakeCameraDoc& doc = AddBz8({{"name", name},       {"model", "BZ8"},  {"rate", rate},   {"size", size},
                                     {"shutter", "1/1000"}, {"reset", reset},  {"est", "OFF"},   {"vfr", "OFF"},
                                     {"straddling", "OFF"}, {"bitDepth", "8"}, {"sbkor", "OFF"}, {"sizeTable", kTable}});
        doc.areaUnit = 1024;
        return doc;
    }
};

TEST(TriggerResetCheck, NumbersEveryCameraWithTheFunction)
{
    Cameras cameras;
    cameras.Add("Cam A", "1000", "800x600");
    cameras.Add("Cam X", "1000", "800x600", "---"); // no trigger reset: not listed, not numbered
    cameras.Add("Cam B", "1000", "640x480");
    CExFszCheckTrigSync check(cameras.List(), 0);
    check.m_triggerReset = "ON";

    EXPECT_FALSE(check.CheckAll());
    EXPECT_EQ(check.GetMessage(), kInvalid + "\n" + Line(1, "Cam A", "1000->(1000)", "800x600->(640x480)") +
                                      Line(2, "Cam B", "1000\t", "640x480\t") + kAsk);

    CamFszChangeList changes;
    EXPECT_FALSE(check.GetChangeList(changes));
    ASSERT_EQ(changes.GetCount(), 1);
    EXPECT_EQ(changes.GetDoc(0), cameras.List()[0]);
    EXPECT_EQ(changes.GetNew(0)->m_sizeText, "640x480");
}

TEST(TriggerResetCheck, InternalSyncReasonComesFirst)
{
    Cameras cameras;
    cameras.Add("Cam A", "1000", "800x600");
    CExFszCheckTrigSync check(cameras.List(), 7);
    check.m_triggerReset = "ON";
    EXPECT_FALSE(check.CheckAll());
    EXPECT_EQ(check.GetMessage(), "If Internal Sync is selected, the Trigger Reset function becomes effective.\n" +
                                      kInvalid + "\n" +
                                      Line(1, "Cam A", "1000->(1000)", "800x600->(640x480)") + kAsk);
}

TEST(TriggerResetCheck, NoChangeKeepsTheMessage)
{
    Cameras cameras;
    FakeCameraDoc& doc = cameras.Add("Cam A", "1000", "800x600");
    CExFszCheckTrigSync check(cameras.List(), 0);
    check.m_triggerReset = "ON";
    ASSERT_FALSE(check.CheckAll());
    const std::string message = check.GetMessage();

    // With the trigger reset left off nothing must change.
    check.m_triggerReset = "";
    EXPECT_TRUE(check.CheckAll());
    EXPECT_EQ(check.GetMessage(), message);
    CamFszChangeList changes;
    EXPECT_TRUE(check.GetChangeList(changes));
    EXPECT_TRUE(doc.sent.empty());
}

TEST(TriggerResetCheck, AnswerDecidesWhetherTheValuesAreWritten)
{
    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        Cameras cameras;
        FakeCameraDoc& doc = cameras.Add("Cam A", "1000", "800x600");
        CExFszCheckTrigSync check(cameras.List(), 0);
        check.m_triggerReset = "ON";
        ASSERT_FALSE(check.CheckAll());
        FakeWarningPresenter presenter;
        presenter.answers = {button};
        const int answer = check.ShowWarning(presenter);
        EXPECT_EQ(answer, button == 1 ? 6 : 7);
        if (answer == 6)
            check.ApplyChanges();
        EXPECT_EQ(doc.sent, button == 1 ? std::vector<std::string>{"SetRecFrameRateSize 1000 640x480"}
                                        : std::vector<std::string>{});
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(presenter.shown[0].caption, "VARIR");
        EXPECT_EQ(presenter.shown[0].firstButton, "YES");
        EXPECT_EQ(presenter.shown[0].secondButton, "NO");
    }
    CExFszCheckTrigSync nothing(std::vector<CameraDocQuery*>{}, 0);
    FakeWarningPresenter presenter;
    EXPECT_EQ(nothing.ShowWarning(presenter), -1);
    EXPECT_TRUE(presenter.shown.empty());
}

TEST(TriggerResetCheck, JapaneseButtons)
{
    LanguageScope japanese(win::LANG_JAPANESE);
    Cameras cameras;
    cameras.Add("Cam A", "1000", "800x600");
    CExFszCheckTrigSync check(cameras.List(), 0);
    check.m_triggerReset = "ON";
    check.CheckAll();
    FakeWarningPresenter presenter;
    check.ShowWarning(presenter);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].firstButton, "はい");
    EXPECT_EQ(presenter.shown[0].secondButton, "いいえ");
    EXPECT_EQ(presenter.shown[0].message.rfind("現在のフレームサイズではトリガリセットで撮影が出来ません。\n", 0), 0u);
}

struct SBKorCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> cameras; // trigger reset, SB-Kor mode
    std::string names;
};

void PrintTo(const SBKorCase& c, std::ostream* os)
{
    *os << c.name;
}

class SBKorCheck : public testing::TestWithParam<SBKorCase> {};

TEST_P(SBKorCheck, NamesTheFunctionsThatForceTheChange)
{
    const SBKorCase& c = GetParam();
    Cameras cameras;
    std::vector<std::string> entries;
    int i = 0;
    for (const auto& [reset, storage] : c.cameras) {
        FakeCameraDoc& doc = cameras.Add("Cam " + std::to_string(++i), "1000", "800x600", reset);
        doc.texts["sbkor"] = storage;
        doc.rounding = nullptr;
        doc.roundScript = [&entries](const std::string& entry, int32_t& rate, int32_t&, int32_t&) {
            entries.push_back(entry);
            rate = 500;
            return 0;
        };
    }
    CExFszCheckTrigSyncSBKor check(cameras.List(), 1, 0);
    EXPECT_FALSE(check.CheckAll());
    const std::string& message = check.GetMessage();
    EXPECT_EQ(message.substr(0, message.find('\n') + 1),
              "The " + c.names + " function cannot be selected by a present FrameSize setting.\n");
    EXPECT_EQ(message.substr(message.rfind('\n')),
              "\nDo you want to change to the setting that can use the " + c.names + " function?");
    EXPECT_NE(message.find("\tFrameRate:  1000->(500) "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SBKorCheck,
    testing::Values(SBKorCase{"TriggerResetOnly", {{"ON", "OFF"}}, "Trigger Reset"},
                    SBKorCase{"StorageUnitOnly", {{"OFF", "ON"}}, "SB-Kor"},
                    SBKorCase{"BothOnTwoCameras", {{"OFF", "ON"}, {"ON", "OFF"}}, "Trigger Reset, SB-Kor"},
                    SBKorCase{"BothOnOneCamera", {{"ON", "ON"}}, "Trigger Reset, SB-Kor"}),
    [](const testing::TestParamInfo<SBKorCase>& info) { return std::string(info.param.name); });

TEST(SBKorCheck, EachCameraRoundsByItsOwnRule)
{
    Cameras cameras;
    std::vector<std::string> entries;
    for (const auto& [reset, storage] : {std::pair{"ON", "OFF"}, {"OFF", "ON"}, {"OFF", "OFF"}}) {
        FakeCameraDoc& doc = cameras.Add("Cam", "1000", "800x600", reset);
        doc.texts["sbkor"] = storage;
        doc.rounding = nullptr;
        doc.roundScript = [&entries](const std::string& entry, int32_t&, int32_t&, int32_t&) {
            entries.push_back(entry);
            return 1;
        };
    }
    CExFszCheckTrigSyncSBKor check(cameras.List(), 1, 0);
    EXPECT_TRUE(check.CheckAll());
    EXPECT_EQ(entries, (std::vector<std::string>{"RoundTriggerSyncToList", "RoundRecSettingWith"}))
        << "trigger reset by its rules, SB-Kor recording by the recording rules, the third not at all";
}

} // namespace

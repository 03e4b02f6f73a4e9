// Frame-straddling and shutter-line checks: which cameras must change, the
// warning text, the confirmation and the values written back.

#include "FakeWarningPresenter.h"
#include "RoundingCameras.h"

#include "camparam/CExFszCheckPIV.h"
#include "camparam/CRoundFszPZ1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kBz8Table = "HDR,"
                              "1 12000 12000 640x480 0 480 640 0,"
                              "1 8000 8000 1024x1024 0 1024 1024 0,"
                              "2 8000 8000 800x600 0 600 800 0,"
                              "3 8000 8000 640x480 0 480 640 0";

const std::string kReason4 =
    "If Variable Frame Rate function is turned off, the Frame Straddling function becomes effective.\n";
const std::string kCannot = "The Frame Straddling function is cannot be selected by a present setting.\n"
                            "The Frame Straddling function is turned ON by the following setting.\n\n";

class Cameras : public RoundingCameras {
public:
    FakeCameraDoc& AddBz8(const std::string& name, const std::string& rate, const std::string& size,
                          const std::string& straddling = "ON")
    {
        return RoundingCameras::AddBz8({{"name", name},          {"rate", rate},         {"size", size},
                                        {"shutter", "1/20000"},  {"straddling", straddling}, {"vfr", "ON"},
                                        {"est", "OFF"},          {"reset", "OFF"},       {"trigger", "START"},
                                        {"clock", "CLK"},        {"timing", "STANDARD"}, {"ae", "OFF FULL"},
                                        {"imageTrigger", "OFF"}, {"sizeTable", kBz8Table}});
    }
};

TEST(CheckFrameStraddling, ListsOnlyTheCamerasThatMustChange)
{
    Cameras cameras;
    cameras.AddBz8("Cam A", "12000", "800x600");                 // beyond the straddling limit
    cameras.AddBz8("Cam B", "2000", "1024x1024");                // valid as it is
    cameras.AddBz8("Cam C", "12000", "800x600", "---");          // no frame straddling
    CExFszCheckPIV check(cameras.List(), 4, 1);
    check.m_variableFrameRate = "OFF";

    EXPECT_FALSE(check.CheckFrameStraddling());
    EXPECT_EQ(check.GetMessage(), kReason4 + kCannot + "  Cam A : Rate: 8000, Size: 800x600\n");
    std::vector<WarningPIVFsz> warnings;
    check.GetWarningList(warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].GetDoc(), cameras.List()[0]);
    EXPECT_EQ(warnings[0].m_shutterText, "1/20000");
}

TEST(CheckFrameStraddling, NothingToWarnAboutWhileStraddlingStaysOff)
{
    Cameras cameras;
    cameras.AddBz8("Cam A", "12000", "800x600");
    cameras.AddBz8("Cam C", "12000", "800x600", "---");
    // Without the override the variable frame rate keeps frame straddling off.
    CExFszCheckPIV check(cameras.List(), 4, 1);
    EXPECT_TRUE(check.CheckFrameStraddling());
    EXPECT_EQ(check.GetMessage(), "");
    FakeWarningPresenter presenter;
    EXPECT_EQ(check.ShowWarning(presenter), -1);
    EXPECT_TRUE(presenter.shown.empty());
}

TEST(CheckFrameStraddling, ReasonSelectsTheFirstLine)
{
    struct Case {
        int reason;
        std::string first;
    } cases[] = {
        {1, "If Internal Sync Time is selected, the Frame Straddling function becomes effective.\n"},
        {2, "If BZ-HUB Time is selected, the Frame Straddling function becomes effective.\n"},
        {3, "If IRIG/T-HUB Time is selected, the Frame Straddling function becomes effective.\n"},
        {4, kReason4},
        {5, "If EST Sync is selected, the Frame Straddling function becomes effective.\n"},
        {6, "If A-EST Sync is selected, the Frame Straddling function becomes effective.\n"},
        {0, ""},
        {7, ""},
    };
    Cameras cameras;
    cameras.AddBz8("Cam A", "12000", "800x600");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        CExFszCheckPIV check(cameras.List(), c.reason, 1);
        check.m_variableFrameRate = "OFF";
        check.CheckFrameStraddling();
        EXPECT_EQ(check.GetMessage(), c.first + kCannot + "  Cam A : Rate: 8000, Size: 800x600\n");
    }
}

TEST(CheckFrameStraddling, JapaneseTextsAndDisplayedRate)
{
    LanguageScope japanese(win::LANG_JAPANESE);
    Cameras cameras;
    cameras.AddBz8("カメラA", "12000", "800x600").halveDisplayRate = true;
    CExFszCheckPIV check(cameras.List(), 4, 1);
    check.m_variableFrameRate = "OFF";
    EXPECT_FALSE(check.CheckFrameStraddling());
    EXPECT_EQ(check.GetMessage(),
              "録画速度可変機能を無効にしたため、フレームストラドリング撮影を有効にしますが、"
              "現在の設定ではフレームストラドリング撮影ができません。\n以下の設定でフレームストラドリング設定をONにします。\n\n"
              "  カメラA: 録画速度：4000、フレームサイズ：800x600\n");
}

TEST(FrameStraddlingWarning, AnswerDecidesWhetherTheValuesAreWritten)
{
    struct Case {
        const char* name;
        int button;
        int answer;
        bool custom;
        std::vector<std::string> sent;
    } cases[] = {
        {"FirstButtonApplies", 1, 6, false, {"SetRecFrameRateSize 8000 800x600"}},
        {"SecondButtonLeavesTheCamera", 2, 7, false, {}},
        // The custom rules round it, and both texts carry the custom mark.
        {"CustomSizeTextsGetTheMark", 1, 6, true, {"SetRecFrameRateSize 7538* 800x600*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cameras cameras;
        FakeCameraDoc& doc = cameras.AddBz8("Cam A", "12000", "800x600");
        doc.customActive = c.custom;
        CExFszCheckPIV check(cameras.List(), 4, 0);
        check.m_variableFrameRate = "OFF";
        ASSERT_FALSE(check.CheckFrameStraddling());

        FakeWarningPresenter presenter;
        presenter.answers = {c.button};
        const int answer = check.ShowWarning(presenter);
        EXPECT_EQ(answer, c.answer);
        if (answer == 6)
            check.ApplyWarningList();
        EXPECT_EQ(doc.sent, c.sent);
        ASSERT_EQ(presenter.shown.size(), 1u);
        EXPECT_EQ(presenter.shown[0].caption, "VARIR");
        EXPECT_EQ(presenter.shown[0].message, check.GetMessage());
        EXPECT_EQ(presenter.shown[0].firstButton, "OK");
        EXPECT_EQ(presenter.shown[0].secondButton, "Cancel");
    }
}

TEST(FrameStraddlingWarning, OtherAnswersPassThrough)
{
    Cameras cameras;
    cameras.AddBz8("Cam A", "12000", "800x600");
    CExFszCheckPIV check(cameras.List(), 4, 1);
    check.m_variableFrameRate = "OFF";
    check.CheckFrameStraddling();
    FakeWarningPresenter presenter;
    presenter.answers = {0};
    EXPECT_EQ(check.ShowWarning(presenter), 0);

    LanguageScope japanese(win::LANG_JAPANESE);
    presenter.answers = {2};
    check.ShowWarning(presenter);
    EXPECT_EQ(presenter.shown.back().secondButton, "ｷｬﾝｾﾙ");
}

TEST(CheckShutterLine, RoundsWithTheCorrectionRecord)
{
    // A PZ1 camera with the correction, at a rate the model does not offer.
    FakeCameraDoc pz;
    pz.bz8 = pz.pz1 = pz.sarnV5 = true;
    pz.pzSeries = true;
    pz.hasLineNoiseCorrect = true;
    pz.capabilities[5] = 0;
    pz.sensorClock = 80000000;
    pz.texts = {{"name", "Cam P"},  {"type", "pz1"},     {"rate", "1234"},  {"size", "640x480"},
                {"shutter", "1/5000"}, {"straddling", "OFF"}, {"est", "OFF"}, {"reset", "OFF"},
                {"vfr", "OFF"},      {"bitDepth", "12"},
                {"sizeTable", "HDR,HDR2,1 1000 1000 640x480 0 480 640 0"}};
    RoundFszEntryPoints rounding(pz, RoundFszEntryPoints::Family::Pz1);
    pz.rounding = &rounding;
    // A BZ8 camera with the function never rounds with a given record.
    Cameras cameras;
    FakeCameraDoc& bz = cameras.AddBz8("Cam B", "12000", "800x600");
    bz.hasLineNoiseCorrect = true;

    CExFszCheckShutLine check({&pz, cameras.List()[0]}, 0, 0);
    EXPECT_FALSE(check.CheckFrameStraddling());
    EXPECT_EQ(check.GetMessage(), kCannot + "  Cam P : Rate: 1000, Size: 640x480\n");
    const CRoundFszPrm& used = rounding.Table().GetPrm();
    EXPECT_EQ(used.m_straddling, 0);
    EXPECT_EQ(used.m_extCtrlOverride, 1);
    EXPECT_EQ(used.m_trigSyncOverride, -1);
    EXPECT_EQ(used.m_overrideBitDepth, -1);
}

} // namespace

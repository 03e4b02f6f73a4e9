// Settings addressed by kind: captions, value texts, applying a text to the
// camera and storing it offline, over a family that logs what reaches it.

#include "TestCameraDoc.h"
#include "camparam/CAESettingParam.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::TestCameraDoc;

struct Window : CameraDocHost {
    void ShowMessageWindow(const std::string& text) override { events.push_back("show " + text); }
    void CloseMessageWindow() override { events.push_back("close"); }
    std::vector<std::string> events;
};

// A family whose setters log "Name(text)" and answer `answer`, and whose
// lists are the script's.
class SettingDoc : public TestCameraDoc {
public:
    int Log(const char* name, const std::string& text)
    {
        calls.push_back(std::string(name) + "(" + text + ")");
        if (window)
            window->events.push_back(name);
        return answer;
    }
    int SetRecWhiteBalance(const std::string& t) override { return Log("SetRecWhiteBalance", t); }
    int SetEventFrame(int32_t on) override { return Log("SetEventFrame", on ? "1" : "0"); }
    int SetCamParam1026(int32_t on) override { return Log("SetCamParam1026", on ? "1" : "0"); }
    int SetRecParam2051(const std::string& t) override { return Log("SetRecParam2051", t); }
    int SetRecKnee(const std::string& t) override { return Log("SetRecKnee", t); }
    int SetKnee(const std::string& t) override { return Log("SetKnee", t); }
    int SetGain(const std::string& t) override { return Log("SetGain", t); }
    int SetGamma(const std::string& t) override { return Log("SetGamma", t); }
    int SetChroma(const std::string& t) override { return Log("SetChroma", t); }
    int SetWhiteBalance(const std::string& t) override { return Log("SetWhiteBalance", t); }
    int SetTrigIF(const std::string& t) override { return Log("SetTrigIF", t); }
    int SetEstModeFromDisplay(const std::string& t) override { return Log("SetEstModeFromDisplay", t); }
    int SetSyncClock(const std::string& t) override { return Log("SetSyncClock", t); }
    int SetLiveOrientationText(const std::string& t) override { return Log("live", t); }
    int SetPlayOrientationText(const std::string& t) override { return Log("play", t); }
    std::string GetDevType() override { return devType; }
    int SetOrientationByName(const std::string& t) override
    {
        SetFlipTopBottom(0);
        SetFlipLeftRight(0);
        return Log("SetOrientationByName", t);
    }
    std::string GetRecKnee() override { return "KNEE-TEXT"; }
    int32_t GetRecTriggerFrame() override { return -25; }

    int GetKneeList(std::vector<std::string>& list) override { return Offer(list); }
    int GetGainList(std::vector<std::string>& list) override { return Offer(list); }
    int GetGammaList(std::vector<std::string>& list) override { return Offer(list); }
    int GetPlayChromaList(std::vector<std::string>& list) override { return Offer(list); }
    int GetTriggerList(std::vector<std::string>& list) override { return Offer(list); }
    int Offer(std::vector<std::string>& list)
    {
        list.insert(list.end(), offered.begin(), offered.end());
        return hasLists ? 1 : 0;
    }

    int answer = 1;
    bool hasLists = true;
    std::vector<std::string> offered{"A", "B"};
    std::string devType = "sa5";
    std::shared_ptr<Window> window;
};

TEST(SettingKinds, CaptionsAreSharedByPairsAndEmptyWithoutARow)
{
    TestCameraDoc doc;
    const struct {
        int32_t kind;
        const char* caption;
    } cases[] = {
        {2, "Frame Rate"}, {3, "Frame Rate"}, {9, "Knee"}, {18, "Knee"}, {13, "Comment"}, {23, "Comment"},
        {29, "Seg"}, {109, "Luminance encoding"}, {32, ""}, {31, ""}, {-1, ""}, {165, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.GetSettingCaption(c.kind), c.caption) << c.kind;
}

TEST(SettingKinds, TextsComeFromTheKindsGetter)
{
    SettingDoc doc;
    doc.Saving().stateText = "Saved";
    doc.aeSetting = "ON CENTER HIGH 7";
    const struct {
        int32_t kind;
        const char* text;
    } cases[] = {
        {9, "KNEE-TEXT"}, {31, "OFF"}, {37, "Saved"}, {63, "ON"}, {65, "CENTER"}, {67, "7"},
        {152, "RAM"},     {43, ""},    {32, ""},      {25, "100pps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.GetSettingText(c.kind), c.text) << c.kind;
}

// Each row: what one apply sends to the camera, and its answer.
TEST(SettingKinds, ApplyRoutesToTheKindsSetter)
{
    const struct {
        int32_t kind;
        const char* text;
        int answer;
        std::vector<std::string> calls;
        int result;
    } cases[] = {
        {9, "ON", 1, {"SetRecKnee(ON)"}, 1},
        {9, "ON", 0, {"SetRecKnee(ON)"}, 0},
        {18, "OFF", 1, {"SetKnee(OFF)"}, 1},
        // The comparison with "ON" is exact.
        {31, "on", 1, {"SetEventFrame(0)"}, 1},
        {31, "ON", 1, {"SetEventFrame(1)"}, 1},
        {39, "ON", 1, {"SetCamParam1026(1)"}, 1},
        {43, "12.7 frames", 1, {"SetRecParam2051(12)"}, 1},
        // Read-only kinds and kinds without a row change nothing.
        {3, "1000", 1, {}, 0},
        {32, "1", 1, {}, 0},
        {165, "1", 1, {}, 0},
        // A trigger interface whose input the camera cannot take alone
        // goes without it.
        {127, "BOTH POSI NEGA", 1, {"SetTrigIF( POSI NEGA)"}, 1},
        {127, "TRIG1 POSI NEGA", 1, {"SetTrigIF(TRIG1 POSI NEGA)"}, 1},
        {86, "A-EST Sync(High accuracy)", 0, {"SetEstModeFromDisplay(A-EST Sync(High accuracy))"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.text);
        SettingDoc doc;
        doc.answer = c.answer;
        EXPECT_EQ(doc.ApplySetting(c.kind, c.text), c.result);
        EXPECT_EQ(doc.calls, c.calls);
    }
}

TEST(SettingKinds, ModelEightSendsTheInterfaceUnchangedAndPicksTheSyncClock)
{
    SettingDoc doc;
    doc.devType = "bz8-100";
    EXPECT_EQ(doc.ApplySetting(127, "BOTH POSI NEGA"), 1);
    EXPECT_EQ(doc.ApplySetting(86, "A-EST Sync(High accuracy)"), 1);
    EXPECT_EQ(doc.ApplySetting(86, "EST"), 1);
    EXPECT_EQ(doc.calls, (std::vector<std::string>{"SetTrigIF(BOTH POSI NEGA)",
                                                   "SetEstModeFromDisplay(A-EST Sync(High accuracy))",
                                                   "SetSyncClock(CLK)", "SetEstModeFromDisplay(EST)",
                                                   "SetSyncClock(LINE)"}));
}

// The message window stays up while the white balance is measured, also
// when the camera refuses.
TEST(SettingKinds, WhiteBalanceSetShowsTheMessageWindowAroundTheSetter)
{
    for (int answer : {1, 0}) {
        SettingDoc doc;
        doc.answer = answer;
        doc.window = std::make_shared<Window>();
        doc.SetHost(doc.window);
        EXPECT_EQ(doc.ApplySetting(8, "SET"), answer);
        EXPECT_EQ(doc.window->events, (std::vector<std::string>{"show calicurating white balanse...",
                                                                "SetRecWhiteBalance", "close"}));
        doc.window->events.clear();
        doc.ApplySetting(8, "AUTO");
        EXPECT_EQ(doc.window->events, std::vector<std::string>{"SetRecWhiteBalance"});
    }
}

TEST(SettingKinds, AeFieldsChangeOneAtATime)
{
    SettingDoc doc;
    doc.aeSetting = "ON FULL HIGH 3";
    EXPECT_EQ(doc.ApplySetting(65, "  CENTER  "), 1);
    EXPECT_EQ(doc.aeSetting, "ON CENTER HIGH 3");
    EXPECT_EQ(doc.ApplySetting(67, "12"), 1);
    EXPECT_EQ(doc.aeSetting, "ON CENTER HIGH 12");
    EXPECT_EQ(doc.ApplySetting(63, "OFF"), 1);
    EXPECT_EQ(CAESettingParam(doc.aeSetting).On, 0);

    doc.aeSetting = "---";
    EXPECT_EQ(doc.ApplySetting(63, "ON"), 0) << "a camera without AE";
    EXPECT_EQ(doc.aeSetting, "---");
}

// A quarter turn shows the other way round when exactly one flip is set.
TEST(SettingKinds, RotationSendsTheAngleAndMirrorsTheDisplay)
{
    SettingDoc doc;
    doc.connected = true;
    doc.SetFlipLeftRight(1);
    EXPECT_EQ(doc.ApplySetting(56, "270"), 1);
    EXPECT_EQ(doc.calls, std::vector<std::string>{"live(270 H)"});
    EXPECT_EQ(doc.GetRotationAngle(), 90);

    // Unmirrored again: the stored angle goes out with the new flips and
    // the display turns back.
    doc.calls.clear();
    EXPECT_EQ(doc.ApplySetting(57, "None"), 1);
    EXPECT_EQ(doc.calls, (std::vector<std::string>{"SetOrientationByName(None)", "live(270 N)"}));
    EXPECT_EQ(doc.GetRotationAngle(), 270);

    doc.calls.clear();
    doc.SetStatusText("READY");
    doc.SetFlipLeftRight(0);
    EXPECT_EQ(doc.ApplySetting(56, "180 deg"), 1);
    EXPECT_EQ(doc.calls, (std::vector<std::string>{"live(180 N)", "play(180 N)"}));
    EXPECT_EQ(doc.GetRotationAngle(), 180);
    EXPECT_EQ(doc.GetSettingText(56), "180 ");
}

TEST(SettingKinds, StoreTakesOnlyOfferedValues)
{
    SettingDoc doc;
    EXPECT_EQ(doc.StoreSetting(9, "B "), 1);
    EXPECT_EQ(doc.RecParamFile().Value(CRecParam::KNEE), "B ");
    EXPECT_EQ(doc.StoreSetting(9, "C"), 0);
    EXPECT_EQ(doc.RecParamFile().Value(CRecParam::KNEE), "B ") << "a value not offered is not stored";

    EXPECT_EQ(doc.StoreSetting(15, "A"), 1);
    EXPECT_EQ(doc.RecParamFile().Value(CRecParam::TRIGGER), "A");
    EXPECT_EQ(doc.RecParamFile().Value(CRecParam::TRIGGER_VAL), "-25");

    EXPECT_EQ(doc.StoreSetting(13, "any words"), 1);
    EXPECT_EQ(doc.RecParamFile().Value(CRecParam::COMMENT), "any words");
    EXPECT_EQ(doc.StoreSetting(3, "A"), 0) << "a play kind without a store";
    EXPECT_TRUE(doc.calls.empty());

    doc.hasLists = false;
    EXPECT_EQ(doc.StoreSetting(10, "A"), 0);
    EXPECT_EQ(doc.RecParamFile().Value(CRecParam::GAIN), "") << "no list stores the empty text";
}

// The play kinds 18 to 21 pass an offered value to their play setters as
// 17 and 22 to 24 do.
TEST(SettingKinds, StoreOfPlayKindsCallsThePlaySetters)
{
    const struct {
        int32_t kind;
        const char* call;
    } cases[] = {{18, "SetKnee(A)"}, {19, "SetGain(A)"}, {20, "SetGamma(A)"}, {21, "SetChroma(A)"}};
    for (const auto& c : cases) {
        SettingDoc doc;
        EXPECT_EQ(doc.StoreSetting(c.kind, "A"), 1) << c.kind;
        EXPECT_EQ(doc.StoreSetting(c.kind, "Z"), 0) << c.kind;
        EXPECT_EQ(doc.calls, std::vector<std::string>{c.call});
    }
}

TEST(SettingKinds, BaseListsOfRotationAndOrientationNeedACamera)
{
    TestCameraDoc doc;
    std::vector<std::string> list;
    EXPECT_EQ(doc.GetOptionList(56, list), 0);
    EXPECT_EQ(doc.GetOptionList(57, list), 0);
    EXPECT_TRUE(list.empty());
    doc.connected = true;
    EXPECT_EQ(doc.GetOptionList(56, list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"0 ", "90 ", "180 ", "270 "}));
    list.clear();
    EXPECT_EQ(doc.GetOptionList(57, list), 1);
    EXPECT_EQ(list, (std::vector<std::string>{"None", "TopBottom", "LeftRight", "All"}));
    list.clear();
    EXPECT_EQ(doc.GetOptionList(152, list), 1);
    EXPECT_EQ(list, std::vector<std::string>{"RAM"});
}

} // namespace

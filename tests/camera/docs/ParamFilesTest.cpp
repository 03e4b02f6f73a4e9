// The loaded parameter files: offline texts, and sending a file to the
// camera it belongs to, in its fixed order, with every failure told.

#include "TestCameraDoc.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using camdoctest::TestCameraDoc;

// A family whose setters log "Setter(value)" and refuse the scripted ones.
struct SettingDoc : TestCameraDoc {
    SettingDoc()
    {
        TableEntry().Nickname = "CAM1";
        TableEntry().Cid = "0012";
    }
    std::string GetDevType() override { return "bz5"; }
    int Set(const char* name, const std::string& value)
    {
        sent.push_back(std::string(name) + "(" + value + ")");
        return refused.count(name) != 0 ? 0 : 1;
    }
    int SetEventFrame(int32_t on) override { return Set("SetEventFrame", on ? "1" : "0"); }
    int SetRecChroma(const std::string& v) override { return Set("SetRecChroma", v); }
    int SetRecFrameSizeStr(const std::string& v) override { return Set("SetRecFrameSizeStr", v); }
    int SetRecFrameRateStr(const std::string& v) override { return Set("SetRecFrameRateStr", v); }
    int SetRecGain(const std::string& v) override { return Set("SetRecGain", v); }
    int SetRecShutterSpeed(const std::string& v) override { return Set("SetRecShutterSpeed", v); }
    int SetRecWhiteBalance(const std::string& v) override { return Set("SetRecWhiteBalance", v); }
    int SetGain(const std::string& v) override { return Set("SetGain", v); }
    int SetKnee(const std::string& v) override { return Set("SetKnee", v); }

    struct Window : CameraDocHost {
        void ShowMessageWindow(const std::string& text) override { shown.push_back(text); }
        void CloseMessageWindow() override { ++closed; }
        std::vector<std::string> shown;
        int closed = 0;
    };
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::vector<std::string> sent;
    std::set<std::string> refused;
};

void Identify(CRecParam& record, const char* type)
{
    record.SetValue(CRecParam::NICKNAME, "CAM1");
    record.SetValue(CRecParam::CID, "0012");
    record.SetValue(CRecParam::DEV_TYPE, type);
}

TEST(ParamFileTexts, OfflineTheFilesValuesElseAPlaceholder)
{
    TestCameraDoc doc;
    EXPECT_EQ(doc.GetRecKnee(), "") << "knee has an empty placeholder";
    EXPECT_EQ(doc.GetRecGain(), "---");
    doc.RecParamFile().SetValue(CRecParam::GAIN, "6dB");
    doc.PlayParamFile().SetItemText(CPlayParam::KNEE, "3");
    EXPECT_EQ(doc.GetRecGain(), "6dB");
    EXPECT_EQ(doc.GetPlayKnee(), "3");
    doc.connected = true;
    EXPECT_EQ(doc.GetRecGain(), "---") << "a connected camera answers for itself";
    EXPECT_EQ(doc.GetPlayKnee(), "");
}

TEST(ParamFileSend, FixedOrderShutterValueFirstAndSizeBeforeRate)
{
    ui::MessageBoxAnswers boxes;
    SettingDoc doc;
    doc.SetHost(doc.window);
    doc.SetTitle("T1");
    Identify(doc.RecParamFile(), "bz5");
    for (const auto& [key, value] : std::map<CRecParam::Key, const char*>{{CRecParam::WB, "5600K"},
                                                                          {CRecParam::SHUTTER, "1/2000"},
                                                                          {CRecParam::SHUTTER_VAL, "500"},
                                                                          {CRecParam::FRAME_RATE_STR, "1000"},
                                                                          {CRecParam::FRAME_SIZE_STR, "640x480"},
                                                                          {CRecParam::EVTFRM_ENB, "TRUE"}})
        doc.RecParamFile().SetValue(key, value);

    EXPECT_EQ(doc.RecParamFileCommandSend(true), 1);
    EXPECT_EQ(doc.sent, (std::vector<std::string>{"SetEventFrame(1)", "SetRecFrameSizeStr(640x480)",
                                                  "SetRecFrameRateStr(1000)", "SetRecShutterSpeed(500)",
                                                  "SetRecShutterSpeed(1/2000)", "SetRecWhiteBalance(5600K)"}));
    EXPECT_EQ(doc.window->shown, std::vector<std::string>{"Setting parameters to 'CAM1 CAMERA T1 ' ..."});
    EXPECT_EQ(doc.window->closed, 1);
    EXPECT_TRUE(boxes.Asked().empty());
}

// Unlike a silent success, every failed key is told and the send fails,
// although the keys after it are still sent.
TEST(ParamFileSend, FailedSettersAreListedAndFailTheSend)
{
    ui::MessageBoxAnswers boxes;
    SettingDoc doc;
    Identify(doc.RecParamFile(), "bz5");
    doc.RecParamFile().SetValue(CRecParam::CHROMA, "2");
    doc.RecParamFile().SetValue(CRecParam::GAIN, "99dB");
    doc.RecParamFile().SetValue(CRecParam::WB, "5600K");
    doc.refused = {"SetRecChroma", "SetRecGain"};
    EXPECT_EQ(doc.RecParamFileCommandSend(false), 0);
    EXPECT_EQ(doc.sent.size(), 3u);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("Error: SetRecChroma(2)\nError: SetRecGain(99dB)\n"), std::string::npos);
}

TEST(ParamFileSend, FileOfAnotherCameraIsToldAndNotSent)
{
    ui::MessageBoxAnswers boxes;
    SettingDoc doc;
    doc.SetHost(doc.window);
    Identify(doc.RecParamFile(), "bz8");
    doc.RecParamFile().SetValue(CRecParam::GAIN, "6dB");
    EXPECT_EQ(doc.RecParamFileCommandSend(true), 0);
    EXPECT_TRUE(doc.sent.empty());
    EXPECT_TRUE(doc.window->shown.empty());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("another camera (CAM1, 0012, bz8)"), std::string::npos);
}

TEST(ParamFileSend, PlayFileNeedsAPlayableRecording)
{
    ui::MessageBoxAnswers boxes;
    SettingDoc doc;
    CPlayParam& play = doc.PlayParamFile();
    play.SetItemText(CPlayParam::NICKNAME, "CAM1");
    play.SetItemText(CPlayParam::CID, "0012");
    play.SetItemText(CPlayParam::DEV_TYPE, "bz5");
    play.SetItemText(CPlayParam::KNEE, "3");
    play.SetItemText(CPlayParam::GAIN, "6dB");
    doc.connected = true;
    doc.SetNoPlayData(true);
    EXPECT_EQ(doc.PlayParamFileCommandSend(true), 1) << "nothing to apply it to";
    EXPECT_TRUE(doc.sent.empty());

    doc.SetNoPlayData(false);
    doc.SetNodeNumber(3);
    doc.refused = {"SetKnee"};
    EXPECT_EQ(doc.PlayParamFileCommandSend(true), 0);
    EXPECT_EQ(doc.sent, (std::vector<std::string>{"SetGain(6dB)", "SetKnee(3)"}));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("Error: SetKnee[3](3)"), std::string::npos);
}

} // namespace

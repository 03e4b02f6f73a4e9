// The camera's record of a "*.prm" file, filled from and applied to the
// document, and loading a "*.rec" file, good or damaged.

#include "TestCameraDoc.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using camdoctest::TestCameraDoc;

struct Records : CameraDocHost {
    const CSarnParamFile& ParamFileRecords() const override { return records; }
    CSarnParamFile records;
};

// A family whose setters log "Setter(value)" and refuse the scripted ones.
struct PrmDoc : TestCameraDoc {
    PrmDoc()
    {
        TableEntry().Nickname = "CAM1";
        TableEntry().Cid = "0012";
        TableEntry().IpAddress = "10.0.0.5";
        TableEntry().DevType = "bz5";
        SetHost(host);
    }
    int Set(const char* name, const std::string& value)
    {
        sent.push_back(std::string(name) + "(" + value + ")");
        return refused.count(name) != 0 ? 0 : 1;
    }
    std::string GetDevType() override { return TableEntry().DevType; }
    std::string GetLowLight() override { return lowLight; }
    std::string GetRecFrameRateStr() override { return "500"; }
    std::string GetRecFrameSizeStr() override { return "640x480"; }
    std::string GetRecShutterSpeed() override { return "1/1000"; }
    std::string GetRecTrigger() override { return "CENTER"; }
    int32_t GetRecTriggerFrame() override { return -12; }
    int SetRecGain(const std::string& v) override { return Set("SetRecGain", v); }
    int SetRecWhiteBalance(const std::string& v) override { return Set("SetRecWhiteBalance", v); }
    int SetRecFrameRateStr(const std::string& v) override { return Set("SetRecFrameRateStr", v); }
    int SetRecFrameSizeStr(const std::string& v) override { return Set("SetRecFrameSizeStr", v); }
    int SetRecTriggerFrame(const std::string& v) override { return Set("SetRecTriggerFrame", v); }
    int SetRecMethod(const std::string& n, const std::string& m) override { return Set("SetRecMethod", n + " " + m); }
    int SetLowLight(const std::string& v) override { return Set("SetLowLight", v); }
    int SetLiveRateText(const std::string& v) override { return Set("SetLiveRateText", v); }
    int SetLutSel(const std::string& v) override { return Set("SetLutSel", v); }
    int SetCustomLut(const std::string& v) override { return Set("SetCustomLut", v); }
    int SetCamParam1096Text(const std::string& v) override { return Set("SetCamParam1096Text", v); }
    int SetCamParam1095Text(const std::string& v) override { return Set("SetCamParam1095Text", v); }

    // The calls whose name starts with prefix.
    std::vector<std::string> Sent(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& call : sent)
            if (call.rfind(prefix, 0) == 0)
                out.push_back(call);
        return out;
    }

    std::shared_ptr<Records> host = std::make_shared<Records>();
    std::vector<std::string> sent;
    std::set<std::string> refused;
    std::string lowLight;
};

CSarnParam ThisCamerasRecord()
{
    CSarnParam r;
    r.Nickname = "CAM1";
    r.Cid = "0012";
    r.IpAddress = "10.0.0.5";
    return r;
}

TEST(PrmRecord, FilledFromTheTableEntryAndTheGetters)
{
    PrmDoc doc;
    doc.lowLight = "ON";
    CSarnParam r;
    r.EstMode = "kept";
    doc.GetParamFileRecord(r);
    EXPECT_EQ(r.Nickname, "CAM1");
    EXPECT_EQ(r.IpAddress, "10.0.0.5");
    EXPECT_EQ(r.DevType, "bz5");
    EXPECT_EQ(r.FrameRateStr, "500");
    EXPECT_EQ(r.Shutter, "1/1000");
    EXPECT_EQ(r.Trigger, "CENTER");
    EXPECT_EQ(r.TriggerVal, -12);
    EXPECT_EQ(r.LowLight, "ON");
    EXPECT_EQ(r.Gain, "---") << "offline without a loaded file";
    EXPECT_EQ(r.EstMode, "kept") << "fields the base does not know stay";
}

TEST(PrmRecord, DualRecordingDoublesTheRate)
{
    const struct {
        const char* method;
        const char* rate;
        const char* sent;
    } cases[] = {{"DUAL", "500", "1000"}, {"NORMAL", "500", "500"}, {"DUAL", "fast", "0"}};
    for (const auto& c : cases) {
        PrmDoc doc;
        CSarnParam r = ThisCamerasRecord();
        r.RecMethod = c.method;
        r.FrameRateStr = c.rate;
        r.FrameSizeStr = "640x480";
        doc.host->records.push_back(r);
        EXPECT_EQ(doc.ApplyParamFileRecord(""), 1) << c.method;
        EXPECT_EQ(doc.Sent("SetRecFrame"), (std::vector<std::string>{std::string("SetRecFrameRateStr(") + c.sent + ")",
                                                                      "SetRecFrameSizeStr(640x480)"}));
    }
}

TEST(PrmRecord, CustomLutOnlyWithAllThreeValues)
{
    PrmDoc doc;
    CSarnParam r = ThisCamerasRecord();
    r.LutSel = "LUT2";
    r.LutCustomMin = 10;
    r.LutCustomMax = -1;
    r.LutCustomGamma = 100;
    doc.host->records.push_back(r);
    EXPECT_EQ(doc.ApplyParamFileRecord(""), 1);
    EXPECT_EQ(doc.Sent("SetLut"), std::vector<std::string>{"SetLutSel(LUT2)"});
    EXPECT_TRUE(doc.Sent("SetCustomLut").empty());

    doc.sent.clear();
    doc.host->records[0].LutCustomMax = 900;
    doc.ApplyParamFileRecord("");
    EXPECT_EQ(doc.Sent("SetCustomLut"), std::vector<std::string>{"SetCustomLut(10 900 100)"});
}

TEST(PrmRecord, LSeriesFiltersGoAsTenthsAndLowLightAsLiveRate)
{
    // This family answers none of the further L-series settings.
    ui::MessageBoxAnswers boxes;
    PrmDoc doc;
    doc.TableEntry().DevType = "l5_x";
    CSarnParam r = ThisCamerasRecord();
    r.Est1Filter = "2.75";
    r.Trig1Filter = "";
    r.LowLight = "2000";
    doc.host->records.push_back(r);
    doc.ApplyParamFileRecord("");
    EXPECT_EQ(doc.Sent("SetCamParam109"),
              (std::vector<std::string>{"SetCamParam1096Text(27)", "SetCamParam1095Text(0)"}));
    EXPECT_EQ(doc.Sent("SetL"), (std::vector<std::string>{"SetLiveRateText(2000)"}));
}

TEST(PrmRecord, OnlyTheRecordsOfThisCameraApply)
{
    PrmDoc doc;
    CSarnParam other = ThisCamerasRecord();
    other.IpAddress = "10.0.0.6";
    other.Gain = "x8";
    CSarnParam mine = ThisCamerasRecord();
    mine.Gain = "x2";
    doc.host->records.push_back(other);
    doc.host->records.push_back(mine);
    EXPECT_EQ(doc.ApplyParamFileRecord(""), 1);
    EXPECT_EQ(doc.Sent("SetRecGain"), std::vector<std::string>{"SetRecGain(x2)"});
}

// Unlike a silent success, refused settings are listed and fail the apply.
TEST(PrmRecord, RefusedSettersAreListedAndFailTheApply)
{
    ui::MessageBoxAnswers boxes;
    PrmDoc doc;
    CSarnParam r = ThisCamerasRecord();
    r.Gain = "x99";
    r.FrameRateStr = "1000";
    doc.host->records.push_back(r);
    doc.refused = {"SetRecGain"};
    EXPECT_EQ(doc.ApplyParamFileRecord(""), 0);
    EXPECT_FALSE(doc.Sent("SetRecFrameRateStr").empty()) << "the keys after a refusal are still sent";
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("Error: SetRecGain(x99)"), std::string::npos);
}

TEST(PrmRecord, UnreadableFileIsToldAndNothingApplied)
{
    ui::MessageBoxAnswers boxes;
    testing_support::TempDir dir;
    PrmDoc doc;
    EXPECT_EQ(doc.ApplyParamFileRecord((dir / "missing.prm").string()), 0);
    EXPECT_TRUE(doc.sent.empty());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("missing.prm"), std::string::npos);
}

std::string Fixture(const char* name)
{
    return (std::filesystem::path(std::getenv("VARIR_TEST_DATA")) / "camera" / name).string();
}

TEST(RecFile, ThisCamerasFileShowsOfflineAndIsSent)
{
    ui::MessageBoxAnswers boxes;
    PrmDoc doc;
    ASSERT_TRUE(doc.LoadRecParamFile(Fixture("this_camera.rec")));
    EXPECT_EQ(doc.GetSettingText(10), "x2");
    EXPECT_EQ(doc.GetSettingText(9), "") << "no KNEE in the file";
    EXPECT_EQ(doc.GetSettingText(11), "---") << "no GAMMA in the file";
    doc.connected = true;
    EXPECT_EQ(doc.RecParamFileCommandSend(true), 1);
    EXPECT_EQ(doc.sent, (std::vector<std::string>{"SetRecGain(x2)", "SetRecWhiteBalance(5600K)"}));
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST(RecFile, AnotherCamerasFileIsToldAndNotSent)
{
    ui::MessageBoxAnswers boxes;
    PrmDoc doc;
    ASSERT_TRUE(doc.LoadRecParamFile(Fixture("other_camera.rec")));
    doc.connected = true;
    EXPECT_EQ(doc.RecParamFileCommandSend(true), 0);
    EXPECT_TRUE(doc.sent.empty());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("another camera"), std::string::npos);
}

// A damaged file leaves what was loaded before and names what is wrong.
TEST(RecFile, DamagedFileKeepsTheLoadedRecord)
{
    const std::string good = testing_support::TempDir::read(Fixture("this_camera.rec"));
    std::string garbled = good;
    garbled.replace(garbled.find("TRIGGER_VAL=-25"), 15, "TRIGGER_VAL=-2O");
    const struct {
        const char* name;
        std::string text;
        const char* fault;
    } cases[] = {
        {"MissingSection", good.substr(good.find('\n') + 1), "[REC_PARAM]"},
        {"GarbledNumber", garbled, "TRIGGER_VAL=-2O"},
        {"TruncatedLine", good + "WB=56\nSHUTT", "\"SHUTT\""},
        {"Missing", "", "nowhere.rec"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::MessageBoxAnswers boxes;
        testing_support::TempDir dir;
        PrmDoc doc;
        ASSERT_TRUE(doc.LoadRecParamFile(Fixture("other_camera.rec")));
        const std::string path =
            c.text.empty() ? (dir / "nowhere.rec").string() : dir.write("damaged.rec", c.text).string();
        EXPECT_FALSE(doc.LoadRecParamFile(path));
        EXPECT_EQ(doc.RecParamFile().Value(CRecParam::GAIN), "x4") << "the loaded record is kept";
        EXPECT_EQ(doc.RecParamFile().Value(CRecParam::DEV_TYPE), "bz8");
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_NE(boxes.Asked()[0].text.find(c.fault), std::string::npos) << boxes.Asked()[0].text;
    }
}

// Names that are no recording-parameter file fail at once, and one past the
// size such a file can have is not read into memory; the loaded record stays.
TEST(RecFile, HostileFilesAreRefusedUnread)
{
    testing_support::TempDir dir;
    for (const testing_support::HostileFile& file : testing_support::MakeHostileFiles(dir, 64 * 1024)) {
        SCOPED_TRACE(file.kind);
        ui::MessageBoxAnswers boxes;
        PrmDoc doc;
        ASSERT_TRUE(doc.LoadRecParamFile(Fixture("other_camera.rec")));
        EXPECT_FALSE(doc.LoadRecParamFile(file.path.string()));
        EXPECT_EQ(doc.RecParamFile().Value(CRecParam::GAIN), "x4");
        ASSERT_EQ(boxes.Asked().size(), 1u);
        const std::string& text = boxes.Asked()[0].text;
        EXPECT_NE(text.find(file.path.string()), std::string::npos) << text;
        const bool past = std::string(file.kind) == "SparsePastTheLimit";
        EXPECT_EQ(text.find("larger than such a file can be (64 KB)") != std::string::npos, past) << text;
    }
}

} // namespace

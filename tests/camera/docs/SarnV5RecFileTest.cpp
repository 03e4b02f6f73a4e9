// The SDK-v5 camera's recording-parameter file, its own save of a
// recording, and the recording-mode tests, on the simulated camera.

#include "SimulatedV5Camera.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

// Setters log what they were sent; the one named in failing refuses.
struct SendingDoc : CSarnV5Doc {
    int Log(const char* name, const std::string& value)
    {
        sent.push_back(std::string(name) + "(" + value + ")");
        return failing == name ? 0 : 1;
    }
    int SetEventFrame(int32_t on) override { return Log("EventFrame", on ? "1" : "0"); }
    int SetLowLight(const std::string& v) override { return Log("LowLight", v); }
    int SetRecGain(const std::string& v) override { return Log("Gain", v); }
    int SetRecChroma(const std::string& v) override { return Log("Chroma", v); }
    int SetRecFrameRateStr(const std::string& v) override { return Log("Rate", v); }
    int SetRecFrameSizeStr(const std::string& v) override { return Log("Size", v); }
    int SetRecShutterSpeed(const std::string& v) override { return Log("Shutter", v); }
    int SetRecTrigger(const std::string& v) override { return Log("Trigger", v); }
    int SetRecTriggerFrame(const std::string& v) override { return Log("TriggerFrame", v); }
    int SetRecWhiteBalance(const std::string& v) override { return Log("WB", v); }
    int SelectSegmentText(const std::string& v) override { return Log("Segment", v); }
    int SetRecEstMode(const std::string& v) override { return Log("Est", v); }

    std::vector<std::string> sent;
    std::string failing;
};

constexpr const char* kThisCamera = "[REC_PARAM]\nNICKNAME=CAM1\nIPADDRESS=10.0.0.5\nCID=0012\nDEV_TYPE=bz5\n";

struct V5RecFile : testing::Test {
    V5RecFile()
    {
        doc.SetNodeNumber(1);
        doc.SetWaitContext(sim.Context());
        doc.SetControl(&sim.control);
        doc.UpdateCameraStatus();
        for (CDevCtlDoc* d : {static_cast<CDevCtlDoc*>(&doc), static_cast<CDevCtlDoc*>(&sim.doc)}) {
            d->TableEntry().Nickname = "CAM1";
            d->TableEntry().IpAddress = "10.0.0.5";
            d->TableEntry().Cid = "0012";
            d->TableEntry().DevType = "bz5";
        }
    }
    std::string File(const std::string& name, const std::string& text) { return dir.write(name, text).string(); }

    SimulatedV5Camera sim;
    SendingDoc doc;
    testing_support::TempDir dir;
    ui::MessageBoxAnswers boxes;
};

TEST_F(V5RecFile, IdentityIncludesTheIpAddress)
{
    struct Case {
        const char* name;
        const char* text;
        bool ours;
    } cases[] = {
        {"all four", kThisCamera, true},
        {"other address", "[REC_PARAM]\nNICKNAME=CAM1\nIPADDRESS=10.0.0.6\nCID=0012\nDEV_TYPE=bz5\n", false},
        {"no address", "[REC_PARAM]\nNICKNAME=CAM1\nCID=0012\nDEV_TYPE=bz5\n", false},
        {"other type", "[REC_PARAM]\nNICKNAME=CAM1\nIPADDRESS=10.0.0.5\nCID=0012\nDEV_TYPE=bz3\n", false},
    };
    for (const Case& c : cases) {
        CRecParam record;
        ASSERT_TRUE(record.Read(File("id.rec", c.text))) << c.name;
        EXPECT_EQ(doc.IsRecParamFileForCamera(record), c.ours) << c.name;
    }
}

TEST_F(V5RecFile, SettingsGoInTheFilesOrderRateBeforeSize)
{
    const std::string path = File("cam.rec", std::string(kThisCamera) +
                                                 "EVTFRM_ENB=TRUE\nFRAME_SIZE_STR=640x480\nFRAME_RATE_STR=1000\n"
                                                 "SHUTTER=1/1000\nSHUTTER_VAL=250\nTRIGGER_VAL=-25\nCURSEG=2\n"
                                                 "ESTMODE=EST1\n");
    EXPECT_EQ(doc.LoadRecFileToCamera(path), 1);
    EXPECT_EQ(doc.sent, (std::vector<std::string>{"EventFrame(1)", "Rate(1000)", "Size(640x480)", "Shutter(250)",
                                                  "Shutter(1/1000)", "TriggerFrame(-25)", "Segment(2)", "Est(EST1)"}));
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(V5RecFile, AFileOfAnotherCameraIsReportedAndSendsNothing)
{
    const std::string path = File("other.rec", "[REC_PARAM]\nNICKNAME=CAM2\nIPADDRESS=10.0.0.5\nCID=0012\n"
                                               "DEV_TYPE=bz5\nGAIN=x2\n");
    EXPECT_EQ(doc.LoadRecFileToCamera(path), 0);
    EXPECT_TRUE(doc.sent.empty());
    EXPECT_EQ(boxes.Asked().size(), 1u);
}

TEST_F(V5RecFile, AFailedSetterIsReportedTheOthersStillSent)
{
    doc.failing = "Gain";
    EXPECT_EQ(doc.LoadRecFileToCamera(File("cam.rec", std::string(kThisCamera) + "GAIN=x2\nWB=5600K\n")), 0);
    EXPECT_EQ(doc.sent, (std::vector<std::string>{"Gain(x2)", "WB(5600K)"}));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("GAIN=x2"), std::string::npos) << boxes.Asked()[0].text;
}

TEST_F(V5RecFile, ADamagedFileLeavesTheLoadedOneAndSendsNothing)
{
    ASSERT_TRUE(doc.LoadRecParamFile(File("cam.rec", std::string(kThisCamera) + "GAIN=x2\n")));
    EXPECT_EQ(doc.LoadRecFileToCamera(File("bad.rec", "NICKNAME=CAM1\nGAIN=x4\n")), 0) << "no section";
    EXPECT_TRUE(doc.sent.empty());
    EXPECT_EQ(doc.RecParamFile().Value(CRecParam::GAIN), "x2");
    EXPECT_EQ(doc.LoadRecFileToCamera(""), 1) << "the loaded file again";
    EXPECT_EQ(doc.sent, std::vector<std::string>{"Gain(x2)"});
}

TEST_F(V5RecFile, SavedSettingsLoadBackEventFrameOffIncluded)
{
    sim.camera->SetText(2512, "2000");
    const std::string path = (dir.path() / "saved.rec").string();
    ASSERT_TRUE(doc.SaveCameraToRecFile(path));
    CRecParam saved;
    ASSERT_TRUE(saved.Read(path));
    EXPECT_EQ(saved.Value(CRecParam::EVTFRM_ENB), "FALSE");
    EXPECT_EQ(saved.Value(CRecParam::IPADDRESS), "10.0.0.5");
    EXPECT_EQ(saved.Value(CRecParam::CURSEG), "1");
    EXPECT_EQ(saved.Value(CRecParam::GAIN), "0dB") << "the camera's recording gain";
    EXPECT_EQ(doc.LoadRecFileToCamera(path), 1) << (boxes.Asked().empty() ? "" : boxes.Asked()[0].text);
    ASSERT_FALSE(doc.sent.empty());
    EXPECT_EQ(doc.sent.front(), "EventFrame(0)");
    EXPECT_FALSE(doc.SaveCameraToRecFile((dir.path() / "missing" / "x.rec").string())) << "a folder that is not there";
}

TEST_F(V5RecFile, CameraSaveStartsOnItsConfirmation)
{
    sim.doc.SetSaveFilePath("/data/out/run1.tvr");
    EXPECT_EQ(sim.doc.FCSaveStart(), 1);
    const std::vector<std::string> log = sim.camera->Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "save /data/out/|run1.tvr"), log.end());

    sim.camera->Silence(7000);
    const uint32_t before = sim.clock;
    EXPECT_EQ(sim.doc.FCSaveStart(), 0) << "a confirmation that never comes";
    EXPECT_GT(sim.clock, before) << "waited in virtual time";

    sim.camera->SetConnected(false);
    EXPECT_EQ(sim.doc.FCSaveStart(), 0);
}

TEST_F(V5RecFile, RecordingModeTests)
{
    struct Case {
        const char* next;
        const char* recorded;
        bool burst;
        bool burstOrLinear;
        int16_t code;
    } cases[] = {
        {"BURST", "BURST(A)", true, true, 4},
        {"burst", "linear", false, true, 5},
        {"BURST(L)", "LINEAR", true, true, 5},
        {"NORMAL", "NORMAL", false, false, 2}, // the trigger mode of the recorded images: END
    };
    for (const Case& c : cases) {
        sim.camera->SetText(2038, c.next);
        sim.camera->SetText(3038, c.recorded);
        EXPECT_EQ(sim.doc.IsBurstRecording(), c.burst) << c.next;
        EXPECT_EQ(sim.doc.IsBurstOrLinearMode(), c.burstOrLinear) << c.recorded;
        sim.doc.ApplyRecordModeText();
        EXPECT_EQ(sim.doc.GetRecordingModeCode(), c.code) << c.recorded;
    }
}

TEST_F(V5RecFile, TransferSizeOfAllOrTheSaveRanges)
{
    sim.camera->SetText(2508, "1000");
    sim.camera->SetText(2512, "300");
    EXPECT_EQ(sim.doc.GetTransferFrameCount(1), 300);
    EXPECT_EQ(sim.doc.EstimateTransferBytes(1) - sim.doc.EstimateTransferBytes(0),
              1000 * int64_t(300 - sim.doc.GetSaveFrameCount()));
    sim.camera->SetText(3501, "1");
    EXPECT_EQ(sim.doc.GetTransferFrameCount(1), 0) << "no play data";
    EXPECT_EQ(sim.doc.EstimateTransferBytes(1), 0);
}

} // namespace

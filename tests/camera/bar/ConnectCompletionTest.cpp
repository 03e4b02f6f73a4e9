// The end of a connection: the scene list of the connected cameras (new
// scenes named in the save folder and kept unique, earlier ones refreshed
// in place), the download range handed to the first camera, the copy-frame
// reads and each camera's segment information read afresh; the camera
// frames refreshed and the DUAL-recording question.

#include "AllCamerasFixture.h"
#include "camera/docs/CameraDocHost.h"
#include "camparam/NumericSettingParams.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using bartest::CallLog;

class CompletionDoc : public bartest::ScriptedDoc {
public:
    CompletionDoc(CallLog& log, std::string name) : ScriptedDoc(log, 9, name), log_(log) {}
    int StoreCustomSizeText() override
    {
        Log("custom size");
        return 1;
    }
    int32_t GetCopyFrameCount() override { return copyCount; }
    int GetSBKorCopyFrame(CSBKorCopyFrm& record) override
    {
        record.Value3 = copyRecord;
        return 1;
    }
    bool KeepsOutputName() override { return keepsName; }
    bool IsDualPlayMode() override { return dual; }
    void ApplyConnectRange(double start, double end) override
    {
        ranges.emplace_back(start, end);
        Log("range");
    }
    void RefreshAfterConnect() override { Log("refreshed"); }
    void RefreshSegmentInfo() override { Log("segments"); }
    int CameraCommand8() override
    {
        Log("copy frames");
        return 1;
    }

    int32_t copyCount = 0;
    int32_t copyRecord = 0;
    bool keepsName = false;
    bool dual = false;
    std::vector<std::pair<double, double>> ranges;

private:
    void Log(const std::string& what) { log_.push_back(name + " " + what); }
    CallLog& log_;
};

// The frames of the camera documents, as the documents reach them.
struct FrameHost : CameraDocHost {
    std::vector<const CDevCtlDoc*> refreshed;
    void RefreshDocFrame(CDevCtlDoc& doc) override { refreshed.push_back(&doc); }
};

// An application that asks whether the frame counter shows frames.
struct AskingHost : bartest::RecordingHost {
    bool AsksFrameCounterQuestion() const override { return true; }
};

class ConnectCompletion : public bartest::AllCamerasFixture, public ::testing::Test {
protected:
    ConnectCompletion() { host->saveFolder = dir.path().string(); }
    std::shared_ptr<CompletionDoc> AddDoc(const std::string& name, const std::string& number, bool connected = true)
    {
        auto doc = std::make_shared<CompletionDoc>(log, name);
        made.push_back(doc); // the bar's maps and scenes may still name it
        doc->TableEntry().Nickname = name;
        doc->number = number;
        doc->connected = connected;
        source->docs.push_back(doc);
        bar->SetNodeEntry(camerabar::kFamilyV5, static_cast<int32_t>(source->docs.size()), doc.get(), nullptr);
        bar->Family(camerabar::kFamilyV5).Nodes += 1;
        return doc;
    }
    std::vector<std::string> SceneNames() const
    {
        std::vector<std::string> names;
        for (const SceneParam& scene : bar->Downloads().Scenes())
            names.push_back(scene.GetOutputName());
        return names;
    }
    CallLog Calls(const std::string& word) const
    {
        CallLog kept;
        for (const std::string& entry : log) {
            if (entry.find(word) != std::string::npos)
                kept.push_back(entry);
        }
        return kept;
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& request : boxes.Asked())
            texts.push_back(request.text);
        return texts;
    }

    testing_support::TempDir dir;
    std::vector<std::shared_ptr<CompletionDoc>> made;
};

TEST_F(ConnectCompletion, AFirstConnectionListsEachConnectedCameraUnderAUniqueName)
{
    auto a = AddDoc("CAM", "1");
    AddDoc("OFF", "2", false);
    auto c = AddDoc("CAM", "1");
    bar->OnConnectComplete();

    ASSERT_EQ(bar->Downloads().Scenes().size(), 2u);
    const std::vector<std::string> names = SceneNames();
    EXPECT_NE(names[0], names[1]) << "two cameras of one name never write one output";
    for (const SceneParam& scene : bar->Downloads().Scenes()) {
        EXPECT_EQ(scene.m_strOutFolder, dir.path().string());
        EXPECT_EQ(scene.m_bRecording, 1);
        EXPECT_NE(scene.GetOutputName().find("CAM-C01"), std::string::npos) << scene.GetOutputName();
    }
    // Every connected camera hands its range to the first one.
    EXPECT_EQ(a->ranges.size(), 2u);
    EXPECT_TRUE(c->ranges.empty());
    EXPECT_EQ(Calls("custom size"), (CallLog{"CAM custom size", "CAM custom size"}));
    EXPECT_EQ(Calls("refreshed"), (CallLog{"CAM refreshed", "CAM refreshed"}));
    EXPECT_EQ(bar->IsConnected(), 1);
}

TEST_F(ConnectCompletion, AReconnectionRefreshesItsScenesInPlaceAndKeepsAUsersName)
{
    struct Case {
        const char* name;
        bool keepsName;
        bool renamed;
    };
    const Case cases[] = {{"the camera's own name", false, true}, {"a name the user gave", true, false}};
    // An earlier download wrote the name: the camera's own is numbered on.
    dir.write("Mine.tvr", "x");
    for (const Case& c : cases) {
        source->docs.clear();
        auto doc = AddDoc("CAM", "3");
        doc->keepsName = c.keepsName;
        SceneParam kept;
        kept.m_pDoc = bar->SceneCameras().CameraFor(*doc);
        kept.SetOutputPath(dir.path().string());
        kept.SetOutputName("Mine.tvr");
        bar->AssignSceneList(SceneList{kept});
        bar->SetConnected(false);
        bar->OnConnectComplete();

        ASSERT_EQ(bar->Downloads().Scenes().size(), 1u) << c.name << ": no second scene for the camera";
        const std::string name = bar->Downloads().Scenes()[0].GetOutputName();
        EXPECT_EQ(name, c.renamed ? "Mine-N001.tvr" : "Mine.tvr") << c.name;
        EXPECT_EQ(bar->Downloads().Scenes()[0].m_iCamNo, 3) << c.name << ": refreshed from the camera";
    }
}

TEST_F(ConnectCompletion, ACameraWithoutARecordingRateIsNamedInAWarning)
{
    auto doc = AddDoc("CAM", "1");
    doc->rate = "0";
    bar->OnConnectComplete();
    const std::vector<std::string> texts = BoxTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "frame rate error.(0)  CAM"), texts.end());
    EXPECT_EQ(bar->Downloads().Scenes().size(), 1u) << "the scene is made all the same";
}

TEST_F(ConnectCompletion, CopyFramesAreReadOnlyFromReadyCamerasWithNothingLeftToCopy)
{
    struct Case {
        const char* name;
        const char* devType;
        int32_t count;
        int32_t record;
        const char* status;
        int32_t repeats;
        size_t reads;
    };
    const Case cases[] = {
        {"a READY camera", "bz8", 0, 0, "READY", 1, 1},
        {"as many rounds as the application asks", "bz8", 0, 0, "READY", 2, 2},
        {"frames still counted", "bz8", 5, 0, "READY", 1, 0},
        {"frames still in the record", "bz8", 0, 7, "READY", 1, 0},
        {"not READY", "bz8", 0, 0, "VIEW", 1, 0},
        {"an L model", "l1m", 0, 0, "READY", 1, 0},
    };
    for (const Case& c : cases) {
        log.clear();
        source->docs.clear();
        auto doc = AddDoc("CAM", "1");
        doc->TableEntry().DevType = c.devType;
        doc->copyCount = c.count;
        doc->copyRecord = c.record;
        doc->SetStatus(c.status);
        host->copyFrameRepeats = c.repeats;
        bar->SetConnected(false);
        bar->OnConnectComplete();
        EXPECT_EQ(Calls("copy frames").size(), c.reads) << c.name;
    }
}

TEST_F(ConnectCompletion, ConnectedCamerasReadTheirSegmentsAgain)
{
    auto a = AddDoc("A", "1");
    AddDoc("B", "2", false);
    a->SetNoPlayData(false);
    bar->OnConnectComplete();
    EXPECT_EQ(Calls("segments"), (CallLog{"A segments"}));
    EXPECT_EQ(a->SegInfoCache().size(), 1u) << "the play segment's entry made again";
}

TEST_F(ConnectCompletion, EachConnectedCamerasFrameIsRefreshedOnce)
{
    const auto frames = std::make_shared<FrameHost>();
    auto a = AddDoc("A", "1");
    auto b = AddDoc("B", "2", false);
    auto c = AddDoc("C", "3");
    for (const auto& doc : {a, b, c})
        doc->SetHost(frames);
    bar->OnConnectComplete();
    EXPECT_EQ(frames->refreshed, (std::vector<const CDevCtlDoc*>{a.get(), c.get()}))
        << "a detached camera's frame is left alone";
    EXPECT_EQ(host->sequenceFrame.BusyCount(), 0) << "the wait around the add-ins' notice ends";

    // Synchronising a connected bar again leaves the frames as they are.
    bar->OnConnectComplete();
    EXPECT_EQ(frames->refreshed.size(), 2u);
}

TEST_F(ConnectCompletion, AFreshConnectionAsksAboutTheCounterOfItsDualRecordings)
{
    const auto asking = std::make_shared<AskingHost>();
    asking->saveFolder = dir.path().string();
    bar = std::make_unique<CSarnBar>(asking, Context());
    bar->SetCommandTargets(std::make_unique<bartest::RecordingTargets>(log, familyResults));
    AddDoc("LEFT", "1")->dual = true;
    AddDoc("MID", "2");
    bar->OnConnectComplete();
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("DUAL"), std::string::npos);
    EXPECT_NE(texts[0].find("\tLEFT"), std::string::npos);
    EXPECT_EQ(texts[0].find("MID"), std::string::npos);

    // Synchronising a connected bar again asks nothing.
    bar->OnConnectComplete();
    EXPECT_EQ(BoxTexts().size(), 1u);
}

} // namespace

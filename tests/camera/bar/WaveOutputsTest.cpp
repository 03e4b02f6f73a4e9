// The wave data written beside a multi-camera save: one scene's range is
// written at once next to its image file; several scenes of one recording
// segment widen one pending output that is written once; the add-ins'
// range of a download list; and the scenes' output names the save will use.

#include "ContSaveFixture.h"
#include "foundation/PathHelpers.h"
#include "wave/AddinWrappers.h"
#include "wave/WaveDataSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace camerabar;

namespace {

// A wave writer add-in for ".zwf": each write is recorded and leaves a
// small file where the host asked for it.
struct WaveWrite {
    bool range;
    double start;
    double end;
};
std::vector<WaveWrite> g_writes;

const char* WriterExtension() { return "zwf"; }
const char* WriterName() { return "test writer"; }
int32_t WriterSaveRange(const char* path, const addin::AIWioSaveSet*, double start, double end)
{
    g_writes.push_back({true, start, end});
    std::ofstream(path) << "range";
    return 1;
}
int32_t WriterSaveAll(const char* path, const addin::AIWioSaveSet*)
{
    g_writes.push_back({false, 0, 0});
    std::ofstream(path) << "all";
    return 1;
}

// The graph pane of a camera's frame, which a document needs to take wave data.
struct GraphPane : GraphFramePort {
    void UpdateGraphWnd(bool) override {}
    void SetGraphData(const std::vector<WaveDataPtr>&) override {}
    void RestoreGraphPaneSizes() override {}
    void RunGraphDisplaySettings(const std::vector<WaveDataPtr>&) override {}
};

GraphPane pane; // outlives every document of the tests

struct ActiveHost : bartest::RecordingHost {
    const CBNLightDoc* active = nullptr;
    const CBNLightDoc* ActiveDocument() const override { return active; }
};

class WaveOutputs : public ::testing::Test, public bartest::ContSaveFixture {
protected:
    WaveOutputs()
    {
        g_writes.clear();
        activeHost->settings = host->settings;
        host = activeHost;
        bar = std::make_unique<CSarnBar>(host, Context());
        bar->CreateBarWindow(window);
        writer[0] = 22;
        writer[1] = reinterpret_cast<AIWord>(&WriterExtension);
        writer[2] = reinterpret_cast<AIWord>(&WriterName);
        writer[21] = reinterpret_cast<AIWord>(&WriterSaveRange);
        writer[22] = reinterpret_cast<AIWord>(&WriterSaveAll);
        tables.readersWriters = {writer};
        bar->GetSaveExtension() = "zwf";
    }
    void ActivateAddins()
    {
        bar->GetCameraAddins().push_back(acq);
        bar->GetAddinCallbacks().push_back({acq, 1, 0, "AD1"});
    }
    std::shared_ptr<WaveDataSet> GiveWaveData(bartest::SegmentCamera& doc)
    {
        auto set = std::make_shared<WaveDataSet>(&tables);
        doc.SetGraphFrame(&pane);
        doc.AttachWaveDataToDoc(set);
        EXPECT_TRUE(doc.HasWaveDataSet(0));
        return set;
    }
    // A checked scene of segment 1 of the camera, saving start..end into
    // the folder.
    SceneParam Scene(bartest::SegmentCamera& doc, const std::string& outFolder, double start, double end)
    {
        SceneParam scene;
        scene.m_pDoc = bar->SceneCameras().CameraFor(doc);
        scene.SetOutputPath(outFolder);
        scene.m_iSegNo = 1;
        scene.m_iRecRate = 1000;
        scene.m_bRangeSet = true;
        scene.m_dSaveStart = start;
        scene.m_dSaveEnd = end;
        return scene;
    }
    std::string Folder(const std::string& name)
    {
        const std::string path = CombinePath(folder.path().string(), name);
        std::filesystem::create_directories(path);
        return path;
    }

    std::shared_ptr<ActiveHost> activeHost = std::make_shared<ActiveHost>();
    AIWord writer[23] = {};
    WaveAddinTables tables;
    std::shared_ptr<addin::AIWAcq> acq = std::make_shared<addin::AIWAcq>();
};

TEST_F(WaveOutputs, ScenesOfOneSegmentShareOnePendingOutputWrittenOnce)
{
    ActivateAddins();
    auto a = AddCamera(kFamilyV5, 1, "A", "bz8", "1");
    auto set = GiveWaveData(*a);
    const std::string out = Folder("Run1");
    ContDownloadParam& list = bar->Downloads().SaveList();
    list.m_vecScene.push_back(Scene(*a, out, 1.0, 2.0));
    list.m_vecScene.push_back(Scene(*a, out, 0.5, 1.5));
    EXPECT_EQ(bar->PrepareWaveOutputs(), 1);
    ASSERT_EQ(g_writes.size(), 1u) << "one set, one write";
    EXPECT_TRUE(g_writes[0].range);
    EXPECT_DOUBLE_EQ(g_writes[0].start, 0.5);
    EXPECT_DOUBLE_EQ(g_writes[0].end, 2.0);
    // The recorded set has no file of its own: it is named after its folder.
    EXPECT_TRUE(IsExistingFile(CombinePath(out, "Run1.zwf")));
    EXPECT_FALSE(set->HasPendingOutput());
    // A second flush has nothing left to write.
    bar->FlushPendingWaveOutputs(1);
    EXPECT_EQ(g_writes.size(), 1u);
}

TEST_F(WaveOutputs, WhatThePreparationAnswers)
{
    struct Case {
        const char* name;
        bool addins;
        bool waveData;
        bool checked;
        int32_t single;
        int32_t result;
        size_t writes;
    };
    const Case cases[] = {
        {"no add-ins: nothing to do", false, true, true, 0, 1, 0},
        {"no scene with wave data", true, false, true, 0, 0, 0},
        {"the scene with wave data is not checked", true, true, false, 0, 0, 0},
        {"single scene without an active set", true, false, true, 1, 0, 0},
        {"single scene with the active set", true, true, true, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_writes.clear();
        bar->GetCameraAddins().clear();
        bar->GetAddinCallbacks().clear();
        bar->Downloads().SaveList().Clear();
        if (c.addins)
            ActivateAddins();
        auto doc = AddCamera(kFamilyV5, 1, "A", "bz8", "1");
        if (c.waveData)
            GiveWaveData(*doc);
        activeHost->active = doc.get();
        SceneParam scene = Scene(*doc, Folder("out"), 0, 1);
        scene.m_strOutName = "A-N001.tvr";
        scene.m_bCheck = c.checked ? 1 : 0;
        bar->Downloads().SaveList().m_vecScene.push_back(scene);
        bar->Downloads().SetSingleDownload(c.single);
        EXPECT_EQ(bar->PrepareWaveOutputs(), c.result);
        EXPECT_EQ(g_writes.size(), c.writes);
        activeHost->active = nullptr;
    }
    // The single scene's wave file lies beside its image file.
    EXPECT_TRUE(IsExistingFile(CombinePath(Folder("out"), "A-N001.zwf")));
}

TEST_F(WaveOutputs, TheAddinRangeOfADownloadList)
{
    auto doc = AddCamera(kFamilyV5, 1, "A", "bz8", "1");
    ContDownloadParam list;
    list.m_strBase = CombinePath(Folder("base"), "all.zwf");
    // Not armed: nothing to do, and that is no failure.
    EXPECT_EQ(bar->SaveAddinWaveRange(list), 1);
    ActivateAddins();
    bar->Addins().SetArmed(true);
    EXPECT_EQ(bar->SaveAddinWaveRange(list), 1) << "no active wave data";
    GiveWaveData(*doc);
    activeHost->active = doc.get();
    EXPECT_EQ(bar->SaveAddinWaveRange(list), 0) << "a list without scenes";
    SceneParam unchecked = Scene(*doc, Folder("base"), 0.1, 9.0);
    unchecked.m_bCheck = 0;
    list.m_vecScene.push_back(unchecked);
    EXPECT_EQ(bar->SaveAddinWaveRange(list), 0) << "no scene chosen: no range to write";
    EXPECT_TRUE(g_writes.empty());
    list.m_vecScene.push_back(Scene(*doc, Folder("base"), 2.0, 3.0));
    list.m_vecScene.push_back(Scene(*doc, Folder("base"), 1.0, 2.5));
    EXPECT_EQ(bar->SaveAddinWaveRange(list), 1);
    ASSERT_EQ(g_writes.size(), 1u);
    EXPECT_DOUBLE_EQ(g_writes[0].start, 1.0) << "the unchecked scene does not count";
    EXPECT_DOUBLE_EQ(g_writes[0].end, 3.0);
    EXPECT_TRUE(IsExistingFile(list.m_strBase));
}

TEST_F(WaveOutputs, SceneNamesAsTheSaveWillMakeThem)
{
    auto a = AddCamera(kFamilyV5, 1, "A", "bz8", "1");
    auto b = AddCamera(kFamilyV5, 2, "B", "bz8", "2");
    SceneList scenes;
    for (const auto& doc : {a, b}) {
        SceneParam scene = Scene(*doc, Folder("names"), 0, 1);
        scene.m_strCamName = doc->name;
        scene.m_ConvType.type = 1; // AVI, which these cameras do not offer
        scenes.push_back(scene);
    }
    scenes[1].m_iDlState = kDlSaved;
    bar->AssignSceneList(scenes);
    const std::string savedName = bar->Downloads().Scenes()[1].m_strOutName;

    bar->GetSaveBaseName() = "Shot";
    bar->UpdateSceneOutputNames();
    const SceneParam& first = bar->Downloads().Scenes()[0];
    EXPECT_EQ(first.m_strOutName.rfind("Shot_", 0), 0u) << first.m_strOutName;
    EXPECT_EQ(FindPathExtension(first.m_strOutName), ".tvr") << "one save format: the recorded-data type";
    EXPECT_EQ(first.GetOutputBase(), CombinePath(Folder("names"), first.m_strOutName));
    EXPECT_EQ(bar->Downloads().Scenes()[1].m_strOutName, savedName) << "a saved scene keeps its name";

    // An empty base name keeps each scene's own name.
    const std::string kept = first.m_strOutName;
    bar->GetSaveBaseName().clear();
    bar->UpdateSceneOutputNames();
    EXPECT_EQ(bar->Downloads().Scenes()[0].m_strOutName, kept);
}

// ---- the continuous save's A/D data and the recording end's add-in records ----

std::vector<std::string> g_acqCalls;
int32_t AcqStatus(uint64_t, int16_t status)
{
    g_acqCalls.push_back("status " + std::to_string(status));
    return 1;
}
int32_t AcqConnected(uint64_t) { return 1; }
int32_t AcqCameraCount(uint64_t, int16_t count)
{
    g_acqCalls.push_back("count " + std::to_string(count));
    return 1;
}
int32_t AcqCameraInfo(uint64_t, int16_t index, const void*)
{
    g_acqCalls.push_back("info " + std::to_string(index));
    return 1;
}

TEST_F(WaveOutputs, TheSaveOfAllCamerasWritesTheWaveDataBesideItOrSays986)
{
    struct Case {
        const char* name;
        bool waveCameraSaved; // the list's scene is the camera holding the wave data
        bool oneShot;
        size_t writes;
        bool told;
    };
    const Case cases[] = {
        {"the saved camera holds the wave data", true, false, 1, false},
        {"no saved camera holds it", false, false, 0, true},
        {"a one-shot run writes it elsewhere", false, true, 0, false},
    };
    ActivateAddins();
    auto a = AddCamera(kFamilyV5, 1, "A", "bz8", "1");
    auto b = AddCamera(kFamilyV5, 2, "B", "bz8", "2");
    GiveWaveData(*a);
    activeHost->active = a.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_writes.clear();
        const size_t asked = boxes.Asked().size();
        host->SetOneShotRunning(c.oneShot);
        Collect({c.waveCameraSaved ? a : b});
        ASSERT_EQ(bar->ContSaveStart(), 1);
        Settle();
        EXPECT_EQ(g_writes.size(), c.writes);
        bool told = false;
        for (size_t i = asked; i < boxes.Asked().size(); ++i)
            told = told || boxes.Asked()[i].text == "failed to save A/D data.";
        EXPECT_EQ(told, c.told);
        bar->Downloads().SaveList().SetSaving(0);
    }
}

TEST_F(WaveOutputs, ARecordingEndHandsTheConnectedCamerasToTheAddinsWhileWaveDataIsActive)
{
    AIWord table[32] = {};
    table[0] = 31;
    table[11] = reinterpret_cast<AIWord>(&AcqStatus);
    table[23] = reinterpret_cast<AIWord>(&AcqConnected);
    table[24] = reinterpret_cast<AIWord>(&AcqCameraCount);
    table[31] = reinterpret_cast<AIWord>(&AcqCameraInfo);
    acq->SetTable(table);
    ActivateAddins();
    auto a = AddCamera(kFamilyV5, 1, "A", "bz8", "1");
    auto off = AddCamera(kFamilyV5, 2, "off", "bz8", "2");
    off->connected = false;
    auto b = AddCamera(kFamilyV6, 1, "B", "pz7", "3");
    GiveWaveData(*a);

    g_acqCalls.clear();
    bar->OnRecordingEnded(0, 1);
    EXPECT_EQ(g_acqCalls, (std::vector<std::string>{"status 20"})) << "no active wave data: no records";

    activeHost->active = a.get();
    g_acqCalls.clear();
    bar->OnRecordingEnded(0, 1);
    EXPECT_EQ(g_acqCalls, (std::vector<std::string>{"status 20", "count 2", "info 0", "info 1"}))
        << "the two connected cameras, after the status";
    activeHost->active = nullptr;
    acq->SetTable(nullptr);
}

} // namespace

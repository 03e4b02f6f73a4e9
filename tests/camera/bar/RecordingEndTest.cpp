// A recording end: the one-shot sequence goes on, or the download of the new
// recordings of all cameras is prepared, and a single scene downloads at once
// with its range cut to the recorded blocks.

#include "ContSaveFixture.h"

#include <gtest/gtest.h>

using namespace camerabar;
using bartest::SegmentCamera;

namespace {

// A host that asks to be told of a recording end.
struct TellingHost : bartest::RecordingHost {
    bool tell = false;
    bool WantsRecordingEndMessage() const override { return tell; }
};

class RecordingEnd : public ::testing::Test, public bartest::ContSaveFixture {
protected:
    // The bar's scene list holds one scene per camera, on a recording of
    // frames 0..99 in one block.
    void ListScenes(const std::vector<std::shared_ptr<SegmentCamera>>& docs)
    {
        SceneList scenes;
        for (const auto& doc : docs) {
            SBILIST blocks;
            blocks.mode = 0;
            SbiBlock block;
            block.number = 0;
            block.first = 0;
            block.last = 99;
            blocks.blocks.push_back(block);
            blocks.count = 1;
            doc->SetBlockList(blocks);
            SceneParam scene;
            scene.m_pDoc = bar->SceneCameras().CameraFor(*doc);
            scene.SetOutputPath(folder.path().string());
            scenes.push_back(scene);
        }
        bar->AssignSceneList(scenes);
    }
};

TEST_F(RecordingEnd, WhatFollowsTheEndOfARecording)
{
    struct Case {
        const char* name;
        int cameras;
        int autoDload;
        int dlDispType;
        bool oneShot;
        size_t scenes;
        int32_t single;
        size_t saves;
        bool sequenceStep;
    };
    const Case cases[] = {
        {"automatic download not armed", 2, 0, 0, false, 0, 0, 0, false},
        {"two cameras wait for the download dialog", 2, 1, 0, false, 2, 0, 0, false},
        {"one camera with the dialog always asked", 1, 1, 1, false, 1, 0, 0, false},
        {"one camera downloads at once", 1, 1, 0, false, 1, 1, 1, false},
        // The recording end posts the step; the step downloads the camera.
        {"one-shot control: through the sequence's all-save step", 1, 1, 0, true, 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        log.clear();
        host->settings.sarn.autoDload = c.autoDload;
        host->settings.program.dlDispType = c.dlDispType;
        host->settings.zevedUduv.enable = c.oneShot ? 1 : 0;
        std::vector<std::shared_ptr<SegmentCamera>> docs;
        for (int node = 1; node <= c.cameras; ++node)
            docs.push_back(AddCamera(kFamilyV5, node, "c" + std::to_string(node), "bz8", "C" + std::to_string(node)));
        ListScenes(docs);
        if (c.oneShot) {
            ASSERT_EQ(bar->StartOneShotControl(), 1) << c.name;
        }
        bar->Downloads().SaveList().Clear();
        delivered.clear();
        ASSERT_TRUE(bar->OnMessage(kMsgRecordingEnded, 0, 1)) << c.name;
        Settle();
        EXPECT_EQ(static_cast<size_t>(bar->Downloads().SaveList().GetSceneCount()), c.scenes) << c.name;
        EXPECT_EQ(bar->IsSingleDownload(), c.single) << c.name;
        EXPECT_EQ(LinesEndingWith(" save").size(), c.saves) << c.name;
        const bool step = std::find(delivered.begin(), delivered.end(),
                                    std::pair<uint32_t, uintptr_t>{kMsgSequenceStep, 5}) != delivered.end();
        EXPECT_EQ(step, c.sequenceStep) << c.name;
        // The next case starts from a bar without cameras.
        bar->Downloads().SaveList().SetSaving(0);
        bar->Downloads().SetSingleDownload(0);
        for (const auto& doc : docs) {
            bar->UnregisterDoc(doc.get());
            bar->RemoveNodeEntry(kFamilyV5, doc->GetNodeNumber());
        }
        source->docs.clear();
        if (c.oneShot)
            break;
    }
}

TEST_F(RecordingEnd, ASingleSceneTakesTheRangeCutToItsBlocksOrFailsWith664)
{
    host->settings.sarn.autoDload = 1;
    auto doc = AddCamera(kFamilyV5, 1, "c1", "bz8", "C1");
    ListScenes({doc});
    doc->playStart = BlockFrame(0, -20);
    doc->playEnd = BlockFrame(0, 50);
    EXPECT_EQ(bar->PrepareMultiSave(), 1);
    Settle();
    const SceneParam& scene = *bar->Downloads().SaveList().GetScene(0);
    EXPECT_EQ(scene.m_iSaveStartFrame, 0) << "a start before the recording moves to its first frame";
    EXPECT_EQ(scene.m_iSaveEndFrame, 50);
    ASSERT_EQ(LinesEndingWith(" save").size(), 1u);
    EXPECT_EQ(doc->savedRange, (std::pair<BlockFrame, BlockFrame>{{0, 0}, {0, 50}})) << "a range save of the clamped range";

    // A range the recording does not hold: nothing starts, 664 is shown.
    bar->Downloads().SaveList().SetSaving(0);
    log.clear();
    doc->playStart = BlockFrame(0, 60);
    doc->playEnd = BlockFrame(0, 40);
    EXPECT_EQ(bar->PrepareMultiSave(), 0);
    Settle();
    EXPECT_TRUE(LinesEndingWith(" save").empty());
    ASSERT_FALSE(boxes.Asked().empty());
    EXPECT_NE(boxes.Asked().back().text.find("Download failed"), std::string::npos);
}

// The scene list shows the names the automatic download will save under;
// only a save that the automatic download prepared renames them at its end.
TEST_F(RecordingEnd, TheSceneListTakesTheSaveNamesWhenPreparedAndAgainAtTheEnd)
{
    struct Case {
        const char* name;
        bool startedByDialog; // the download dialog's own start takes the mark back
        bool renamedAtEnd;
    };
    const Case cases[] = {
        {"prepared by the automatic download", false, true},
        {"started from the download dialog", true, false},
    };
    host->settings.sarn.autoDload = 1;
    auto a = AddCamera(kFamilyV5, 1, "c1", "bz8", "C1");
    auto b = AddCamera(kFamilyV5, 2, "c2", "bz8", "C2");
    for (const Case& c : cases) {
        ListScenes({a, b});
        bar->Downloads().SaveList().SetSaving(0);
        bar->GetSaveBaseName() = "Shot";
        ASSERT_EQ(bar->PrepareMultiSave(), 1) << c.name;
        Settle();
        for (const SceneParam& scene : bar->Downloads().Scenes())
            EXPECT_EQ(scene.m_strOutName.rfind("Shot_", 0), 0u) << c.name << ": " << scene.m_strOutName;
        ASSERT_EQ(bar->Downloads().SaveList().GetSceneCount(), 2) << c.name;

        if (c.startedByDialog)
            bar->Downloads().SetMirrored(false);
        for (SceneParam& scene : bar->Downloads().Scenes())
            scene.m_strOutName = "stale";
        ASSERT_EQ(bar->ContSaveStart(), 1) << c.name;
        Settle();
        for (const auto& doc : {a, b}) {
            CameraPosts(*doc, kStepSaveEnd);
            Settle();
        }
        EXPECT_FALSE(bar->IsContSaving()) << c.name;
        for (const SceneParam& scene : bar->Downloads().Scenes()) {
            EXPECT_EQ(scene.m_strOutName != "stale", c.renamedAtEnd) << c.name << ": " << scene.m_strOutName;
            EXPECT_EQ(scene.m_iDlState, kDlUnsaved) << c.name << ": the saved states stay in the save's own list";
        }
        EXPECT_FALSE(bar->Downloads().TakeMirrored()) << c.name << ": the mark lasts one save";
    }
}

// The refusal is written to the warning log of every camera of the scene
// list, not asked in a box.
TEST_F(RecordingEnd, ARunningDownloadRefusesTheAutomaticDownloadOnEveryCamera)
{
    struct WarningLog : CameraDocHost {
        std::vector<std::string> lines;
        void AddWarningLine(const std::string& line) override { lines.push_back(line); }
    };
    host->settings.sarn.autoDload = 1;
    auto a = AddCamera(kFamilyV5, 1, "c1", "bz8", "C1");
    auto b = AddCamera(kFamilyV5, 2, "c2", "bz8", "C2");
    auto warnings = std::make_shared<WarningLog>();
    a->SetHost(warnings);
    b->SetHost(warnings);
    ListScenes({a, b});
    bar->Downloads().SaveList().SetSaving(1);
    EXPECT_EQ(bar->CanStartAutoDownload(), 0);
    EXPECT_EQ(bar->PrepareMultiSave(), 0);
    EXPECT_TRUE(boxes.Asked().empty());
    ASSERT_EQ(warnings->lines.size(), 2u) << "one line per camera";
    for (const std::string& line : warnings->lines)
        EXPECT_NE(line.find("For download running, you will not be able to start the auto download."),
                  std::string::npos)
            << line;
    EXPECT_TRUE(LinesEndingWith(" save").empty());

    bar->Downloads().SaveList().SetSaving(0);
    EXPECT_EQ(bar->CanStartAutoDownload(), 1);
    EXPECT_TRUE(bar->CanStartAutoSave());
    EXPECT_EQ(warnings->lines.size(), 2u);
}

TEST_F(RecordingEnd, TheCamerasReadTheirRecordingAndDualPartnersAreLookedAtFirst)
{
    host->settings.program.chgSegRetry = 1;
    auto plain = AddCamera(kFamilyV5, 1, "plain", "bz8", "C1");
    // DUAL on segments 3 and 4, recording into 4: the partner is 3.
    auto dual = AddCamera(kFamilyV6, 1, "dual", "pz7", "P1");
    dual->dual = true;
    dual->dualPair = std::make_pair(3, 4);
    dual->current = dual->play = dual->live = 4;
    // Its partner cannot be reached now.
    auto stuck = AddCamera(kFamilyV6, 2, "stuck", "pz7", "P2");
    stuck->dual = true;
    stuck->dualPair = std::make_pair(1, 2);
    stuck->current = stuck->play = stuck->live = 1;
    stuck->switchAnswers = {0};
    // A segment with status: it keeps what it shows and is looked at later.
    auto flagged = AddCamera(kFamilyV6, 3, "flagged", "pz7", "P3");
    flagged->dual = true;
    flagged->dualPair = std::make_pair(5, 6);
    flagged->current = flagged->play = flagged->live = 6;
    flagged->GetSegStatusRecord(1) |= 0x04;
    // The same pair on a BZ camera means nothing.
    auto bz = AddCamera(kFamilyV5, 2, "bz", "bz8", "C2");
    bz->dual = true;
    bz->dualPair = std::make_pair(7, 8);

    bar->OnRecordingEnded(0, 1);
    std::vector<std::string> seen;
    for (const std::string& line : log) {
        if (line.find("recording") != std::string::npos || line.find(" play ") != std::string::npos ||
            line.find(" mark ") != std::string::npos)
            seen.push_back(line);
    }
    // The documents are walked by kind: the BZ cameras first.
    std::vector<std::string> ordered = {"plain reread recording", "plain after recording 1", "bz reread recording",
                                        "bz after recording 1",   "dual reread recording",   "dual after recording 1",
                                        "stuck reread recording", "stuck after recording 1", "dual play 3",
                                        "dual play 4",            "stuck play 2",            "stuck mark segment 2",
                                        "flagged mark segment 5"};
    EXPECT_EQ(seen, ordered);
}

TEST_F(RecordingEnd, AutoViewKeepsTheAutomaticDownloadFromStarting)
{
    host->settings.sarn.autoDload = 1;
    auto doc = AddCamera(kFamilyV5, 1, "c1", "bz8", "C1");
    ListScenes({doc});
    host->autoViewOn = true;
    bar->OnRecordingEnded(0, 1);
    Settle();
    EXPECT_EQ(bar->Downloads().SaveList().GetSceneCount(), 0);
    EXPECT_TRUE(LinesEndingWith(" save").empty());
    host->autoViewOn = false;
    bar->OnRecordingEnded(0, 1);
    Settle();
    EXPECT_EQ(LinesEndingWith(" save").size(), 1u) << "without auto view the one camera downloads at once";
}

TEST(RecordingEndMessage, ToldOnlyWithoutAnAutomaticDownload)
{
    for (int autoDload : {0, 1}) {
        auto host = std::make_shared<TellingHost>();
        host->tell = true;
        host->settings.sarn.autoDload = autoDload;
        CSarnBar bar(host);
        ui::MessageBoxAnswers boxes;
        bar.OnRecordingEnded(0, 1);
        // Without cameras the recording modes agree; the armed download
        // then finds no scene.
        EXPECT_EQ(boxes.Asked().size(), autoDload == 0 ? 1u : 0u) << autoDload;
        if (!boxes.Asked().empty()) {
            EXPECT_NE(boxes.Asked()[0].text.find("Recording was completed"), std::string::npos);
        }
    }
}

} // namespace

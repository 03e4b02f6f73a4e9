// The continuous save of all cameras, scripted: cameras of several families
// are collected, started within the download limits, switched to their
// segments, saved, cancelled, and the save ends once with every camera back
// on the segment it showed. Assertions are on order, limits and the single
// end, never on timing.

#include "ContSaveFixture.h"
#include "camera/download/FakeSceneCamera.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace camerabar;
using bartest::SegmentCamera;

namespace {

class ContSave : public ::testing::Test, public bartest::ContSaveFixture {
protected:
    std::vector<std::string> Saves() const { return LinesEndingWith(" save"); }
};

// A sixth-generation camera of the advanced models with a flagged memory
// segment keeps a close waiting; other families and older models do not.
TEST_F(ContSave, AFlaggedSegmentOfASixthGenerationCameraIsPending)
{
    auto v5 = AddCamera(camerabar::kFamilyV5, 1, "v5", "bz8", "1");
    v5->segments = 3;
    v5->GetSegStatusRecord(3) = 0x04;
    auto v6 = AddCamera(camerabar::kFamilyV6, 1, "v6", "sa5", "2");
    v6->segments = 3;
    EXPECT_FALSE(bar->IsAnyV6DocSegmentPending()) << "the flagged camera is of the fifth generation";
    v6->GetSegStatusRecord(3) = 0x04;
    EXPECT_TRUE(bar->IsAnyV6DocSegmentPending());
    v6->advanced = false;
    EXPECT_FALSE(bar->IsAnyV6DocSegmentPending()) << "an older model";
}

TEST_F(ContSave, FourBzCamerasStartThreeThenTheFourthAsTheFirstEnds)
{
    host->settings.option.multiDlCnt = 3;
    std::vector<std::shared_ptr<SegmentCamera>> docs;
    for (int node = 1; node <= 4; ++node)
        docs.push_back(AddCamera(kFamilyV5, node, "bz" + std::to_string(node), "bz8", "C" + std::to_string(node)));
    docs[2]->current = docs[2]->play = 3; // shows segment 3 at the start
    Collect(docs);
    ASSERT_EQ(bar->Downloads().SaveList().GetSceneCount(), 4);
    // The scenes keep the segment each camera showed; the cameras move off
    // it meanwhile.
    docs[2]->play = 1;

    ASSERT_EQ(bar->ContSaveStart(), 1);
    Settle();
    EXPECT_EQ(Saves(), (std::vector<std::string>{"bz1 save", "bz2 save", "bz3 save"}));
    EXPECT_EQ(docs[2]->play, 3) << "switched to its scene's segment before its save";
    for (const auto& doc : docs)
        EXPECT_EQ(std::count(log.begin(), log.end(), doc->name + " range PLAY"), 1) << "range mode once per camera";

    // Progress of the first camera reaches its frame, then its end: the
    // fourth starts.
    CameraPosts(*docs[0], kStepProgress);
    CameraPosts(*docs[0], kStepSaveEnd);
    Settle();
    EXPECT_EQ(LinesEndingWith("frame progress 1").size(), 1u);
    EXPECT_EQ(Saves().back(), "bz4 save");
    EXPECT_EQ(bar->ContSave().EndCount(), 0);

    for (int i : {1, 2, 3}) {
        CameraPosts(*docs[static_cast<size_t>(i)], kStepSaveEnd);
        Settle();
    }
    EXPECT_EQ(Saves().size(), 4u) << "no camera saved twice";
    EXPECT_EQ(bar->ContSave().EndCount(), 1) << "the save ends once";
    EXPECT_FALSE(bar->IsContSaving());
    for (const auto& scene : bar->Downloads().SaveList().m_vecScene)
        EXPECT_EQ(scene.m_iDlState, kDlSaved);
    EXPECT_EQ(docs[2]->current, 3) << "back on the segment it showed (it was already there)";

    // A further end changes nothing.
    bar->AllDloadEnd(docs[0].get());
    EXPECT_EQ(bar->ContSave().EndCount(), 1);
}

TEST_F(ContSave, TheLSeriesLimitsDecideWhoStarts)
{
    struct Case {
        const char* name;
        int multi;
        int fast;
        int slow;
        bool fastLink;
        std::vector<std::string> started;
    };
    const Case cases[] = {
        // Two L cameras on the fast link and two BZ: one L camera alone.
        {"fast L class first", 3, 1, 1, true, {"l1 save"}},
        {"a fast limit above the total counts as the total", 1, 5, 1, true, {"l1 save"}},
        {"slow L class alone", 3, 1, 2, false, {"l1 save", "l2 save"}},
        {"the slow limit within the total", 1, 1, 2, false, {"l1 save"}},
    };
    auto l1 = AddCamera(kFamilyV7, 1, "l1", "l1m", "L1");
    auto l2 = AddCamera(kFamilyV7, 2, "l2", "l1m", "L2");
    auto b1 = AddCamera(kFamilyV5, 1, "b1", "bz8", "B1");
    auto b2 = AddCamera(kFamilyV5, 2, "b2", "bz8", "B2");
    for (const Case& c : cases) {
        log.clear();
        host->settings.option.multiDlCnt = c.multi;
        host->settings.option.daze1000BaseMultiDlCnt = c.fast;
        host->settings.option.daze100BaseMultiDlCnt = c.slow;
        // The scenes' cameras answer the link-speed test as the case says.
        std::vector<FakeSceneCamera> cameras(4);
        const char* families[] = {"l", "l", "bz", "bz"};
        const char* cids[] = {"L1", "L2", "B1", "B2"};
        ContDownloadParam list;
        for (size_t i = 0; i < 4; ++i) {
            cameras[i].family = families[i];
            cameras[i].devType = families[i];
            cameras[i].head = cids[i];
            cameras[i].node = static_cast<int32_t>(i % 2) + 1;
            cameras[i].withinSpeedLimit = c.fastLink;
            SceneParam scene;
            scene.m_pDoc = &cameras[i];
            scene.SetOutputPath(folder.path().string());
            list.m_vecScene.push_back(scene);
        }
        CSarnBar::NumberSceneCameras(list.m_vecScene);
        ASSERT_EQ(bar->ContSaveStartFromList(list), 1) << c.name;
        Settle();
        EXPECT_EQ(Saves(), c.started) << c.name;
        bar->Downloads().SaveList().SetSaving(0);
    }
}

TEST_F(ContSave, ARefusedSegmentChangeStopsThatCameraOnlyWithMessage710)
{
    host->settings.program.chgSegRetry = 3;
    host->settings.program.chgSegDelay = 200;
    auto a = AddCamera(kFamilyV5, 1, "a", "bz8", "A");
    auto b = AddCamera(kFamilyV5, 2, "b", "bz8", "B");
    a->current = a->play = 2;
    Collect({a, b});
    a->play = 1;
    a->switchAnswers = {0, 0, 0};
    waits.clear();

    ASSERT_EQ(bar->ContSaveStart(), 1);
    Settle();
    EXPECT_EQ(Saves(), (std::vector<std::string>{"b save"}));
    EXPECT_EQ(LinesEndingWith("play 2").size(), 3u) << "CHGSEG_RETRY tries";
    EXPECT_EQ(std::count(waits.begin(), waits.end(), 200u), 3) << "each failed try waits CHGSEG_DELAY on the pump";
    ASSERT_FALSE(boxes.Asked().empty());
    EXPECT_NE(boxes.Asked()[0].text.find("Failed to change the segment of"), std::string::npos);
    EXPECT_EQ(LinesEndingWith("a frame save end").size(), 1u) << "its frame goes on as after a save";
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->m_iDlState, kDlFailed);

    CameraPosts(*b, kStepSaveEnd);
    Settle();
    EXPECT_EQ(bar->ContSave().EndCount(), 1);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(1)->m_iDlState, kDlSaved);
}

TEST_F(ContSave, CancelReachesTheFrameAtOnceAndTheSaveEndsWithTheRunningTransfers)
{
    host->settings.option.multiDlCnt = 1;
    auto a = AddCamera(kFamilyV5, 1, "a", "bz8", "A");
    auto b = AddCamera(kFamilyV5, 2, "b", "bz8", "B");
    Collect({a, b});
    ASSERT_EQ(bar->ContSaveStart(), 1);
    Settle();
    ASSERT_EQ(Saves(), (std::vector<std::string>{"a save"}));

    // The progress dialog's Cancel: forwarded without queueing.
    CameraPosts(*a, kStepProgress);
    CameraPosts(*a, kStepCancel);
    Dispatch();
    EXPECT_EQ(LinesEndingWith("a frame cancel").size(), 1u);
    EXPECT_EQ(bar->SaveQueue().GetMdlQueueSize(), 0) << "a cancel is never queued";

    CameraPosts(*a, kStepSaveEnd);
    Settle();
    EXPECT_EQ(Saves().size(), 1u) << "no scene starts after a cancel";
    EXPECT_EQ(bar->ContSave().EndCount(), 1);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(1)->m_iDlState, kDlSaveCancel);
}

TEST_F(ContSave, AMissingFolderFailsTheSceneAndIsReportedOnceAtTheEnd)
{
    auto a = AddCamera(kFamilyV5, 1, "a", "bz8", "A");
    auto b = AddCamera(kFamilyV5, 2, "b", "bz8", "B");
    Collect({a, b});
    bar->Downloads().SaveList().GetScene(0)->m_strOutFolder = (folder.path() / "gone").string();
    ASSERT_EQ(bar->ContSaveStart(), 1);
    Settle();
    EXPECT_EQ(Saves(), (std::vector<std::string>{"b save"}));
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->m_iDlState, kDlFailed);
    EXPECT_TRUE(boxes.Asked().empty()) << "reported at the end, not per camera";
    CameraPosts(*b, kStepSaveEnd);
    Settle();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("gone"), std::string::npos);
}

TEST_F(ContSave, CollectingSkipsCamerasThatAnswerTheCapabilityQuery)
{
    auto a = AddCamera(kFamilyV5, 1, "a", "bz8", "A");
    auto b = AddCamera(kFamilyV5, 2, "b", "bz8", "B");
    b->refusesCapability = true;
    a->current = 4;
    CSarnBar::CameraDocList list{a.get(), b.get()};
    EXPECT_EQ(bar->CollectSceneParam(list, bar->Downloads().SaveList(), 1, 32), 1);
    ASSERT_EQ(bar->Downloads().SaveList().GetSceneCount(), 1);
    const SceneParam& scene = *bar->Downloads().SaveList().GetScene(0);
    EXPECT_EQ(scene.m_iSegNo, 4);
    EXPECT_EQ(scene.m_iGroup, 1);
    EXPECT_EQ(scene.m_strOutFolder, folder.path().string());
    EXPECT_EQ(bar->ContSaveStartFromList(ContDownloadParam()), 0) << "no checked scene: nothing starts";
    EXPECT_FALSE(bar->IsContSaving());
}

TEST_F(ContSave, SegmentsShownAtTheStartComeBackAtTheEnd)
{
    auto a = AddCamera(kFamilyV5, 1, "a", "bz8", "A");
    auto p = AddCamera(kFamilyV6, 1, "p", "pz7", "P");
    a->current = a->play = 2;
    p->current = p->play = p->live = 5;
    Collect({a, p});
    // The scenes to save lie on other segments.
    bar->Downloads().SaveList().GetScene(0)->m_iSegNo = 1;
    bar->Downloads().SaveList().GetScene(1)->m_iSegNo = 3;
    ASSERT_EQ(bar->ContSaveStart(), 1);
    Settle();
    EXPECT_EQ(a->play, 1);
    EXPECT_EQ(p->play, 3);
    CameraPosts(*a, kStepSaveEnd);
    CameraPosts(*p, kStepSaveEnd);
    Settle();
    EXPECT_EQ(bar->ContSave().EndCount(), 1);
    EXPECT_EQ(a->current, 2) << "BZ: its current segment back";
    EXPECT_EQ(p->live, 5) << "PZ with all cameras advanced: its live segment back";
    EXPECT_EQ(bar->ContSave().SavedSegments()[1].at(1), 2);
    EXPECT_EQ(bar->ContSave().SavedSegments()[2].at(1), 5);
}

TEST_F(ContSave, ConversionJobsFollowEachSceneAndTheEndLogsItsTimes)
{
    auto a = AddCamera(kFamilyV5, 1, "a", "bz8", "A");
    auto b = AddCamera(kFamilyV5, 2, "b", "bz8", "B");
    Collect({a, b});
    ASSERT_EQ(bar->ContSaveStart(), 1);
    Settle();
    const uint32_t start = host->downloadStart;
    EXPECT_NE(start, 0u) << "the save marks its start";
    EXPECT_EQ(host->convJobScenes, (std::vector<std::string>{"a", "b"})) << "the conversion jobs follow each scene";
    EXPECT_TRUE(host->timeLog.empty());

    CameraPosts(*a, kStepSaveEnd);
    CameraPosts(*b, kStepSaveEnd);
    Settle();
    ASSERT_EQ(bar->ContSave().EndCount(), 1);
    ASSERT_EQ(host->timeLog.size(), 2u) << "logged once, at the single end";
    const std::string endLine = host->timeLog[0];
    ASSERT_EQ(endLine.rfind("@TGetTime DLEnd ", 0), 0u) << endLine;
    const auto end = static_cast<uint32_t>(std::stoul(endLine.substr(endLine.rfind(' ') + 1)));
    EXPECT_EQ(host->timeLog[1], "@TGetTime DLTotal " + std::to_string(end - start));
}

TEST_F(ContSave, EachCameraLearnsItsDownloadSegmentOnceOnItAndEveryCameraRefreshesAtTheEnd)
{
    auto a = AddCamera(kFamilyV5, 1, "a", "bz8", "A");
    auto b = AddCamera(kFamilyV5, 2, "b", "bz8", "B");
    Collect({a, b});
    bar->Downloads().SaveList().GetScene(0)->m_iSegNo = 2;
    host->activeFrameDoc = b.get();
    ASSERT_EQ(bar->ContSaveStart(), 1);
    Settle();
    auto at = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
    EXPECT_EQ(LinesEndingWith(" download segment 2"), (std::vector<std::string>{"a download segment 2"}));
    EXPECT_EQ(LinesEndingWith(" download segment 1"), (std::vector<std::string>{"b download segment 1"}));
    EXPECT_LT(at("a play 2"), at("a download segment 2")) << "told once the camera shows the segment";
    EXPECT_LT(at("a download segment 2"), at("a save"));
    EXPECT_TRUE(LinesEndingWith(" download ended").empty());

    CameraPosts(*a, kStepSaveEnd);
    CameraPosts(*b, kStepSaveEnd);
    Settle();
    ASSERT_EQ(bar->ContSave().EndCount(), 1);
    EXPECT_EQ(LinesEndingWith(" download ended"), (std::vector<std::string>{"a download ended", "b download ended"}));
    EXPECT_EQ(LinesEndingWith(" refresh active 1"), (std::vector<std::string>{"b refresh active 1"}))
        << "the active camera document, with the live display on";
}

// ---- download groups and repeated cameras ----

TEST(DownloadGroups, NumberingByCameraKey)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> cameras; // family, key
        std::vector<int32_t> groups;
    };
    const Case cases[] = {
        {"A A B", {{"bz", "A"}, {"bz", "A"}, {"bz", "B"}}, {1, 1, 2}},
        {"A B A", {{"bz", "A"}, {"bz", "B"}, {"bz", "A"}}, {1, 2, 2}},
        {"one X9 camera twice", {{"jcam", "J"}, {"jcam", "J"}}, {1, 2}},
        {"kt cameras share the last group", {{"kt", "K1"}, {"bz", "B"}, {"kt", "K2"}}, {2, 1, 2}},
        {"kt only", {{"kt", "K1"}, {"kt", "K2"}}, {1, 1}},
        {"type case matters", {{"bz", "A"}, {"bz", "a"}}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<FakeSceneCamera> cameras(c.cameras.size());
        SceneList scenes;
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].family = c.cameras[i].first;
            cameras[i].devType = c.cameras[i].second;
            SceneParam scene;
            scene.m_pDoc = &cameras[i];
            scenes.push_back(scene);
        }
        CSarnBar::NumberSceneCameras(scenes);
        std::vector<int32_t> groups;
        for (const SceneParam& scene : scenes)
            groups.push_back(scene.m_iGroup);
        EXPECT_EQ(groups, c.groups) << c.name;
    }
}

TEST_F(ContSave, RepeatedCamerasLoseTheirCheck)
{
    struct Case {
        const char* name;
        std::string docType;
        std::vector<std::pair<std::string, std::string>> scenes; // type, camera id
        std::vector<int32_t> checks;
        int32_t result;
    };
    const Case cases[] = {
        {"A over A B B", "bz8", {{"bz8", "A"}, {"bz8", "B"}, {"bz8", "B"}}, {0, 1, 0}, 1},
        {"kt over kt kt bz", "kt01", {{"kt01", "K1"}, {"kt02", "K2"}, {"bz8", "B"}}, {0, 0, 1}, 1},
        {"nothing repeats", "bz8", {{"bz8", "B"}, {"bz8", "C"}}, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        auto doc = std::make_shared<SegmentCamera>(log, 9, "doc");
        doc->devType = c.docType;
        doc->head = "A";
        doc->TableEntry().DevType = c.docType;
        std::vector<FakeSceneCamera> cameras(c.scenes.size());
        SceneList& scenes = bar->Downloads().SaveList().m_vecScene;
        scenes.clear();
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].devType = c.scenes[i].first;
            cameras[i].head = c.scenes[i].second;
            cameras[i].family = c.scenes[i].first.rfind("kt", 0) == 0 ? "kt" : "bz";
            SceneParam scene;
            scene.m_pDoc = &cameras[i];
            scenes.push_back(scene);
        }
        EXPECT_EQ(bar->UncheckSceneTwins(doc.get()), c.result) << c.name;
        std::vector<int32_t> checks;
        for (const SceneParam& scene : scenes) {
            checks.push_back(scene.m_bCheck);
            EXPECT_EQ(scene.m_iDlState, scene.m_bCheck ? kDlUnsaved : kDlSaveCancel) << c.name;
        }
        EXPECT_EQ(checks, c.checks) << c.name;
        scenes.clear();
    }
}

} // namespace

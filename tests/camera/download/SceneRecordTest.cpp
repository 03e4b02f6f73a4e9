#include "camera/download/ContDownloadParam.h"

#include "FakeSceneCamera.h"
#include "app/DownloadStateTexts.h"

#include <gtest/gtest.h>

namespace {

class SceneRecordTest : public ::testing::Test {
protected:
    void SetUp() override { LoadDlStateTexts(); }
    conversion::FCTypeParam avi_;
};

TEST_F(SceneRecordTest, DefaultAndDocumentScenesStartAsTheRecordSays)
{
    const SceneParam plain;
    EXPECT_EQ(plain.m_bCheck, 1);
    EXPECT_EQ(plain.GetDlStateText(), "Unsaved");
    EXPECT_EQ(plain.m_iGroup, -1);
    EXPECT_EQ(plain.GetGroup(), -1);
    EXPECT_EQ(plain.GetSegCount(), 1);
    EXPECT_EQ(plain.m_iSaveStartFrame, 0);
    EXPECT_EQ(plain.m_iSaveEndFrame, -1);
    EXPECT_EQ(plain.m_strFrameNo, "---");

    FakeSceneCamera camera;
    camera.numberText = "3";
    camera.segmentCount = 0;
    camera.segment = 2;
    camera.saveFormats = 1;
    const SceneParam recording(&camera, true, "/data/run1/", avi_);
    EXPECT_EQ(recording.m_strFrameNo, "");
    EXPECT_EQ(recording.m_iRecRate, 1000);
    EXPECT_EQ(recording.m_strFrameSize, "1024x1024");
    EXPECT_EQ(recording.m_iCamNo, 3);
    EXPECT_EQ(recording.m_iSegCount, 1) << "a camera reporting no segments has one";
    EXPECT_EQ(recording.GetSegCount(), 1);
    EXPECT_EQ(recording.m_iSegNo, 2);
    EXPECT_EQ(recording.m_ConvType.type, 5) << "fewer than two save formats leave the recorded-data type";
    EXPECT_EQ(recording.m_strOutFolder, "/data/run1");
    EXPECT_EQ(recording.m_strFolderName, "run1");
    EXPECT_DOUBLE_EQ(recording.m_dSaveStart, kSceneFromStart);
    EXPECT_DOUBLE_EQ(recording.m_dRecBottom, kSceneToEnd);
    EXPECT_TRUE(recording.m_bRangeSet);

    camera.numberText = "---";
    const SceneParam recorded(&camera, false, "/data", avi_);
    EXPECT_EQ(recorded.m_iRecRate, 500);
    EXPECT_EQ(recorded.m_strFrameSize, "512x512");
    EXPECT_EQ(recorded.m_iCamNo, 0);
}

TEST_F(SceneRecordTest, RangesAreReadAsTheyAreKept)
{
    SceneParam scene;
    scene.m_dRecTop = -0.5;
    scene.m_dRecBottom = 1.25;
    scene.m_iRecStartFrame = -10;
    scene.m_iRecEndFrame = 20;
    scene.m_iSaveStartFrame = -3;
    scene.m_iSaveEndFrame = 7;
    double top = 0, bottom = 0;
    scene.GetRecRange(top, bottom);
    EXPECT_DOUBLE_EQ(top, -0.5);
    EXPECT_DOUBLE_EQ(bottom, 1.25);
    int32_t start = 0, end = 0;
    scene.GetRecRange(start, end);
    EXPECT_EQ(start, -10);
    EXPECT_EQ(end, 20);
    scene.GetSaveFrameRange(start, end);
    EXPECT_EQ(start, -3);
    EXPECT_EQ(end, 7);
    const SceneParam plain;
    plain.GetSaveFrameRange(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, -1) << "no save range set";
}

TEST_F(SceneRecordTest, StateTextsAreBoundsCheckedAndStatesReachTheCamera)
{
    FakeSceneCamera camera;
    SceneParam scene(&camera, false, "/data", avi_);
    const struct {
        int32_t state;
        const char* text;
    } rows[] = {{1, "Saving"}, {2, "Saved"}, {3, "Failed"}, {4, "Save Cancel"}, {5, ""}, {-1, ""}};
    for (const auto& row : rows) {
        scene.SetDlState(row.state);
        EXPECT_EQ(scene.GetDlStateText(), row.text) << row.state;
    }
    ASSERT_FALSE(camera.segmentStateUpdates.empty());
    EXPECT_EQ(camera.segmentStateUpdates.back(), (std::map<int32_t, int32_t>{{1, 1}}));

    // The second state value tells the camera the same, and leaves the
    // download state alone.
    camera.segmentStateUpdates.clear();
    scene.SetDlState(kDlSaved);
    scene.SetAuxState(3);
    EXPECT_EQ(scene.m_iAuxState, 3);
    EXPECT_EQ(scene.GetDlStateText(), "Saved");
    ASSERT_EQ(camera.segmentStateUpdates.size(), 2u);
    EXPECT_EQ(camera.segmentStateUpdates.back(), (std::map<int32_t, int32_t>{{1, 1}}));

    FakeSceneCamera keepsStates;
    keepsStates.capability = 1;
    SceneParam other(&keepsStates, false, "/data", avi_);
    other.SetDlState(kDlSaved);
    other.SetAuxState(1);
    EXPECT_TRUE(keepsStates.segmentStateUpdates.empty());

    const struct {
        int32_t progress;
        const char* text;
    } progress[] = {{100, "Saved"}, {0, "Unsaved"}, {-1, "Interrupt"}, {-2, "Error"}, {42, "42 %"}};
    for (const auto& row : progress) {
        scene.m_iProgress = row.progress;
        EXPECT_EQ(scene.GetSaveProgressText(), row.text) << row.progress;
    }
    scene.m_strFrameNo = "250";
    scene.m_iRecRate = 1000;
    EXPECT_EQ(scene.GetFrameTimeText(), "0.250000");
}

TEST_F(SceneRecordTest, ListCopyKeepsOrResetsTheFlagsAsAssignmentOrCopy)
{
    ContDownloadParam source("/out", 1);
    source.m_vecScene.Add(SceneParam());
    source.m_bRangeSet = 1;
    source.m_strOutFile = "/out/a.avi";

    const ContDownloadParam copied(source);
    EXPECT_EQ(copied.m_bRangeSet, 1);
    EXPECT_EQ(copied.m_strOutFile, "");

    ContDownloadParam target;
    target.m_bRangeSet = 0;
    target.m_strOutFile = "/mine.avi";
    target = source;
    EXPECT_EQ(target.m_bRangeSet, 0);
    EXPECT_EQ(target.m_strOutFile, "/mine.avi");
    EXPECT_EQ(target.GetSceneCount(), 1);
    EXPECT_EQ(target.m_strBase, "/out");

    EXPECT_EQ(target.GetScene(0), &target.m_vecScene[0]);
    EXPECT_EQ(target.GetScene(1), nullptr);
    EXPECT_EQ(target.GetScene(-1), nullptr);
    EXPECT_EQ(SceneList().Add(SceneParam()), 0);
}

TEST_F(SceneRecordTest, LookupsFollowCameraSegmentAndGroup)
{
    FakeSceneCamera camera;
    camera.segmentCount = 4;
    ContDownloadParam list;
    SceneParam first(&camera, false, "/d", avi_);
    first.m_iSegNo = 1;
    first.m_iGroup = 7;
    SceneParam second = first;
    second.m_iSegNo = 2;
    second.m_bCheck = 0;
    SceneParam third = first;
    third.m_iSegNo = 2;
    list.m_vecScene = {first, second, third};

    camera.segment = 3;
    EXPECT_EQ(list.FindSceneOfDoc(&camera), nullptr) << "no scene of the current segment";
    camera.segment = 2;
    EXPECT_EQ(list.FindSceneOfDoc(&camera), list.GetScene(1));
    EXPECT_EQ(list.GetSceneNumber(&camera, 2), 2);
    EXPECT_EQ(list.GetGroupOfDoc(&camera), 7);
    EXPECT_EQ(list.GetScene(1)->GetGroup(), 7);
    EXPECT_EQ(list.GetScene(1)->GetSegCount(), 4);
    EXPECT_EQ(list.GetGroupOfDoc(nullptr), -1);
    EXPECT_TRUE(list.HasCheckedSceneOfDoc(&camera));

    list.m_vecScene[2].SetDlState(kDlSaving);
    EXPECT_FALSE(list.IsNoSceneSaving());

    ContDownloadParam kept = list;
    ASSERT_TRUE(kept.KeepSceneOfDocument(&camera));
    ASSERT_EQ(kept.GetSceneCount(), 1);
    EXPECT_EQ(kept.GetScene(0)->m_bCheck, 1) << "the later of the two scenes of the segment stays";
    EXPECT_EQ(kept.GetScene(0)->m_iGroup, 1);

    SceneList cleared = list.m_vecScene;
    cleared.ClearDocuments();
    list.CopyScenesWithDocument(cleared);
    EXPECT_EQ(list.GetSceneCount(), 0);
}

TEST_F(SceneRecordTest, SceneOfCameraPassesOverMalformedTableLines)
{
    FakeSceneCamera camera;
    camera.numberText = "2";
    SceneList scenes(4);
    scenes[0].m_strTblLine = "BZ8,x";                  // too short
    scenes[1].m_strTblLine = " BZ8 ,x,y, H1 ,2";       // wrong number
    scenes[1].m_iCamNo = 1;
    scenes[2].m_strTblLine = "BZ8,x,y,H2,2";           // other head
    scenes[2].m_iCamNo = 2;
    scenes[3].m_strTblLine = " BZ8 ,x,y,\tH1 ,2";      // the camera
    scenes[3].m_iCamNo = 2;
    EXPECT_EQ(scenes.FindSceneOfCamera(&camera), 3);
    SceneParam copy;
    EXPECT_TRUE(scenes.CopySceneOfCamera(&camera, copy));
    EXPECT_EQ(copy.m_iCamNo, 2);
    EXPECT_EQ(scenes.FindSceneOfCamera(nullptr), -1);
}

} // namespace

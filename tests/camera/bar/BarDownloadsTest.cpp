// The bar's download state on its own: which scene of the running save a
// camera's result belongs to, the scene list's mirror of an automatic
// download, and the cancel of a running save.

#include "camera/bar/BarDownloads.h"
#include "camera/download/FakeSceneCamera.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SceneRow {
    int camera; // 0 the asked camera, 1 another
    int32_t check;
    int32_t state;
};

struct DownloadingCase {
    const char* name;
    std::vector<SceneRow> scenes;
    int expected; // index of the scene found; -1 none
};

class DownloadingScene : public ::testing::TestWithParam<DownloadingCase> {};

TEST_P(DownloadingScene, IsTheSavingOneElseTheFirstCheckedUnsaved)
{
    const DownloadingCase& c = GetParam();
    FakeSceneCamera cameras[2];
    BarDownloads downloads;
    for (const SceneRow& row : c.scenes) {
        SceneParam scene;
        scene.m_pDoc = &cameras[row.camera];
        scene.m_bCheck = row.check;
        scene.m_iDlState = row.state;
        downloads.SaveList().m_vecScene.push_back(scene);
    }
    SceneParam* found = downloads.FindDownloadingScene(&cameras[0]);
    if (c.expected < 0)
        EXPECT_EQ(found, nullptr);
    else
        EXPECT_EQ(found, downloads.SaveList().GetScene(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadingScene,
    ::testing::Values(
        DownloadingCase{"SavingAfterUnsaved", {{0, 1, kDlUnsaved}, {0, 1, kDlSaving}}, 1},
        DownloadingCase{"FirstUnsavedOfTwo", {{0, 1, kDlSaved}, {0, 1, kDlUnsaved}, {0, 1, kDlUnsaved}}, 1},
        DownloadingCase{"UncheckedSavingPassedOver", {{0, 0, kDlSaving}, {0, 1, kDlUnsaved}}, 1},
        DownloadingCase{"OtherCamerasSaving", {{1, 1, kDlSaving}, {0, 1, kDlUnsaved}}, 1},
        DownloadingCase{"OnlyFinishedScenes", {{0, 1, kDlSaved}, {0, 1, kDlFailed}, {0, 1, kDlSaveCancel}}, -1},
        DownloadingCase{"NoSceneOfTheCamera", {{1, 1, kDlUnsaved}}, -1}),
    [](const auto& info) { return info.param.name; });

TEST(BarDownloadsLookups, ACameraTheBarDoesNotKnowHasNoDownloadingScene)
{
    BarDownloads downloads;
    SceneParam scene; // a scene without a camera
    downloads.SaveList().m_vecScene.push_back(scene);
    EXPECT_EQ(downloads.FindDownloadingScene(nullptr), nullptr);
}

TEST(BarDownloadsMirror, TheMarkIsTakenOnceAndLeavesTheSceneListAlone)
{
    FakeSceneCamera a, b;
    BarDownloads downloads;
    SceneParam listed;
    listed.m_pDoc = &a;
    downloads.AssignSceneList(SceneList{listed});
    SceneParam saved;
    saved.m_pDoc = &b;
    saved.m_iDlState = kDlSaved;
    downloads.SaveList().m_vecScene.push_back(saved);

    EXPECT_FALSE(downloads.TakeMirrored()) << "a save of another kind is not marked";
    downloads.SetMirrored(true);
    EXPECT_TRUE(downloads.TakeMirrored());
    EXPECT_FALSE(downloads.TakeMirrored()) << "the mark ends with the save it was set for";
    ASSERT_EQ(downloads.Scenes().size(), 1U);
    EXPECT_EQ(downloads.Scenes()[0].m_pDoc, &a) << "the save list is never copied back";
    EXPECT_EQ(downloads.Scenes()[0].m_iDlState, kDlUnsaved);
}

TEST(BarDownloadsCancel, StopsTheScenesNotBegunAndANewSaveTakesItBack)
{
    FakeSceneCamera camera;
    BarDownloads downloads;
    struct {
        int32_t check;
        bool started;
        int32_t stateAfter;
        int32_t checkAfter;
    } const rows[] = {
        {1, false, kDlSaveCancel, 0}, // waiting: cancelled
        {1, true, kDlSaving, 1},      // running: ends with its transfer
        {0, false, kDlUnsaved, 0},    // never asked for: left alone
    };
    for (const auto& row : rows) {
        SceneParam scene;
        scene.m_pDoc = &camera;
        scene.m_bCheck = row.check;
        if (row.started) {
            scene.SetSaveStarted(1);
            scene.SetDlState(kDlSaving);
        }
        downloads.SaveList().m_vecScene.push_back(scene);
    }
    downloads.Cancel();
    EXPECT_TRUE(downloads.IsCancelled());
    for (size_t i = 0; i < std::size(rows); ++i) {
        const SceneParam& scene = downloads.SaveList().m_vecScene[i];
        EXPECT_EQ(scene.m_iDlState, rows[i].stateAfter) << "scene " << i;
        EXPECT_EQ(scene.m_bCheck, rows[i].checkAfter) << "scene " << i;
    }
    downloads.ResetCancel();
    EXPECT_FALSE(downloads.IsCancelled());
}

} // namespace

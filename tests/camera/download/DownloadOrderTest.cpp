#include "camera/download/ContDownloadParam.h"

#include "FakeSceneCamera.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

struct SceneSetup {
    const char* family;
    int32_t group;
    int32_t check = 1;
};

class OrderTest : public ::testing::Test {
protected:
    ContDownloadParam ListOf(const std::vector<SceneSetup>& setups)
    {
        ContDownloadParam list;
        for (const SceneSetup& setup : setups) {
            FakeSceneCamera& camera = cameras_.emplace_back();
            camera.family = setup.family;
            SceneParam scene;
            scene.m_pDoc = &camera;
            scene.m_iGroup = setup.group;
            scene.m_bCheck = setup.check;
            list.m_vecScene.Add(scene);
        }
        return list;
    }
    std::deque<FakeSceneCamera> cameras_;
};

TEST_F(OrderTest, FamilyPriorityOneScenePerGroup)
{
    const struct {
        const char* name;
        std::vector<SceneSetup> scenes;
        std::vector<int> order;
    } rows[] = {
        {"TwoScenesOfOneLCamera", {{"l", 0}, {"l", 0}}, {0}},
        {"LAloneBeforeBz", {{"bz", 1}, {"l", 0}, {"bz", 2}}, {1}},
        {"KtThenBz5ThenBz", {{"bz", 3}, {"bz5", 2}, {"kt", 0}, {"kt", 0}}, {2, 1, 0}},
        {"Bz5NotPlacedTwice", {{"bz5", 1}, {"bz", 2}}, {0, 1}},
        {"NoFamilyNeverOrdered", {{"none", 1}, {"pz", 2}, {"jcam", 3}}, {1, 2}},
        {"UncheckedNeverOrdered", {{"l", 0, 0}, {"kt", 1, 0}, {"bz", 2}}, {2}},
        {"GroupPlacedByEarlierFamily", {{"pz", 5}, {"kt", 5}}, {1}},
    };
    for (const auto& row : rows) {
        const ContDownloadParam list = ListOf(row.scenes);
        std::vector<int> order{99};
        list.GetSortDloadOrder(order);
        EXPECT_EQ(order, row.order) << row.name;
    }
}

TEST_F(OrderTest, BegunGroupsSplitTheOrder)
{
    ContDownloadParam list = ListOf({{"kt", 0}, {"bz", 1}, {"bz", 1}, {"pz", 2}});
    list.MarkGroupDL(list.GetScene(2)->m_pDoc);
    std::vector<int> notBegun;
    std::vector<int> begun;
    list.GetSortUnDloadOrder(notBegun);
    list.GetSortDloadOrder2(begun);
    EXPECT_EQ(notBegun, (std::vector<int>{0, 3}));
    EXPECT_EQ(begun, (std::vector<int>{1}));
    std::vector<SceneCamera*> docs;
    EXPECT_EQ(list.CollectDlGroupDocs(docs), 2) << "both scenes of the begun group";

    list.GetScene(1)->SetDlState(kDlSaved);
    list.GetSortDloadOrder2(begun);
    EXPECT_TRUE(begun.empty()) << "a saved scene is finished";

    list.ClearDL();
    std::vector<int> all;
    list.GetSortDloadOrder(all);
    list.GetSortUnDloadOrder(notBegun);
    EXPECT_EQ(notBegun, all);

    FakeSceneCamera stranger;
    ContDownloadParam ungrouped = ListOf({{"kt", -1}, {"kt", 4}});
    ungrouped.MarkGroupDL(&stranger);
    EXPECT_EQ(ungrouped.GetScene(0)->m_bDL, 1) << "a camera without scenes marks the scenes of no group";
    EXPECT_EQ(ungrouped.GetScene(1)->m_bDL, 0);
}

TEST_F(OrderTest, NextSceneNeverGivesAGroupTwoTransfers)
{
    ContDownloadParam list = ListOf({{"kt", 0}, {"kt", 0}, {"bz", 1}, {"bz", 1, 0}});
    SceneCamera* kt = list.GetScene(0)->m_pDoc;
    SceneCamera* bz = list.GetScene(2)->m_pDoc;
    SceneParam* next = list.GetScene(0);

    EXPECT_EQ(list.NextSavePrmSub(next, kt), 0) << "not saving";
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(list.GetSavingIdx(kt), -1);

    EXPECT_EQ(list.StartSaving(), 3);
    EXPECT_EQ(list.GetNextSaveParam(next, kt), 1);
    ASSERT_EQ(next, list.GetScene(0));
    next->SetSaveStarted(1);
    EXPECT_EQ(list.GetNextSaveParam(next, kt), 1);
    ASSERT_EQ(next, list.GetScene(1)) << "the group's next scene, even of another camera";
    next->SetSaveStarted(1);
    EXPECT_EQ(list.ChkNextSaveParam(next, kt), 1) << "checked scenes remain in other groups";
    EXPECT_EQ(next, nullptr) << "the group has nothing left to start";
    EXPECT_EQ(list.GetNextSaveParam(next, bz), 1);
    EXPECT_EQ(next, list.GetScene(2)) << "the unchecked scene of the group is never taken";

    FakeSceneCamera stranger;
    ContDownloadParam free = ListOf({{"kt", 3}, {"kt", -1}});
    free.StartSaving();
    free.GetNextSaveParam(next, &stranger);
    EXPECT_EQ(next, free.GetScene(1)) << "a camera without scenes searches group -1";

    ContDownloadParam none = ListOf({{"kt", 0, 0}});
    EXPECT_EQ(none.StartSaving(), 0);
    EXPECT_EQ(none.IsSaving(), 0);
}

TEST_F(OrderTest, SavingIndexFollowsSegmentAndNumber)
{
    FakeSceneCamera camera;
    camera.numberText = "---";
    ContDownloadParam list;
    for (int32_t segment : {1, 2}) {
        SceneParam scene;
        scene.m_pDoc = &camera;
        scene.m_iSegNo = segment;
        scene.m_iGroup = 0;
        scene.m_bOverwrite = segment == 1 ? 1 : 0;
        list.m_vecScene.Add(scene);
    }
    list.StartSaving();
    camera.segment = 2;
    EXPECT_EQ(list.GetSavingIdx(&camera), 1);
    EXPECT_EQ(list.GetSavingNo(&camera), 2);
    EXPECT_EQ(list.GetOtherSegmentValue(&camera), 1);
    list.GetScene(1)->m_iCamNo = 5;
    EXPECT_EQ(list.GetSavingIdx(&camera), -1) << "\"---\" matches camera number 0 only";
}

} // namespace

// The bar's lookups in the running download's scene list, and the range
// unions the scene setters rely on.

#include "BarFixture.h"
#include "camera/bar/ValueRanges.h"
#include "camera/docs/CX9Doc.h"
#include "camera/download/FakeSceneCamera.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SceneLookup : public ::testing::Test, public bartest::BarFixture {
protected:
    SceneParam& Add(FakeSceneCamera& camera, int32_t segment)
    {
        SceneParam scene;
        scene.m_pDoc = &camera;
        scene.m_iSegNo = segment;
        bar->Downloads().SaveList().m_vecScene.push_back(scene);
        return bar->Downloads().SaveList().m_vecScene.back();
    }
};

TEST_F(SceneLookup, TheLastMatchingSceneOfTheFamilyWins)
{
    FakeSceneCamera kt1{}, kt2{}, bz{}, pz{}, l{}, jcam{};
    kt1.family = kt2.family = "kt";
    bz.family = "bz";
    pz.family = "pz";
    l.family = "l";
    jcam.family = "jcam";
    kt1.node = kt2.node = bz.node = pz.node = l.node = jcam.node = 3;
    Add(kt1, 2);
    Add(kt2, 2);
    Add(bz, 2);
    Add(pz, 2);
    Add(l, 2);
    Add(jcam, 2);
    Add(kt1, 1);
    const auto scenes = [&](int i) { return bar->Downloads().SaveList().GetScene(i); };
    EXPECT_EQ(bar->FindKtScene(3, 2), scenes(1)) << "the second of two kt cameras on one node";
    EXPECT_EQ(bar->FindKtScene(3, 1), scenes(6));
    EXPECT_EQ(bar->FindBzScene(3, 2), scenes(2));
    EXPECT_EQ(bar->FindBzSceneDoc(3, 2), &bz);
    EXPECT_EQ(bar->FindPzSceneDoc(3, 2), &pz);
    EXPECT_EQ(bar->FindDAzeScene(3, 2), scenes(4));
    EXPECT_EQ(bar->FindJCamScene(3, 2), scenes(5));
    EXPECT_EQ(bar->FindKtScene(4, 2), nullptr) << "another node";
    EXPECT_EQ(bar->FindPzScene(3, 1), nullptr) << "another segment";
    EXPECT_EQ(bar->FindSceneIndex(&kt1, 2), 0);
    EXPECT_EQ(bar->FindSceneIndex(&kt1, 1), 6);
    EXPECT_EQ(bar->FindSceneIndex(&bz, 1), -1);
}

TEST_F(SceneLookup, UncheckingTakesTheDocumentsFirstSceneOnly)
{
    FakeSceneCamera camera{};
    FakeSceneCamera other{};
    Add(other, 1);
    Add(camera, 1);
    Add(camera, 2);
    EXPECT_EQ(bar->UncheckFirstSceneOfDoc(&camera), 1);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(0)->m_bCheck, 1);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(1)->m_bCheck, 0);
    EXPECT_EQ(bar->Downloads().SaveList().GetScene(2)->m_bCheck, 1);
    FakeSceneCamera none{};
    EXPECT_EQ(bar->UncheckFirstSceneOfDoc(&none), 0);
}

TEST_F(SceneLookup, AssigningAShorterListKeepsTheBarsExtraScenes)
{
    FakeSceneCamera a{}, b{}, c{};
    SceneList three;
    for (FakeSceneCamera* camera : {&a, &b, &c}) {
        SceneParam scene;
        scene.m_pDoc = camera;
        three.push_back(scene);
    }
    bar->AssignSceneList(three);
    SceneList one;
    one.push_back(three[2]);
    bar->AssignSceneList(one);
    ASSERT_EQ(bar->Downloads().Scenes().size(), 3u);
    EXPECT_EQ(bar->Downloads().Scenes()[0].m_pDoc, &c);
    EXPECT_EQ(bar->Downloads().Scenes()[2].m_pDoc, &c);
}

TEST_F(SceneLookup, TheKeptDownloadRangeRefusesBurstRecordings)
{
    ui::MessageBoxAnswers boxes;
    FakeSceneCamera camera{};
    SceneParam& scene = Add(camera, 1);
    CX9Doc doc; // its trigger text is "---"
    EXPECT_EQ(bar->CheckDownloadRangeOption(doc, scene, false), 1) << "the option off: no look at the recording";
    host->settings.option.tvrsDownloadRange = 1;
    EXPECT_EQ(bar->CheckDownloadRangeOption(doc, scene, true), 1);
    scene.GetBlockList().mode = 1;
    EXPECT_EQ(bar->CheckDownloadRangeOption(doc, scene, false), 0);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text.rfind("Please remove the check on Keep the download frame range", 0), 0u);
}

TEST(RangeUnion, WidensValidRangesAndTakesOverAnInvalidOne)
{
    struct Case {
        const char* name;
        IntRange range, other;
        bool result;
        IntRange after;
    };
    const Case cases[] = {
        {"whole and valid", {0, -1}, {10, 20}, true, {0, 20}},
        {"invalid takes the valid", {5, 2}, {10, 20}, true, {10, 20}},
        {"both invalid", {5, 2}, {7, 3}, false, {5, 2}},
        {"valid keeps against invalid", {4, 8}, {7, 3}, true, {4, 8}},
    };
    for (const Case& c : cases) {
        IntRange range = c.range;
        EXPECT_EQ(range.Union(c.other), c.result) << c.name;
        EXPECT_EQ(range.low, c.after.low) << c.name;
        EXPECT_EQ(range.high, c.after.high) << c.name;
    }
    DoubleRange withNan{std::nan(""), 1.0};
    EXPECT_TRUE(withNan.Union({2.0, 3.0}));
    EXPECT_EQ(withNan.low, 2.0);
    DoubleRange valid{1.0, 2.0};
    EXPECT_TRUE(valid.Union({std::nan(""), 9.0}));
    EXPECT_EQ(valid.high, 2.0);
}

} // namespace

// The cameras of the download scenes and their way back to the documents
// registered for them: each family's camera finds only its own family's
// document, the running save's list answers a registered document with the
// scene camera of its family and node, and a document that goes leaves no
// scene pointing at its freed camera.

#include "camera/bar/SceneCameraBook.h"
#include "camera/docs/TestCameraDoc.h"
#include "camera/download/ContDownloadParam.h"
#include "camera/download/SceneCamera.h"

#include <gtest/gtest.h>

#include <array>

using namespace camerabar;

namespace {

struct FakeBar {
    std::array<CameraNodeMap, 5> maps;
    ContDownloadParam saveList{std::string(), 1};
    SceneList sceneList;
    ContDownloadParam autoList{std::string(), 1};
};

class FakePort final : public SceneCameraBookPort {
public:
    explicit FakePort(FakeBar& bar) : bar_(bar) {}
    const CameraNodeMap& NodeMap(CameraFamily family) const override { return bar_.maps.at(family); }
    const ContDownloadParam& SaveList() const override { return bar_.saveList; }
    std::vector<SceneList*> SceneLists() override
    {
        return {&bar_.sceneList, &bar_.saveList.m_vecScene, &bar_.autoList.m_vecScene};
    }

private:
    FakeBar& bar_;
};

class Doc : public camdoctest::TestCameraDoc {
public:
    Doc(const std::string& type, int32_t node)
    {
        TableEntry().DevType = type;
        SetNodeNumber(node);
    }
};

SceneParam SceneOf(SceneCamera* camera)
{
    SceneParam scene;
    scene.m_pDoc = camera;
    return scene;
}

class SceneCameras : public ::testing::Test {
protected:
    void File(CameraFamily family, Doc& doc) { bar.maps.at(family)[doc.GetNodeNumber()].Document = &doc; }
    FakeBar bar;
    SceneCameraBook book{std::make_unique<FakePort>(bar)};
};

TEST_F(SceneCameras, OneCameraPerDocumentStandsForIt)
{
    Doc first("kt5", 1);
    Doc second("kt5", 2);
    SceneCamera* camera = book.CameraFor(first);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(book.CameraFor(first), camera);
    EXPECT_NE(book.CameraFor(second), camera);
    EXPECT_EQ(camera->GetNodeNumber(), 1);
    EXPECT_EQ(book.DocOf(nullptr), nullptr);
    EXPECT_EQ(book.CameraOf(nullptr), nullptr);
}

// Every family files a document on the same node: a camera finds the one
// of its own family, and nothing when its family has none there.
TEST_F(SceneCameras, ACameraFindsTheDocumentOfItsOwnFamily)
{
    struct Case {
        const char* type;
        CameraFamily family;
    };
    const Case cases[] = {
        {"kt5", kFamilyV3}, {"bz8", kFamilyV5}, {"pz1", kFamilyV6}, {"jcam1", kFamilyJCam}, {"l1v", kFamilyV7},
    };
    std::vector<std::unique_ptr<Doc>> filed;
    for (const Case& c : cases) {
        filed.push_back(std::make_unique<Doc>(c.type, 4));
        File(c.family, *filed.back());
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].type);
        Doc unfiled(cases[i].type, 4);
        EXPECT_EQ(book.DocOf(book.CameraFor(unfiled)), filed[i].get());
        Doc elsewhere(cases[i].type, 5);
        EXPECT_EQ(book.DocOf(book.CameraFor(elsewhere)), nullptr);
    }
}

TEST_F(SceneCameras, TheSaveListAnswersARegisteredDocumentWithItsFamilysCamera)
{
    Doc kt("kt5", 3);
    Doc bz("bz8", 3);
    File(kFamilyV3, kt);
    File(kFamilyV5, bz);
    Doc ktTwin("kt5", 3);
    Doc bzTwin("bz8", 3);
    // Only the BZ camera is in the save's list: the kt document on the same
    // node has no scene there.
    bar.saveList.m_vecScene.push_back(SceneOf(book.CameraFor(bzTwin)));
    bar.saveList.m_vecScene.push_back(SceneOf(nullptr));
    EXPECT_EQ(book.CameraOf(&bz), book.CameraFor(bzTwin));
    EXPECT_EQ(book.CameraOf(&kt), nullptr);
    bar.saveList.m_vecScene.push_back(SceneOf(book.CameraFor(ktTwin)));
    EXPECT_EQ(book.CameraOf(&kt), book.CameraFor(ktTwin));
    // A document that is not registered has no camera in the list, even
    // when one of its family and node is there.
    Doc stranger("bz8", 3);
    EXPECT_EQ(book.CameraOf(&stranger), nullptr);
}

TEST_F(SceneCameras, ADocumentThatGoesLeavesNoSceneOnItsCamera)
{
    Doc going("pz1", 1);
    Doc staying("pz1", 2);
    SceneCamera* gone = book.CameraFor(going);
    SceneCamera* kept = book.CameraFor(staying);
    for (SceneList* list : {&bar.sceneList, &bar.saveList.m_vecScene, &bar.autoList.m_vecScene}) {
        list->push_back(SceneOf(gone));
        list->push_back(SceneOf(kept));
    }
    book.Forget(&going);
    book.Forget(&going);
    book.Forget(nullptr);
    for (SceneList* list : {&bar.sceneList, &bar.saveList.m_vecScene, &bar.autoList.m_vecScene}) {
        ASSERT_EQ(list->size(), 2u);
        EXPECT_EQ((*list)[0].m_pDoc, nullptr);
        EXPECT_EQ((*list)[1].m_pDoc, kept);
    }
    EXPECT_EQ(book.CameraFor(staying), kept);
}

} // namespace

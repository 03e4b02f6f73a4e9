// A camera document asks the bar which scene of the download list its
// current segment writes: the SDK-v5 family through the BZ lookup, the PZ
// documents through the PZ one, the DAze documents through the lookup of
// the L models.

#include "BarFixture.h"
#include "camera/bar/DocFamilyScene.h"
#include "camera/bar/DocSceneCamera.h"
#include "camera/docs/CDazeModels.h"
#include "camera/docs/CPZ1Doc.h"
#include "camera/docs/TestCameraDoc.h"

#include <gtest/gtest.h>

namespace {

template <class Doc>
class OnSegment : public Doc {
public:
    OnSegment(const std::string& type, int32_t node)
    {
        this->TableEntry().DevType = type;
        this->SetNodeNumber(node);
    }
    int32_t GetCurrentSegment() override { return segment; }
    int32_t segment = 2;
};

// The bar answers the documents' scene questions.
struct BarScenes : CameraDocHost {
    CSarnBar* bar = nullptr;
    std::optional<DownloadScene> FindFamilyScene(SceneFamily family, int32_t node, int32_t segment) const override
    {
        return ::FindFamilyScene(*bar, family, node, segment);
    }
};

class DocScenes : public ::testing::Test, public bartest::BarFixture {
protected:
    DocScenes() { scenes->bar = bar.get(); }
    void Add(SceneCamera& camera, int32_t segment, int32_t state, const std::string& folder)
    {
        SceneParam scene;
        scene.m_pDoc = &camera;
        scene.m_iSegNo = segment;
        scene.m_iDlState = state;
        scene.m_ConvType.type = 1;
        scene.m_strOutFolder = folder;
        bar->Downloads().SaveList().m_vecScene.push_back(scene);
    }
    std::shared_ptr<BarScenes> scenes = std::make_shared<BarScenes>();
};

TEST_F(DocScenes, EachFamilyFindsTheSceneOfItsNodeAndSegment)
{
    // All cameras on node 3: only the family tells their scenes apart.
    OnSegment<CL1vCamDoc> daze("l1v", 3);
    OnSegment<CSarnV5Doc> bz("bz8", 3);
    OnSegment<CPZ1Doc> pz("pz1", 3);
    daze.SetHost(scenes);
    bz.SetHost(scenes);
    pz.SetHost(scenes);
    DocSceneCamera dazeCamera(daze);
    DocSceneCamera bzCamera(bz);
    DocSceneCamera pzCamera(pz);
    Add(dazeCamera, 2, 1, "/d/l1v");
    Add(pzCamera, 2, 3, "/d/pz1");
    Add(bzCamera, 2, 0, "/d/bz-first");
    Add(bzCamera, 2, 2, "/d/bz");
    Add(bzCamera, 1, 3, "/d/bz-other-segment");

    EXPECT_EQ(daze.FindSceneParam(), (DownloadScene{1, 1, "/d/l1v"}));
    EXPECT_EQ(pz.FindSceneParam(), (DownloadScene{3, 1, "/d/pz1"})) << "not the BZ lookup its family derives from";
    EXPECT_EQ(bz.FindSceneParam(), (DownloadScene{2, 1, "/d/bz"})) << "the last scene of the segment";
    bz.segment = 1;
    EXPECT_EQ(bz.FindSceneParam(), (DownloadScene{3, 1, "/d/bz-other-segment"}));
    daze.segment = 1;
    EXPECT_FALSE(daze.FindSceneParam().has_value()) << "the BZ scene of the segment is not the DAze camera's";

    OnSegment<CSarnV5Doc> otherNode("bz8", 4);
    otherNode.SetHost(scenes);
    EXPECT_FALSE(otherNode.FindSceneParam().has_value());
    camdoctest::EmptyFamilyDoc plain;
    EXPECT_FALSE(plain.FindSceneParam().has_value()) << "a family without a lookup has no scene";
}

} // namespace

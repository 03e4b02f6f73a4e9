// The continuous save's own job, without the bar: the first starts within
// the download limits, the cameras' segments remembered and restored, the
// scenes not begun cancelled, the state a finished scene is left in and the
// error-log line handed to the application.

#include "camera/bar/ContinuousSave.h"
#include "camera/bar/DocSceneCamera.h"
#include "camera/docs/CameraFramePorts.h"
#include "camera/docs/TestCameraDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

class SegmentDoc : public camdoctest::TestCameraDoc {
public:
    SegmentDoc(int32_t node, const std::string& devType, int32_t segment) : segment_(segment)
    {
        SetNodeNumber(node);
        TableEntry().DevType = devType;
    }
    int32_t GetCurrentSegment() override { return segment_; }
    int32_t GetTransferFrameCount(int32_t) override { return 10; }

private:
    int32_t segment_;
};

// The bar as the save reaches it, recording what it was asked.
struct RecordingPort : ContSavePort {
    std::map<SceneCamera*, CDevCtlDoc*> docs;
    bool allAdvanced = false;
    CameraMainFramePort frame;
    std::vector<std::string> calls;
    CDevCtlDoc* DocOfSceneCamera(SceneCamera* camera) const override
    {
        const auto found = docs.find(camera);
        return found == docs.end() ? nullptr : found->second;
    }
    SceneCamera* SceneCameraOf(const CDevCtlDoc& doc) const override
    {
        for (const auto& [camera, d] : docs)
            if (d == &doc)
                return camera;
        return nullptr;
    }
    bool AreAllConnectedDocsAdvanced() const override { return allAdvanced; }
    void ChangeLiveSegment(CDevCtlDoc& doc, uint32_t segment) override
    {
        calls.push_back("live " + std::to_string(doc.GetNodeNumber()) + ":" + std::to_string(segment) +
                        (frame.BusyCount() > 0 ? " busy" : ""));
    }
    void ChangeSegment(CDevCtlDoc& doc, uint32_t segment) override
    {
        calls.push_back("segment " + std::to_string(doc.GetNodeNumber()) + ":" + std::to_string(segment) +
                        (frame.BusyCount() > 0 ? " busy" : ""));
    }
    void AddCameraMessage(CDevCtlDoc& doc, const std::string& text) override
    {
        calls.push_back("message " + std::to_string(doc.GetNodeNumber()) + " " + text);
    }
    CameraMainFramePort* MainFrame() const override { return const_cast<CameraMainFramePort*>(&frame); }
    void WriteErrorLogTicked(const std::string& text) override { calls.push_back("error log " + text); }
};

class ContinuousSaveJob : public testing::Test {
protected:
    // A checked scene of the document; the scene camera stands for it.
    SceneParam& Scene(CDevCtlDoc& doc, int32_t type = 3)
    {
        cameras.push_back(std::make_unique<DocSceneCamera>(doc));
        port.docs[cameras.back().get()] = &doc;
        SceneParam scene;
        scene.m_pDoc = cameras.back().get();
        scene.SetCheck(1);
        scene.m_ConvType.type = type;
        list.m_vecScene.push_back(scene);
        return list.m_vecScene.back();
    }
    RecordingPort port;
    ContinuousSave save{port};
    ContDownloadParam list;
    std::vector<std::unique_ptr<DocSceneCamera>> cameras;
};

TEST(ContinuousSaveStarts, TheFirstClassThatStartsOneEndsThePasses)
{
    using C = ContSaveCandidate;
    const C fastL{true, true, true, false}, slowL{true, true, false, false}, other{true, false, false, false};
    const C done{true, false, false, true}, gone{false, true, true, false};
    struct Case {
        const char* what;
        std::vector<C> scenes;
        ContSaveLimits limits;
        std::vector<int> refused; // scenes whose start does not take
        std::vector<int> tried;
        uint32_t started;
    };
    const Case cases[] = {
        {"fast L cameras first, up to their limit", {other, fastL, fastL, slowL}, {4, 1, 4}, {}, {1}, 1},
        {"the total bounds the fast ones too", {fastL, fastL, fastL}, {2, 4, 4}, {}, {0, 1}, 2},
        {"without fast ones the slow limit counts", {slowL, other, slowL, slowL}, {4, 4, 2}, {}, {0, 2}, 2},
        {"the other cameras only without any L camera", {other, done, other, other}, {2, 4, 4}, {}, {0, 2}, 2},
        {"a scene without its camera is passed over", {gone, other}, {4, 4, 4}, {}, {1}, 1},
        {"a start that does not take is not counted", {fastL, fastL, other}, {4, 1, 4}, {0}, {0, 1}, 1},
        {"when no L camera starts the others are tried", {slowL, other}, {4, 4, 4}, {0}, {0, 1}, 1},
        {"a zero total starts nothing", {fastL, other}, {0, 4, 4}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        std::vector<int> order;
        for (size_t i = 0; i < c.scenes.size(); ++i)
            order.push_back(static_cast<int>(i));
        std::vector<int> tried;
        const auto start = [&](int index) {
            tried.push_back(index);
            return std::find(c.refused.begin(), c.refused.end(), index) == c.refused.end();
        };
        EXPECT_EQ(ContinuousSave::StartFirstScenes(order, c.scenes, c.limits, start), c.started) << c.what;
        EXPECT_EQ(tried, c.tried) << c.what;
    }
    // The order given is the order tried.
    std::vector<int> tried;
    ContinuousSave::StartFirstScenes({2, 0, 1}, {other, other, other}, {2, 0, 0}, [&](int index) {
        tried.push_back(index);
        return true;
    });
    EXPECT_EQ(tried, (std::vector<int>{2, 0}));
}

TEST_F(ContinuousSaveJob, SegmentsComeBackOncePerCameraAndPzTakesItsLiveSegment)
{
    SegmentDoc bz(1, "bz8", 2), pz(1, "pz1", 5), plain(3, "xx", 4), unchecked(4, "bz8", 7);
    Scene(bz);
    Scene(bz);
    Scene(pz);
    Scene(plain);
    Scene(unchecked).SetCheck(0);
    save.RememberCameraSegments(list);
    EXPECT_EQ(save.SavedSegments()[1], (std::map<int32_t, int32_t>{{1, 2}})) << "the unchecked camera is not kept";
    EXPECT_EQ(save.SavedSegments()[2], (std::map<int32_t, int32_t>{{1, 5}}));

    for (bool advanced : {false, true}) {
        port.calls.clear();
        port.allAdvanced = advanced;
        save.RestoreCameraSegments(list);
        EXPECT_EQ(port.calls, (std::vector<std::string>{"segment 1:2 busy", advanced ? "live 1:5 busy" : "segment 1:5 busy"}));
        EXPECT_EQ(port.frame.BusyCount(), 0);
    }
    save.ForgetCameraSegments();
    port.calls.clear();
    save.RestoreCameraSegments(list);
    EXPECT_TRUE(port.calls.empty());
}

TEST_F(ContinuousSaveJob, ACancelLeavesTheBegunScenesAndEachEndGivesItsState)
{
    testing_support::TempDir dir;
    SegmentDoc a(1, "bz8", 1), b(2, "bz8", 1), c(3, "bz8", 1);
    SceneParam& begun = Scene(a, 5);
    begun.SetOutputPath(dir.path().string());
    begun.SetOutputName("take.tvr");
    begun.SetSaveStarted(1);
    begun.SetDlState(kDlSaving);
    Scene(b);
    SceneParam& written = Scene(c, 3);
    written.SetSaveStarted(1);
    written.SetDlState(kDlSaving);

    ContinuousSave::CancelScenesNotBegun(list);
    EXPECT_EQ(list.GetScene(1)->m_iDlState, kDlSaveCancel);
    EXPECT_EQ(list.GetScene(1)->m_bCheck, 0);
    EXPECT_EQ(list.GetScene(0)->m_bCheck, 1) << "a begun save goes on";

    // A program-written output is saved; a cancelled recorded-data save that
    // left nothing is cancelled, one that should be there failed and is reported.
    save.ClearSceneCheck(list, c, false);
    EXPECT_EQ(list.GetScene(2)->m_iDlState, kDlSaved);
    save.ClearSceneCheck(list, a, true);
    EXPECT_EQ(list.GetScene(0)->m_iDlState, kDlSaveCancel);
    EXPECT_TRUE(port.calls.empty());
    EXPECT_EQ(save.SavedStateOf(*list.GetScene(0), a, false), kDlFailed);
    ASSERT_EQ(port.calls.size(), 1u);
    EXPECT_EQ(port.calls[0].rfind("message 1 " + list.GetScene(0)->GetOutputBase() + " ", 0), 0u) << port.calls[0];

    save.WriteErrorLog("Save2() failed\n");
    EXPECT_EQ(port.calls.back(), "error log Save2() failed\n");
}

} // namespace

// The multi-camera save's queue on its own, over a port that stands for the
// bar: what waits, in which order, and what find, remove and move take.

#include "camera/bar/MultiSaveQueue.h"
#include "camera/docs/CX9Doc.h"
#include "camera/download/ContDownloadParam.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

int liveRecords = 0;

// A record that counts itself, so the test can show what the queue freed.
struct CountedStep : CMultiDloadMsg {
    CountedStep(CDevCtlDoc* doc, int32_t id) : CMultiDloadMsg(doc, id, 0, 0) { ++liveRecords; }
    ~CountedStep() override { --liveRecords; }
};

class NoBar : public MultiSaveQueuePort {
public:
    ContDownloadParam& SaveList() override { return list; }
    SceneCamera* SceneCameraOf(const CDevCtlDoc*) const override { return nullptr; }
    CDevCtlDoc* DocOfSceneCamera(SceneCamera*) const override { return nullptr; }
    int32_t NodeOf(const CDevCtlDoc*) const override { return -1; }
    ui::MessageTarget* FrameOf(const CDevCtlDoc*) const override { return nullptr; }
    bool PostStep(std::unique_ptr<CMultiDloadMsg>) override { return false; }
    bool IsSaveCancelled() const override { return false; }
    int32_t StartSceneSave(SceneParam&) override { return 0; }
    Limits DownloadLimits() const override { return {}; }

    ContDownloadParam list{std::string(), 1};
};

} // namespace

TEST(MultiSaveQueue, FindAndRemoveMatchDocumentAndStep)
{
    liveRecords = 0;
    CX9Doc docA;
    CX9Doc docB;
    MultiSaveQueue queue(std::make_unique<NoBar>());
    for (auto [doc, id] : {std::pair{&docA, 2}, {&docB, 2}, {&docA, 3}, {&docA, 2}}) {
        std::unique_ptr<CMultiDloadMsg> r = std::make_unique<CountedStep>(doc, id);
        ASSERT_EQ(queue.MdlQ_put(r), 1);
    }
    EXPECT_EQ(queue.MdlQ_find(&docA, 2), 1);
    EXPECT_EQ(queue.MdlQ_find(&docB, 3), 0);
    EXPECT_EQ(queue.MdlQ_remove(&docA, 2), 1);
    EXPECT_EQ(queue.MdlQ_remove(&docA, 2), 0);
    EXPECT_EQ(liveRecords, 2);
    EXPECT_EQ(queue.GetMdlQueueSize(), 2);
    std::unique_ptr<CMultiDloadMsg> first;
    ASSERT_EQ(queue.MdlQ_get(first), 1);
    EXPECT_EQ(first->pDoc, &docB);
    std::vector<std::unique_ptr<CMultiDloadMsg>> moved;
    EXPECT_EQ(queue.MdlQ_move(moved), 1);
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_EQ(moved[0]->eMsgID, 3);
    EXPECT_EQ(queue.MdlQ_move(moved), 0);
    EXPECT_EQ(moved.size(), 1U);
}

// The live-image poll of timer 114 without the bar: each camera (device
// type and head) is served once per tick, only the active document's frame
// is told, and an L5v camera's composite request stays queued until every
// one of its nodes sent an image, then releases its nodes' redraw waits.

#include "camera/bar/LiveImagePoll.h"
#include "camera/docs/CDazeModels.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "camera/docs/TestCameraDoc.h"
#include "platform/app/MessageQueue.h"
#include "platform/app/ViewList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class PolledDoc : public camdoctest::TestCameraDoc {
public:
    PolledDoc(std::string nickname, std::string type, std::string cameraHead)
        : name(std::move(nickname)), devType(std::move(type)), head(std::move(cameraHead))
    {
        connected = true;
        SetFrameTarget(frame);
        Views().AddView(&view);
    }
    std::string GetNickname() override { return name; }
    std::string GetDevType() override { return devType; }
    std::string GetCameraHead() override { return head; }
    bool HasMultiChipSelection() override { return chips; }
    bool HasChipSelection() override { return chips; }

    struct CountingView : ui::DocumentView {
        int updates = 0;
        void OnUpdate(ui::DocumentView*, intptr_t, void*) override { ++updates; }
    };
    std::string name;
    std::string devType;
    std::string head;
    bool chips = false;
    std::shared_ptr<ui::MessageQueue> frame = std::make_shared<ui::MessageQueue>();
    CountingView view;
};

struct ScriptedPort : LiveImagePollPort {
    explicit ScriptedPort(Log& calls) : log(calls) {}
    CameraDocList SdkCameraDocs() const override { return docs; }
    bool LiveImagesOn() const override { return liveOn; }
    uint32_t Now() const override { return 777; }
    void PauseTimer() override { log.push_back("pause"); }
    void ResumeTimer() override { log.push_back("resume"); }
    void ShowChipImages(CDevCtlDoc& doc) override { log.push_back("chips " + doc.GetNickname()); }
    bool TakeLiveImage(CDevCtlDoc& doc) override
    {
        log.push_back("image " + doc.GetNickname());
        return noImage.count(&doc) == 0;
    }
    CDevCtlDoc* FindV7Doc(const std::string& type, const std::string& head) const override
    {
        const auto found = v7Docs.find(type + "/" + head);
        return found == v7Docs.end() ? nullptr : found->second;
    }

    Log& log;
    CameraDocList docs;
    bool liveOn = true;
    std::set<const CDevCtlDoc*> noImage;
    std::map<std::string, CDevCtlDoc*> v7Docs;
};

struct Poll {
    Poll() : port(new ScriptedPort(log)), poll(std::unique_ptr<LiveImagePollPort>(port)) {}
    Log log;
    ScriptedPort* port;
    LiveImagePoll poll;
};

TEST(LiveImagePoll, EachCameraIsServedOnceAndOnlyTheActiveFrameIsTold)
{
    Poll p;
    PolledDoc headA("a", "bz5", "1");
    PolledDoc headB("b", "bz5", "1"); // the same camera
    PolledDoc other("c", "pz1", "2");
    p.port->docs = {&headA, &headB, &other};
    p.poll.PollLiveImages(&headA);

    EXPECT_EQ(p.log, (Log{"pause", "image a", "image c"}));
    const auto told = headA.frame->Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].msg, 0x8001u);
    EXPECT_EQ(told[0].wParam, static_cast<uintptr_t>(headA.GetNodeNumber()));
    EXPECT_EQ(told[0].lParam, 0) << "the tick's first time sample";
    EXPECT_EQ(headA.view.updates, 0) << "the frame updates its views when it shows the image";
    EXPECT_EQ(headB.view.updates, 0);
    EXPECT_EQ(other.view.updates, 1);
    EXPECT_EQ(other.frame->Size(), 0u);
}

TEST(LiveImagePoll, TheTimerResumesWhenNoFrameWasTold)
{
    struct Row {
        const char* what;
        bool liveOn;
        bool active;    // the document is the active one
        bool chips;     // it shows several chips
        bool gotImage;  // its camera sent an image
        Log calls;
        int views;
    };
    const Row rows[] = {
        {"not active", true, false, false, true, {"pause", "image d", "resume"}, 1},
        {"live off", false, true, false, true, {"pause", "resume"}, 0},
        {"no image", true, true, false, false, {"pause", "image d", "resume"}, 0},
        {"chips", true, true, true, true, {"pause", "chips d", "resume"}, 1},
    };
    for (const Row& row : rows) {
        Poll p;
        PolledDoc doc("d", "bz5", "1");
        doc.chips = row.chips;
        p.port->liveOn = row.liveOn;
        if (!row.gotImage)
            p.port->noImage.insert(&doc);
        p.port->docs = {&doc};
        p.poll.PollLiveImages(row.active ? &doc : nullptr);
        EXPECT_EQ(p.log, row.calls) << row.what;
        EXPECT_EQ(doc.view.updates, row.views) << row.what;
        EXPECT_EQ(doc.frame->Size(), 0u) << row.what;
    }

    // Nothing to poll: paused and resumed at once.
    Poll empty;
    empty.poll.PollLiveImages(nullptr);
    EXPECT_EQ(empty.log, (Log{"pause", "resume"}));
}

struct ThumbnailHost : CameraDocHost {
    bool HasThumbnailDoc() const override { return true; }
};

// An L5v camera with its split display on while a thumbnail layout is
// open: it asks for composite pictures.
struct CompositeCamera {
    CompositeCamera()
    {
        sim.control.SetSdkVersionText("1.0.10.26");
        sim.doc.OnConnectedHook();
        sim.doc.SetHost(std::make_shared<ThumbnailHost>());
    }
    camdoctest::SimulatedCameraOf<CL5vCamDoc> sim;
};

TEST(LiveImagePoll, ACompositeRequestStaysQueuedUntilEveryNodeWasServed)
{
    struct Row {
        const char* what;
        std::vector<bool> served; // nodes 3 and 4 before the call
        std::vector<bool> found;  // the node's SDK-v7 document exists
        bool result;
        bool emptied;
    };
    const Row rows[] = {
        {"both served now", {false, false}, {true, true}, true, true},
        {"one missing", {false, false}, {true, false}, true, false},
        {"none found", {false, false}, {false, false}, false, false},
        {"the rest served now", {true, false}, {false, true}, true, true},
        {"all served before", {true, true}, {false, false}, false, true},
    };
    for (const Row& row : rows) {
        CompositeCamera camera;
        Poll p;
        PolledDoc node3("n3", "l5v", "3");
        PolledDoc node4("n4", "l5v", "4");
        const std::string type = camera.sim.doc.GetDevType();
        if (row.found[0])
            p.port->v7Docs[type + "/3"] = &node3;
        if (row.found[1])
            p.port->v7Docs[type + "/4"] = &node4;
        CmpstRequest request;
        request.first = 5;
        request.second = 60;
        request.doc = &camera.sim.doc;
        request.nodes = {{3, {3, row.served[0]}}, {4, {4, row.served[1]}}};
        p.poll.Requests() = {request, request};
        camsdk::CCamCtlBase& control = camera.sim.control;
        for (int16_t node : {3, 4}) {
            control.AddEventWait(node, 1900, 0, 1000);
            control.AddLiveRedrawWait(node, 5, 60, 1000);
        }

        EXPECT_EQ(p.poll.ServeCmpstRequest(camera.sim.doc), row.result) << row.what;
        EXPECT_EQ(p.poll.Requests().empty(), row.emptied) << row.what;
        int done = 0;
        for (const CWaitEventParam& entry : control.GetWaitEntries())
            done += entry.Done;
        EXPECT_EQ(done, row.emptied ? 4 : 0) << row.what;
        if (!row.emptied) {
            // The node served now is not asked again.
            const auto& kept = p.poll.Requests().front().nodes;
            EXPECT_EQ(kept.at(3).served, row.served[0] || row.found[0]) << row.what;
            EXPECT_EQ(kept.at(4).served, row.served[1] || row.found[1]) << row.what;
        }
    }
}

TEST(LiveImagePoll, OnlyACameraOfTheRequestAndWithItsSplitDisplayIsServed)
{
    CompositeCamera camera;
    Poll p;
    PolledDoc node3("n3", "l5v", "3");
    p.port->v7Docs[camera.sim.doc.GetDevType() + "/3"] = &node3;
    CmpstRequest request;
    request.doc = &camera.sim.doc;
    request.nodes = {{3, {3, false}}};
    p.poll.Requests() = {request};

    // Another camera finds no record of its own.
    CompositeCamera stranger;
    stranger.sim.doc.TableEntry().Cid = "99";
    EXPECT_FALSE(p.poll.ServeCmpstRequest(stranger.sim.doc));
    // Without a thumbnail layout the camera asks for no composite.
    camera.sim.doc.SetHost(std::make_shared<CameraDocHost>());
    EXPECT_FALSE(p.poll.ServeCmpstRequest(camera.sim.doc));
    EXPECT_TRUE(p.log.empty());
    ASSERT_EQ(p.poll.Requests().size(), 1u);

    // In the poll the camera is served through its request.
    camera.sim.doc.SetHost(std::make_shared<ThumbnailHost>());
    p.port->docs = {&camera.sim.doc};
    p.poll.PollLiveImages(&camera.sim.doc);
    EXPECT_EQ(p.log, (Log{"pause", "image n3", "resume"}));
    EXPECT_TRUE(p.poll.Requests().empty());
}

} // namespace

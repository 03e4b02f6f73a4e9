// The connection's walks over one family's node map, without the bar: the
// READY waits (camera command 6 between polls, none for a camera in WAIT,
// first failure ending the walk when asked), the INIT test read through the
// family's control, and the wait for the other documents of one camera.

#include "camera/bar/CameraFamilyWalks.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/SimulatedV5Camera.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using camerabar::CameraFamily;
using camerabar::kFamilyV5;

// SDK-v5 cameras on the nodes 1..n of one simulated control, filed in the
// family's node map. Time is virtual; onPump runs in every wait.
struct SimFamily : CameraFamilyWalksPort {
    explicit SimFamily(const std::vector<std::string>& statuses)
    {
        for (size_t i = 0; i < statuses.size(); ++i)
            nodes.push_back(std::make_shared<camsim::SimCameraNode>(
                static_cast<int16_t>(i + 1), camdoctest::SarnV5Fixture() + "\n1502 " + statuses[i]));
        control = std::make_unique<camsim::SimStoreCamCtl>(nodes, Context());
        for (size_t i = 0; i < nodes.size(); ++i) {
            auto doc = std::make_unique<CSarnV5Doc>();
            doc->SetNodeNumber(static_cast<int32_t>(i + 1));
            doc->SetWaitContext(Context());
            doc->SetControl(control.get());
            doc->SetStatusWaitTimeout(1000);
            maps[kFamilyV5][static_cast<int32_t>(i + 1)].Document = doc.get();
            docs.push_back(std::move(doc));
        }
    }
    camsdk::WaitContext Context()
    {
        return {[this] { return clock; },
                [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                    for (const auto& node : nodes)
                        node->Drain();
                    control->DeliverPosted();
                    if (onPump)
                        onPump();
                    if (ready())
                        return true;
                    clock += timeoutMs;
                    return false;
                }};
    }
    const CameraNodeMap& NodeMap(CameraFamily family) const override { return maps[family]; }
    camsdk::CCamCtlBase* Control(CameraFamily family) const override
    {
        return family == kFamilyV5 && withControl ? control.get() : nullptr;
    }
    std::string Status(size_t i) const { return nodes[i]->Text(1502); }

    uint32_t clock = 5000;
    std::vector<std::shared_ptr<camsim::SimCameraNode>> nodes;
    std::unique_ptr<camsim::SimStoreCamCtl> control;
    std::vector<std::unique_ptr<CSarnV5Doc>> docs;
    std::array<CameraNodeMap, 5> maps;
    bool withControl = true;
    std::function<void()> onPump;
};

// The walks take their port; the test keeps a view of it.
struct Walks {
    explicit Walks(const std::vector<std::string>& statuses)
        : family(new SimFamily(statuses)), walks(std::unique_ptr<CameraFamilyWalksPort>(family))
    {
    }
    SimFamily* family;
    CameraFamilyWalks walks;
};

TEST(FamilyNodeWalks, InitIsReadThroughTheFamilysControl)
{
    struct Row {
        const char* what;
        std::vector<std::string> statuses;
        int offline; // index of a camera that is gone, -1 for none
        bool withControl;
        int32_t result;
    };
    const Row rows[] = {
        {"all past INIT", {"READY", "VIEW"}, -1, true, 1},
        {"one in INIT", {"READY", "INIT"}, -1, true, 0},
        {"the camera in INIT is gone", {"INIT", "READY"}, 0, true, 1},
        {"no control", {"INIT"}, -1, false, 1},
        {"no camera", {}, -1, true, 1},
    };
    for (const Row& row : rows) {
        Walks w(row.statuses);
        w.family->withControl = row.withControl;
        if (row.offline >= 0)
            w.family->nodes[static_cast<size_t>(row.offline)]->SetConnected(false);
        // What the document last heard does not count.
        for (const auto& doc : w.family->docs)
            doc->SetStatusText("READY");
        EXPECT_EQ(w.walks.NoCameraInInit(kFamilyV5), row.result) << row.what;
    }
}

TEST(FamilyNodeWalks, TheReadyWaitStopsCamerasButNotOneInWait)
{
    struct Row {
        const char* what;
        std::vector<std::string> statuses;
        bool stopAtFirst;
        int32_t result;
        std::vector<std::string> after;
    };
    const Row rows[] = {
        {"stopped into READY", {"VIEW", "READY"}, true, 1, {"READY", "READY"}},
        {"WAIT runs out, the walk goes on", {"WAIT", "VIEW"}, false, 0, {"WAIT", "READY"}},
        {"WAIT runs out, the walk ends", {"WAIT", "VIEW"}, true, 0, {"WAIT", "VIEW"}},
        {"no camera", {}, true, 1, {}},
    };
    for (const Row& row : rows) {
        Walks w(row.statuses);
        EXPECT_EQ(w.walks.WaitCamerasReady(kFamilyV5, row.stopAtFirst), row.result) << row.what;
        for (size_t i = 0; i < row.after.size(); ++i)
            EXPECT_EQ(w.family->Status(i), row.after[i]) << row.what << " camera " << i;
    }
}

TEST(FamilyNodeWalks, EveryFamilyWaitsEvenAfterAnotherFailed)
{
    // Camera 1 stays in the SDK-v5 map, camera 2 moves to the SDK-v7 map
    // and camera 3 to the X9 map, which has no part in the wait.
    struct Row {
        const char* what;
        std::vector<std::string> statuses;
        bool v7Gone;
        int32_t result;
        std::vector<std::string> after;
    };
    const Row rows[] = {
        {"the v5 camera runs out, the v7 camera still gets READY", {"WAIT", "VIEW", "VIEW"}, false, 0,
         {"WAIT", "READY", "VIEW"}},
        {"all READY", {"VIEW", "VIEW", "VIEW"}, false, 1, {"READY", "READY", "VIEW"}},
        {"the v7 camera gone", {"READY", "VIEW", "READY"}, true, 1, {"READY", "VIEW", "READY"}},
    };
    for (const Row& row : rows) {
        Walks w(row.statuses);
        auto& maps = w.family->maps;
        maps[camerabar::kFamilyV7][2] = maps[kFamilyV5][2];
        maps[camerabar::kFamilyJCam][3] = maps[kFamilyV5][3];
        maps[kFamilyV5].erase(2);
        maps[kFamilyV5].erase(3);
        if (row.v7Gone)
            w.family->nodes[1]->SetConnected(false);
        EXPECT_EQ(w.walks.WaitAllFamiliesReady(true), row.result) << row.what;
        for (size_t i = 0; i < row.after.size(); ++i)
            EXPECT_EQ(w.family->Status(i), row.after[i]) << row.what << " camera " << i;
    }
}

TEST(FamilyNodeWalks, TheOtherDocumentsOfACameraArePolledUntilReady)
{
    struct Row {
        const char* what;
        bool sameHead;      // the second document is of the first one's camera
        int readyAfterPolls; // the second camera's WAIT ends after this many pumps; -1 never
        int32_t result;
        std::string second; // its status afterwards
    };
    const Row rows[] = {
        {"its sequence ends", true, 2, 1, "READY"},
        {"its sequence outlasts the limit", true, -1, 0, "WAIT"},
        {"another camera is left alone", false, -1, 1, "WAIT"},
    };
    for (const Row& row : rows) {
        Walks w({"VIEW", "WAIT"});
        for (const auto& doc : w.family->docs) {
            doc->TableEntry().DevType = "bz5";
            doc->TableEntry().Cid = "7";
        }
        if (!row.sameHead)
            w.family->docs[1]->TableEntry().Cid = "8";
        int pumps = 0;
        w.family->onPump = [&w, &pumps, &row] {
            if (++pumps == row.readyAfterPolls)
                w.family->nodes[1]->SetText(1502, "READY");
        };
        EXPECT_EQ(w.walks.WaitSameCameraDocsReady(*w.family->docs[0]), row.result) << row.what;
        EXPECT_EQ(w.family->Status(0), "READY") << row.what;
        EXPECT_EQ(w.family->Status(1), row.second) << row.what;
        // The camera's own sequence is never stopped.
        EXPECT_EQ(w.family->docs[1]->GetStatusText(), row.sameHead ? row.second : "Detached") << row.what;
    }
}

} // namespace

// Camera command 0 on the SDK-v5 and SDK-v6 cameras through the bar's own
// controls, connected to simulated cameras: sent once per camera key to the
// connected documents, waited for on its completion 5001, and any camera
// that refuses it or never answers makes the result 0 while the others
// still get it.

#include "AllCamerasFixture.h"
#include "outside/camsim/SimulatedSarnCamera.h"

#include <gtest/gtest.h>

#include <memory>

using namespace camerabar;

namespace {

using Commands = std::vector<std::string>;

struct WithSimulatedSdk {
    camsim::SimulatedCameraInstaller v5{camsdk::SarnGeneration::V5};
    camsim::SimulatedCameraInstaller v6{camsdk::SarnGeneration::V6};
};

// A bar whose family control reaches one simulated camera per node.
class Rig : public WithSimulatedSdk, public bartest::AllCamerasFixture {
public:
    explicit Rig(bool sixth) : sixth_(sixth) {}

    void ConnectCameras(size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            models.push_back(std::make_shared<camsim::SimCameraNode>(static_cast<int16_t>(i + 1), "1502 READY\n"));
        (sixth_ ? v6 : v5).SetModels(models);
        if (sixth_) {
            std::vector<camsdk::CSarnV6Device> devices(count);
            for (size_t i = 0; i < count; ++i) {
                devices[i].address = "127.0.0.1";
                devices[i].deviceType = "pz1 ";
                devices[i].cid = static_cast<int32_t>(40 + i);
                devices[i].present = 1;
            }
            EXPECT_TRUE(bar->GetV6Control()->UnitManager().Connect(devices, false));
        } else {
            std::vector<camsdk::CSarnV5Device> devices(count);
            for (size_t i = 0; i < count; ++i) {
                devices[i].address = "127.0.0.1";
                devices[i].deviceType = "bz8";
                devices[i].cid = static_cast<int32_t>(40 + i);
                devices[i].present = 1;
            }
            EXPECT_TRUE(bar->GetV5Control()->UnitManager().Connect(devices, false));
        }
        beforeDispatch = [this] {
            for (const auto& camera : (sixth_ ? v6 : v5).Cameras())
                camera->Drain();
            for (const auto& model : models)
                model->Drain();
        };
        beforeDispatch();
        Dispatch();
        for (const auto& model : models)
            model->ClearLog();
    }
    // A document of the camera key on the node.
    void File(int32_t node, const std::string& key, bool connected)
    {
        auto doc = Add(sixth_ ? kFamilyV6 : kFamilyV5, node, key + std::to_string(node));
        doc->TableEntry().DevType = sixth_ ? "pz1" : "bz8";
        doc->TableEntry().Cid = key;
        doc->SetNodeNumber(node);
        doc->connected = connected;
    }
    int32_t Run() { return sixth_ ? bar->RunCommand0Kind13() : bar->RunCommand0Kind9(); }
    // The commands each camera was sent.
    std::vector<Commands> Sent() const
    {
        std::vector<Commands> sent;
        for (const auto& model : models) {
            Commands commands;
            for (const std::string& line : model->Log()) {
                if (line.rfind("command ", 0) == 0)
                    commands.push_back(line);
            }
            sent.push_back(commands);
        }
        return sent;
    }

    std::vector<std::shared_ptr<camsim::SimCameraNode>> models;

private:
    bool sixth_;
};

TEST(Command0, SentOncePerCameraAndWaitedForOnItsCompletion)
{
    struct Doc {
        int32_t node;
        const char* key;
        bool connected;
    };
    const struct {
        const char* name;
        size_t cameras;
        std::vector<Doc> docs;
        int fault; // 0 none, 1 the first camera refuses, 2 it never answers
        int32_t result;
        std::vector<Commands> sent;
    } cases[] = {
        {"one camera", 1, {{1, "A", true}}, 0, 1, {{"command 0"}}},
        {"two documents of one camera: once", 2, {{1, "A", true}, {2, "A", true}}, 0, 1, {{"command 0"}, {}}},
        {"a document not connected leaves its camera to the next", 2, {{1, "A", false}, {2, "A", true}}, 0, 1,
         {{}, {"command 0"}}},
        {"a refusal gives 0, the next camera still gets it", 2, {{1, "A", true}, {2, "B", true}}, 1, 0,
         {{"command 0"}, {"command 0"}}},
        {"no completion gives 0", 2, {{1, "A", true}, {2, "B", true}}, 2, 0, {{"command 0"}, {"command 0"}}},
    };
    for (const bool sixth : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(sixth ? "SDK v6: " : "SDK v5: ") + c.name);
            Rig rig(sixth);
            rig.ConnectCameras(c.cameras);
            if (c.fault == 1)
                rig.models[0]->Refuse(5001, 105);
            if (c.fault == 2)
                rig.models[0]->Silence(5001);
            for (const Doc& doc : c.docs)
                rig.File(doc.node, doc.key, doc.connected);
            EXPECT_EQ(rig.Run(), c.result);
            EXPECT_EQ(rig.Sent(), c.sent);
        }
    }
}

TEST(Command0, AnEmptyMapGivesOneAMissingControlZero)
{
    Rig rig(false);
    EXPECT_EQ(rig.Run(), 1) << "no document in the map";
    rig.ConnectCameras(1);
    rig.File(1, "A", true);
    rig.bar->DeleteV5Control();
    EXPECT_EQ(rig.Run(), 0) << "a connected camera the bar has no control for";
    EXPECT_EQ(rig.Sent(), (std::vector<Commands>{{}}));
}

} // namespace

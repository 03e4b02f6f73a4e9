// The SDK-v5 document's recorded positions, play-speed table, frame marks,
// live resume, position re-show, reads with an argument and AE lists on the
// simulated camera.

#include "SimulatedV5Camera.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraFrameMessages.h"
#include "docview/PlayRate.h"
#include "platform/app/MessageTarget.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

SbiBlock Block(int16_t number, int32_t first, int32_t last)
{
    SbiBlock block;
    block.number = number;
    block.first = first;
    block.last = last;
    block.rangeStart = first;
    block.rangeEnd = last;
    return block;
}

void PublishList(CSarnV5Doc& doc, int32_t mode, const std::vector<SbiBlock>& blocks)
{
    SBILIST& list = *doc.GetBlockListPtr();
    list.mode = mode;
    list.count = static_cast<int16_t>(blocks.size());
    list.blocks = blocks;
    if (!blocks.empty()) {
        list.firstBlock = blocks.front().number;
        list.lastBlock = blocks.back().number;
    }
    doc.PublishBlockList();
}

struct PositionCase {
    const char* name;
    int32_t mode;
    std::vector<SbiBlock> blocks;
    BlockFrame first;
    BlockFrame last;
};

TEST(RecordedPositions, FirstAndLastFromTheBlockList)
{
    const PositionCase cases[] = {
        {"no blocks", 2, {}, {0, 0}, {0, -1}},
        {"multi-trigger", 2, {Block(0, 5, 9), Block(1, 0, 40), Block(3, 0, 99)}, {0, 5}, {3, 99}},
        {"multi-trigger, first numbered 2", 2, {Block(2, 7, 30)}, {2, 7}, {2, 30}},
        {"burst, empty blocks around", 1, {Block(0, 0, -1), Block(1, 10, 20), Block(2, 30, 40), Block(3, 0, -1)},
         {0, 10}, {0, 40}},
        {"burst, a block from frame 0", 3, {Block(0, 0, 15), Block(1, 0, -1)}, {0, 0}, {0, 15}},
        {"burst, every block empty", 1, {Block(0, 0, -1), Block(1, 0, -1)}, {0, 0}, {0, -1}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedV5Camera sim;
        PublishList(sim.doc, c.mode, c.blocks);
        EXPECT_EQ(sim.doc.GetFirstFrame(), c.first);
        EXPECT_EQ(sim.doc.GetLastFrame(), c.last);
    }
}

TEST(RecordedPositions, AListNotPublishedYetIsNotRead)
{
    SimulatedV5Camera sim;
    PublishList(sim.doc, 2, {Block(0, 0, 9)});
    sim.doc.GetBlockListPtr()->blocks.push_back(Block(1, 0, 40));
    EXPECT_EQ(sim.doc.GetLastFrame(), BlockFrame(0, 9)) << "the player reads what was published";
}

TEST(PlayRateTable, ByTheVideoSystem)
{
    struct Case {
        const char* system;
        bool connected;
        int table;
    } const cases[] = {{"PAL", true, 4}, {"NTSC", true, 3}, {"PAL ", true, 3}, {"PAL", false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        SimulatedV5Camera sim;
        sim.camera->SetText(1058, c.system);
        sim.camera->SetConnected(c.connected);
        EXPECT_EQ(sim.doc.GetPlayRateTableType(), c.table);
        std::vector<std::string> listed;
        sim.doc.GetPlayRates(listed);
        std::vector<std::string> table;
        CPlayRate().GetRates(table, c.table);
        EXPECT_EQ(listed, table);
    }
}

struct MarkCase {
    const char* status;
    int32_t mode;
    BlockFrame position;
    bool marked;
};

TEST(FrameMarks, ByTheCameraStatus)
{
    const MarkCase cases[] = {
        {"READY", 2, {0, 5}, true},   {"READY", 2, {0, 6}, false}, {"READY", 2, {1, 5}, false},
        {"READY", 1, {1, 5}, true},   {"VIEW", 2, {0, 5}, false},  {"REC", 2, {0, 5}, false},
        {"PLAY", 2, {0, 7}, true},    {"LOOP", 2, {0, 7}, true},   {"PLAY", 2, {0, 4}, false},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.position.block) + "," +
                     std::to_string(c.position.frame));
        SimulatedV5Camera sim;
        PublishList(sim.doc, c.mode, {Block(0, 0, 9), Block(1, 0, 9)});
        ASSERT_TRUE(sim.doc.LoadFrameMarkText("5"));
        sim.camera->SetText(1502, c.status);
        sim.doc.UpdateCameraStatus();
        // Playing, a mark counts once the positions pass it: start before it.
        if (std::string(c.status) == "PLAY" || std::string(c.status) == "LOOP") {
            EXPECT_FALSE(sim.doc.IsFrameMarked({0, 2}));
        }
        EXPECT_EQ(sim.doc.IsFrameMarked(c.position), c.marked);
    }
}

struct FullResHost : CameraDocHost {
    bool wanted = false;
    bool FullResolutionLiveWanted() const override { return wanted; }
};

TEST(ResumeStandardLive, OnlyInReadyWithoutTheFullResolutionTransfer)
{
    struct Case {
        const char* status;
        bool fullResWanted;
        bool connected;
        bool asked;
    } const cases[] = {
        {"READY", false, true, true},
        {"READY", true, true, false},
        {"VIEW", false, true, false},
        {"PLAY", false, true, false},
        {"READY", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.fullResWanted ? " full" : "") + (c.connected ? "" : " offline"));
        SimulatedV5Camera sim;
        auto host = std::make_shared<FullResHost>();
        host->wanted = c.fullResWanted;
        sim.doc.SetHost(host);
        sim.camera->SetText(1502, c.status);
        sim.doc.UpdateCameraStatus();
        sim.camera->SetConnected(c.connected);
        sim.doc.ResumeStandardLive();
        EXPECT_EQ(sim.control.LiveRepeatRequested(1), c.asked);
    }
}

class FrameWindow : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t) override
    {
        sent.push_back({msg, wParam});
        return true;
    }
    bool IsAlive() const override { return true; }
    std::vector<std::pair<uint32_t, uintptr_t>> sent;
};

std::vector<std::string> PositionWrites(const camsim::SimCameraNode& camera)
{
    std::vector<std::string> writes;
    for (const std::string& write : camera.Writes())
        if (write.rfind("3001", 0) == 0)
            writes.push_back(write);
    return writes;
}

TEST(ReshowCurrentPosition, FrameToldThenCameraSentWithARecording)
{
    for (const bool recording : {true, false}) {
        SCOPED_TRACE(recording ? "recording" : "no play data");
        SimulatedV5Camera sim;
        auto frame = std::make_shared<FrameWindow>();
        sim.doc.SetFrameTarget(frame);
        PublishList(sim.doc, 2, {Block(0, 0, 9), Block(1, 0, 40)});
        sim.camera->SetText(3001, "1,12,0");
        sim.camera->SetText(3501, recording ? "0" : "1");
        sim.camera->ClearLog();
        sim.doc.ReshowCurrentPosition();
        ASSERT_EQ(frame->sent.size(), 1u);
        EXPECT_EQ(frame->sent[0].first, camframe::kMsgStatusUpdate);
        EXPECT_EQ(frame->sent[0].second, 1u) << "the node";
        EXPECT_EQ(PositionWrites(*sim.camera),
                  recording ? std::vector<std::string>{"3001=1 12"} : std::vector<std::string>{});
    }
}

TEST(ReshowCurrentPosition, WithoutAFrameWindowTheCameraStillMoves)
{
    SimulatedV5Camera sim;
    PublishList(sim.doc, 2, {Block(0, 0, 9)});
    sim.camera->SetText(3001, "0,3,0");
    sim.camera->ClearLog();
    sim.doc.ReshowCurrentPosition();
    EXPECT_EQ(PositionWrites(*sim.camera), std::vector<std::string>{"3001=0 3"});
}

TEST(ParamTextWithArgument, TheArgumentsTextElseTheIds)
{
    SimulatedV5Camera sim;
    sim.camera->SetText(1100, "shared");
    sim.camera->SetTextAt(2, 1100, "head two");
    EXPECT_EQ(sim.doc.GetParamTextEx(1100, 2), "head two");
    EXPECT_EQ(sim.doc.GetParamTextEx(1100, 3), "shared");
    EXPECT_EQ(sim.doc.GetParamTextEx(4999, 2), "") << "an id the camera does not know";
    EXPECT_NE(std::find(sim.camera->Log().begin(), sim.camera->Log().end(), "read 1100@3"), sim.camera->Log().end());

    CSarnV5Doc unbound;
    EXPECT_EQ(unbound.GetParamTextEx(1100, 2), "");
}

struct AeCase {
    const char* name;
    const char* ae;          // 2052
    const char* customArea;  // 3062; null: none
    bool connected;
    std::vector<std::string> modes;
    std::vector<std::string> areas;
};

TEST(AeLists, OfferedWhileTheCameraTakesAnAeSetting)
{
    const std::vector<std::string> modes{"OFF", "LOW", "NORMAL", "HIGH"};
    const std::vector<std::string> areas{"FULL", "CENTER", "UPPER", "LOWER", "LEFT", "RIGHT"};
    std::vector<std::string> withCustom = areas;
    withCustom.push_back("CUSTOM");
    const AeCase cases[] = {
        {"custom area", " ON HIGH ", "16 16 320 240", true, modes, withCustom},
        {"no custom area", "ON HIGH", "", true, modes, areas},
        {"no AE", "", "16 16 320 240", true, {}, {}},
        {"AE placeholder", "---", "16 16 320 240", true, {}, {}},
        {"offline", "ON HIGH", "16 16 320 240", false, {}, {}},
    };
    for (const AeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedV5Camera sim;
        sim.camera->SetText(2052, c.ae);
        sim.camera->SetText(3062, c.customArea);
        sim.camera->SetConnected(c.connected);
        std::vector<std::string> modeList{"kept"};
        std::vector<std::string> areaList{"kept"};
        EXPECT_EQ(sim.doc.GetAeModeList(modeList), c.modes.empty() ? 0 : 1);
        EXPECT_EQ(sim.doc.GetAeAreaList(areaList), c.areas.empty() ? 0 : 1);
        std::vector<std::string> expectedModes{"kept"};
        expectedModes.insert(expectedModes.end(), c.modes.begin(), c.modes.end());
        std::vector<std::string> expectedAreas{"kept"};
        expectedAreas.insert(expectedAreas.end(), c.areas.begin(), c.areas.end());
        EXPECT_EQ(modeList, expectedModes) << "appended to the caller's list";
        EXPECT_EQ(areaList, expectedAreas);
    }
}

TEST(AeLists, KindsSixtyThreeAndSixtyFiveOfferThem)
{
    SimulatedV5Camera sim;
    std::vector<std::string> modes;
    std::vector<std::string> areas;
    ASSERT_EQ(sim.doc.GetOptionList(63, modes), 1);
    ASSERT_EQ(sim.doc.GetOptionList(65, areas), 1);
    EXPECT_EQ(modes, (std::vector<std::string>{"OFF", "LOW", "NORMAL", "HIGH"}));
    EXPECT_EQ(areas.back(), "CUSTOM");
    EXPECT_EQ(sim.doc.StoreSetting(63, "MAX"), 0) << "a mode not offered";
    sim.camera->SetText(2052, "");
    EXPECT_EQ(sim.doc.StoreSetting(63, "OFF"), 0) << "no AE on the camera";
}

} // namespace

// The event relay: every camera event of every family finds its node's
// document and frame or none, frees what its message carries exactly once
// on every path, and still tells the family's control of a completion.

#include "BarFixture.h"
#include "camera/docs/CX9Doc.h"
#include "camera/sdk/V3ControlSink.h"
#include "outside/camsim/SimEventThread.h"
#include "platform/win/DebugOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

using namespace camerabar;

namespace {

std::atomic<int> freed{0};

// A payload that counts its own destruction.
struct CountedPayload : ui::MessagePayload {
    ~CountedPayload() override { ++freed; }
};

// A frame window that records what it is sent, or fails as a window that
// throws from inside the call.
struct FrameRecorder : ui::MessageTarget {
    std::vector<std::pair<uint32_t, intptr_t>> posted;
    bool throws = false;
    bool PostMessage(uint32_t msg, uintptr_t, intptr_t lParam) override
    {
        if (throws)
            throw std::runtime_error("frame gone");
        posted.emplace_back(msg, lParam);
        return true;
    }
    bool PostMessage(uint32_t msg, uintptr_t w, intptr_t l, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, w, l);
    }
    bool SendMessage(uint32_t msg, uintptr_t w, intptr_t l) override { return PostMessage(msg, w, l); }
    bool IsAlive() const override { return true; }
};

// Every message a camera of any family posts to the bar.
std::vector<uint32_t> AllEventMessages()
{
    std::vector<uint32_t> messages;
    for (const auto* table : {&kV5EventTable, &kV6EventTable})
        for (const EventRegistration& row : *table)
            messages.push_back(row.message);
    for (const EventRegistration& row : kV7EventTable)
        messages.push_back(row.message);
    for (uint32_t msg = kJCamConnected; msg <= kJCamFrameChanged; ++msg)
        messages.push_back(msg);
    messages.push_back(kJCamFrameNotice);
    messages.push_back(camsdk::WM_V3_CONTROL_EVENT);
    return messages;
}

class Relay : public ::testing::Test, public bartest::BarFixture {
protected:
    Relay() { freed = 0; }
};

TEST_F(Relay, EveryEventOfAnUnregisteredNodeFreesItsPayloadOnceAndTouchesNoDocument)
{
    // Documents and frames under node 5 of every family; the events are
    // node 7's.
    CX9Doc x9;
    x9.SetNodeNumber(5);
    FrameRecorder frame;
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyJCam, kFamilyV7})
        bar->SetNodeEntry(family, 5, &x9, &frame);
    const std::vector<uint8_t> before = x9.LiveRecord().Bytes();
    const std::vector<uint32_t> messages = AllEventMessages();
    for (uint32_t msg : messages) {
        const uintptr_t wParam = (uintptr_t{7} << 16) | 3;
        std::unique_ptr<ui::MessagePayload> payload = std::make_unique<CountedPayload>();
        EXPECT_TRUE(bar->OnPayloadMessage(msg, wParam, 1, payload)) << std::hex << msg;
    }
    EXPECT_EQ(freed.load(), static_cast<int>(messages.size()));
    EXPECT_TRUE(frame.posted.empty());
    EXPECT_EQ(x9.LiveRecord().Bytes(), before);
    // Only the connection messages become the bar's own: connected and
    // disconnected of each family, and the seventh generation's control
    // taken by another terminal.
    std::vector<uint32_t> own;
    for (const auto& m : window->Take())
        own.push_back(m.msg);
    EXPECT_EQ(own, (std::vector<uint32_t>{kMsgV5ConnectionState, kMsgV5ConnectionState, kMsgV6ConnectionState,
                                          kMsgV6ConnectionState, kMsgV7ConnectionState, kMsgV7ConnectionState,
                                          kMsgV7ConnectionState, kMsgJCamConnectionState, kMsgJCamConnectionState}));
}

TEST_F(Relay, IndexFourteenAndUnknownFamiliesReachNothing)
{
    for (uint32_t msg : {0x840Cu, 0x8428u, 0x870Cu})
        EXPECT_TRUE(bar->OnMessage(msg, uintptr_t{1} << 16, 0)) << std::hex << msg;
    CX9Doc x9;
    bar->SetNodeEntry(kFamilyJCam, 2, &x9, nullptr);
    EXPECT_EQ(bar->FindDocKind8(2), &x9);
    EXPECT_EQ(bar->FindDocByFamily(kFamilyJCam, 2), nullptr) << "X9 documents are found by their own finder";
    EXPECT_EQ(bar->FindDocByFamily(kAllFamilies, 2), nullptr);
}

TEST_F(Relay, ASecondEntryForANodeReplacesTheFirst)
{
    CX9Doc first;
    CX9Doc second;
    FrameRecorder firstFrame;
    FrameRecorder secondFrame;
    bar->SetNodeEntry(kFamilyJCam, 3, &first, &firstFrame);
    bar->SetNodeEntry(kFamilyJCam, 3, &second, &secondFrame);
    bar->OnMessage(kJCamParameterChanged, uintptr_t{3} << 16, 1005);
    EXPECT_TRUE(firstFrame.posted.empty());
    EXPECT_EQ(secondFrame.posted, (std::vector<std::pair<uint32_t, intptr_t>>{{kFrameParameterNotice, 1005}}));
    bar->RemoveNodeEntry(kFamilyJCam, 3);
    EXPECT_EQ(bar->FindFrameKind8(3), nullptr);
}

TEST_F(Relay, AFailingHandlerIsLoggedAndStillFreesItsPayload)
{
    std::vector<std::string> log;
    std::mutex logLock;
    win::InstallDebugSink([&](const std::string& text) {
        std::lock_guard guard(logLock);
        log.push_back(text);
    });
    FrameRecorder frame;
    frame.throws = true;
    bar->SetNodeEntry(kFamilyJCam, 4, nullptr, &frame);
    std::unique_ptr<ui::MessagePayload> payload = std::make_unique<CountedPayload>();
    EXPECT_TRUE(bar->OnPayloadMessage(kJCamParameterChanged, uintptr_t{4} << 16, 9, payload));
    win::RemoveDebugSink();
    EXPECT_EQ(freed.load(), 1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("frame gone"), std::string::npos) << log[0];
}

// Cameras of every family raise events from threads of their own; the bar
// handles them on its thread, and every payload is freed once.
TEST_F(Relay, CamerasOfEveryFamilyFiringFromTheirOwnThreads)
{
    constexpr int kEventsPerCamera = 200;
    const std::vector<uint32_t> messages = AllEventMessages();
    std::atomic<int> posted{0};
    {
        std::vector<std::unique_ptr<camsim::SimEventThread>> cameras;
        for (int camera = 0; camera < 10; ++camera) {
            cameras.push_back(std::make_unique<camsim::SimEventThread>());
            cameras.back()->Queue([this, camera, &messages, &posted] {
                for (int i = 0; i < kEventsPerCamera; ++i) {
                    const uint32_t msg = messages[static_cast<size_t>(camera * 7 + i) % messages.size()];
                    window->PostMessage(msg, static_cast<uintptr_t>(camera + 1) << 16, i,
                                        std::make_unique<CountedPayload>());
                    ++posted;
                }
            });
        }
        while (posted.load() < 10 * kEventsPerCamera)
            Dispatch();
    }
    Dispatch();
    EXPECT_EQ(freed.load(), 10 * kEventsPerCamera);
}

} // namespace

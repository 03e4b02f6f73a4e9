// Disconnecting all cameras: the five families' ends arrive through their
// messages, a family that never reports keeps it open, and a later end
// starts a new round.

#include "IgnoringFrameEvents.h"
#include "AllCamerasFixture.h"
#include "camera/docs/CameraFrameEvents.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

struct DetachCounter : bartest::IgnoringFrameEvents {
    int detached = 0;
    void OnCameraDetached() override { ++detached; }
};

struct NullFrame : ui::MessageTarget {
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
};

class Disconnect : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    static uint32_t MessageOf(CameraFamily family)
    {
        switch (family) {
        case kFamilyV3: return kMsgV3ConnectionState;
        case kFamilyV5: return kMsgV5ConnectionState;
        case kFamilyV6: return kMsgV6ConnectionState;
        case kFamilyJCam: return kMsgJCamConnectionState;
        default: return kMsgV7ConnectionState;
        }
    }
    // The family's "all disconnected" message, as its last camera posts it.
    void AllGone(CameraFamily family)
    {
        window->PostMessage(MessageOf(family), (uintptr_t{1} << 16) | 3, 0);
        Dispatch();
    }
};

TEST_F(Disconnect, AFamilyThatNeverReportsKeepsItOpenAndALaterEndStartsANewMask)
{
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyV7})
        AllGone(family);
    AllGone(kFamilyV5); // the same family twice is not the missing one
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 0);
    EXPECT_EQ(bar->Connection().GetDisconnectMask(), 1 | 2 | 4 | 16);
    AllGone(kFamilyJCam);
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 1);
    AllGone(kFamilyV6);
    EXPECT_EQ(bar->Connection().GetDisconnectMask(), 1);
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 1);
}

TEST_F(Disconnect, WithoutCamerasEveryFamilyCompletesAtItsStart)
{
    bar->Connection().SetSearchRequest(true);
    bar->StartDisconnectSteps();
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 1);
    EXPECT_EQ(bar->Connection().GetDisconnectMask(), 0);
    // Nothing counted and a search asked for: the user is told to search.
    ASSERT_EQ(host->messageDlgTexts.size(), 1u);
    EXPECT_EQ(host->messageDlgTexts[0], "search a camera.");
}

TEST_F(Disconnect, TheLastCameraOfAFamilyPostsItsEndAndTheFramesAreDetached)
{
    // X9 cameras: its start step always waits for them.
    NullFrame frame;
    DetachCounter calls;
    bar->Family(kFamilyJCam).Nodes = 2;
    bar->SetNodeEntry(kFamilyJCam, 1, nullptr, &frame, &calls);
    bar->SetNodeEntry(kFamilyJCam, 2, nullptr, &frame, &calls);
    bar->StartDisconnectSteps();
    EXPECT_EQ(bar->Connection().GetDisconnectMask(), 1 | 2 | 4 | 16);
    window->PostMessage(kMsgJCamConnectionState, (uintptr_t{1} << 16) | 1, 0);
    Dispatch();
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 0) << "one camera is still there";
    window->PostMessage(kMsgJCamConnectionState, (uintptr_t{2} << 16) | 1, 0);
    while (Dispatch() != 0) {
    }
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 1);
    EXPECT_EQ(calls.detached, 2);
    // A stray disconnection afterwards counts nothing down.
    window->PostMessage(kMsgJCamConnectionState, (uintptr_t{2} << 16) | 1, 0);
    while (Dispatch() != 0) {
    }
    EXPECT_EQ(bar->Connection().GetDisconnectMask(), 0);
}

} // namespace

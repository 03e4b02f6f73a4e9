// Waits on the real clock and modal wait while camera reports arrive from
// other threads, as a camera component's event thread delivers them. Also run
// under ThreadSanitizer.

#include "camera/sdk/CLiveDataBuff.h"
#include "camera/sdk/CSarnCtl.h"
#include "FakeV3Control.h"
#include "RecordingTarget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using camsdk::CSarnCtl;
using camtest::FakeV3Control;

namespace {

// Starts reporter threads from inside the control's method, and joins them
// when the test ends.
class ThreadedWaits : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctl.AttachControl(control);
        ctl.SetNotifyWindow(window);
        ctl.SetNodeState(1, 0);
    }
    void TearDown() override
    {
        for (auto& t : reporters)
            t.join();
    }

    std::shared_ptr<FakeV3Control> control = std::make_shared<FakeV3Control>();
    std::shared_ptr<camtest::RecordingTarget> window = std::make_shared<camtest::RecordingTarget>();
    CSarnCtl ctl;
    std::vector<std::thread> reporters;
};

TEST_F(ThreadedWaits, CompletionFromAnotherThreadEndsTheCommand)
{
    control->onCall = [&](const camtest::V3Call& call) {
        if (call.dispid == 156)
            reporters.emplace_back([&] { ctl.SignalCommandEnd(1, 1028, 3); });
    };
    EXPECT_EQ(ctl.RunCmd156(1), 1);
    EXPECT_TRUE(window->Texts().empty());
}

TEST_F(ThreadedWaits, EveryNodeReportsFromItsOwnThread)
{
    constexpr int kNodes = 80;  // more than a handle-based wait could take
    control->properties[26] = com::Variant(int32_t(kNodes));
    control->onCall = [&](const camtest::V3Call& call) {
        if (call.dispid != 157)
            return;
        for (int16_t node = 1; node <= kNodes; ++node)
            reporters.emplace_back([this, node] { ctl.SignalCommandEnd(node, 1028, node % 2 == 0 ? 0 : 19); });
    };
    EXPECT_EQ(ctl.RunCmd157(0), 1);
}

TEST_F(ThreadedWaits, InterruptionFromAnotherThreadFailsTheWrite)
{
    control->onCall = [&](const camtest::V3Call& call) {
        if (call.dispid == 147)
            reporters.emplace_back([&] { ctl.InterruptWait(); });
    };
    EXPECT_EQ(ctl.SetLong(1, 1100, 5), 0);
    EXPECT_TRUE(window->Texts().empty());
    EXPECT_EQ(ctl.GetArmedCode(), 0);
}

TEST_F(ThreadedWaits, StateChangesAndLiveRedrawsFromAnotherThread)
{
    ctl.ArmWait(1, 1021, 0, 30000);
    std::atomic<bool> stop{false};
    reporters.emplace_back([&] {
        // Signal again each time the waiter has counted the last one.
        int sent = 0;
        while (sent < 3 && !stop) {
            const auto entries = ctl.GetWaitEntries();
            if (!entries.empty() && entries[0].Done == 0) {
                ctl.SetNodeState(2, sent);
                ctl.SignalEvent(1, 1021, 0);
                ++sent;
            }
            std::this_thread::yield();
        }
    });
    EXPECT_EQ(ctl.WaitEventCount(1, 1021, 0, 3), 1);
    stop = true;
}

TEST(ThreadedLiveBuffer, ReaderNeverSeesAHalfWrittenFrame)
{
    constexpr int kSize = 4096;
    constexpr int kFrames = 2000;
    camsdk::CLiveDataBuff buff("HS", 1, kSize);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        std::vector<uint8_t> frame(kSize);
        for (int i = 1; i <= kFrames; ++i) {
            std::fill(frame.begin(), frame.end(), static_cast<uint8_t>(i));
            buff.Put(std::to_string(i), frame.data(), kSize);
        }
        done = true;
    });
    int taken = 0;
    int last = 0;
    for (;;) {
        const bool finished = done;
        int flag = 0;
        camsdk::CLiveData* slot = buff.GetLatest(&flag);
        if (slot != nullptr) {
            const int number = std::stoi(slot->GetField(0));
            EXPECT_GT(number, last);
            last = number;
            for (int i = 0; i < kSize; ++i)
                ASSERT_EQ(slot->GetImage()[i], static_cast<uint8_t>(number)) << "frame " << number;
            buff.Release(slot);
            ++taken;
        } else if (finished) {
            break;
        }
    }
    writer.join();
    EXPECT_GT(taken, 0);
    EXPECT_EQ(last, kFrames);
}

} // namespace

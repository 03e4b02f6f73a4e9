#pragma once

// A player as the playback subsystem builds one, reduced to what touches the
// document: a thread that steps with NextFrame on the published state, paces
// with AdjustStepToRate, decodes each frame into a bitmap of a FramePool,
// posts it to the document's frame target, numbers it on a frame-changed
// signal and waits (bounded, with its quit event) for it to be presented.

#include "docview/BNLightDoc.h"
#include "docview/DocMessages.h"
#include "docview/FramePool.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/win/Event.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>

// The byte every pixel of a decoded frame holds: its frame number's low byte.
inline uint8_t FrameStamp(const BlockFrame& position) { return static_cast<uint8_t>(position.frame); }

class PlayerStandIn {
public:
    // Every step must land in one of the two ranges [a0, a1] and [b0, b1]
    // that the test publishes.
    PlayerStandIn(CBNLightDoc& doc, FramePool& pool, ui::FrameChangedSignal& presented, uint32_t waitLimitMs,
                  BlockFrame a0, BlockFrame a1, BlockFrame b0, BlockFrame b1)
        : rangeA{a0, a1}, rangeB{b0, b1}, doc_(doc), pool_(pool), presented_(presented), waitLimitMs_(waitLimitMs)
    {
        thread_ = std::thread([this] { Run(); });
    }
    ~PlayerStandIn() { Quit(); }
    PlayerStandIn(const PlayerStandIn&) = delete;
    PlayerStandIn& operator=(const PlayerStandIn&) = delete;

    void Quit()
    {
        quit_.Set();
        if (thread_.joinable())
            thread_.join();
    }

    int Steps() const { return steps_; }
    int Ends() const { return ends_; }
    int PoolEmpty() const { return poolEmpty_; }
    // Positions the step gave that lie outside every range the document
    // ever published.
    int Strays() const { return strays_; }

private:
    const BlockFrame rangeA[2];
    const BlockFrame rangeB[2];

    static bool InRange(const BlockFrame& p, const BlockFrame (&r)[2]) { return r[0] <= p && p <= r[1]; }

    void Run()
    {
        BlockFrame position = doc_.PlaybackSnapshot()->cur;
        uint32_t lastLoad = 0;
        while (!quit_.IsSet()) {
            BlockFrame next;
            double ms = 0.0;
            if (doc_.NextFrame(position, next, ms) == 0) {
                ++ends_;
                position = doc_.PlaybackSnapshot()->start;
                continue;
            }
            if (!InRange(next, rangeA) && !InRange(next, rangeB))
                ++strays_;
            doc_.AdjustStepToRate(lastLoad);
            lastLoad = static_cast<uint32_t>(steps_ % 7);

            std::shared_ptr<Bitmap> frame = pool_.Acquire(16, 4);
            if (!frame) {
                // Every frame is still on screen or on its way there.
                ++poolEmpty_;
                if (Wait(presented_.Presented() + 1))
                    break;
                continue;
            }
            for (int32_t y = 0; y < frame->height(); ++y)
                std::memset(frame->row(y), FrameStamp(next), static_cast<size_t>(frame->stride()));
            doc_.LockForFrame(next, ms);
            doc_.SetCurFrame(next);
            doc_.Unlock(next);
            FrameReady ready{next, ms, std::move(frame)};
            if (const auto target = doc_.GetFrameTarget())
                target->PostMessage(kMsgFrameReady, 0, 0, ui::MakePayload(std::move(ready)));
            position = next;
            ++steps_;
            if (Wait(presented_.Notify()))
                break;
        }
    }

    // Waits until frame `number` is presented; true when asked to quit.
    bool Wait(uint64_t number)
    {
        return presented_.WaitPresented(number, quit_, nullptr, waitLimitMs_) ==
               ui::FrameChangedSignal::Wake::Quit;
    }

    CBNLightDoc& doc_;
    FramePool& pool_;
    ui::FrameChangedSignal& presented_;
    const uint32_t waitLimitMs_;
    win::Event quit_{true};
    std::atomic<int> steps_{0};
    std::atomic<int> ends_{0};
    std::atomic<int> poolEmpty_{0};
    std::atomic<int> strays_{0};
    std::thread thread_;
};

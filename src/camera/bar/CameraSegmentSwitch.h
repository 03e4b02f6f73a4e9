#pragma once

// Switching a camera to a memory segment (the current one, the playback
// one or the live one), retried while the camera lets its segment go,
// behind the busy dialog or directly. User-interface thread.

#include "camera/sdk/WaitContext.h"

#include <cstdint>
#include <functional>
#include <memory>

class CDevCtlDoc;

// Segment-change retries: up to count attempts, waiting delayMs after each
// failed one (the last too) through the modal waiter, never blocking in a
// sleep. exactlyOne counts only an answer of 1, else any non-zero one; the
// accepted answer, else 0.
int32_t RetrySegmentChange(int32_t count, uint32_t delayMs, const camsdk::WaitContext& wait,
                           const std::function<int32_t()>& attempt, bool exactlyOne);

// What a switch needs of its owner: the application's retry settings, the
// waiter and the busy dialog.
class CameraSegmentSwitchPort {
public:
    virtual ~CameraSegmentSwitchPort() = default;
    // CHGSEG_RETRY tries, CHGSEG_DELAY milliseconds between them.
    virtual int32_t RetryCount() const = 0;
    virtual uint32_t RetryDelayMs() const = 0;
    virtual const camsdk::WaitContext& Wait() const = 0;
    // The busy dialog of the mode over doc's change to segment; its answer
    // (1 done). The dialog calls the owner back for the retried setter.
    virtual int RunBusyDialog(int mode, CDevCtlDoc& doc, uint32_t segment) = 0;
};

class CameraSegmentSwitch {
public:
    explicit CameraSegmentSwitch(std::unique_ptr<CameraSegmentSwitchPort> port) : port_(std::move(port)) {}

    // Each switches doc to the segment; busyMode 1 runs the change behind
    // the busy dialog, any other directly. 1 at once when the camera shows
    // the segment already; 0 without doc or when the change failed. A
    // camera without the extended segment commands has its playback and
    // live segment switched through its current one.
    int32_t SwitchCurrent(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode);
    int32_t SwitchPlay(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode);
    int32_t SwitchLive(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode);

    // The retried changes, waiting between the tries. The current segment
    // counts only an answer of 1 and then shows the new segment's wave data
    // (1, else 0); the playback and live ones answer the camera's non-zero
    // answer, else 0.
    int32_t RetryChangeSegment(uint32_t segment, CDevCtlDoc& doc);
    int32_t RetryChangePlaySegment(uint32_t segment, CDevCtlDoc& doc);
    int32_t RetryChangeLiveSegment(uint32_t segment, CDevCtlDoc& doc);

private:
    enum class Target { Current, Play, Live };
    int32_t Retry(const std::function<int32_t()>& attempt, bool exactlyOne) const;
    int32_t Switch(uint32_t segment, CDevCtlDoc& doc, int32_t busyMode, Target target);

    std::unique_ptr<CameraSegmentSwitchPort> port_;
};

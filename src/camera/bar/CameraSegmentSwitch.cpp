#include "camera/bar/CameraSegmentSwitch.h"

#include "camera/docs/CDevCtlDoc.h"
#include "controls/BusyOperation.h"

int32_t RetrySegmentChange(int32_t count, uint32_t delayMs, const camsdk::WaitContext& wait,
                           const std::function<int32_t()>& attempt, bool exactlyOne)
{
    for (int32_t i = 0; i < count; ++i) {
        const int32_t result = attempt();
        if (exactlyOne ? result == 1 : result != 0)
            return result;
        // The camera needs time to let its segment go; the wait keeps the
        // interface answering meanwhile.
        wait.wait([] { return false; }, delayMs);
    }
    return 0;
}

int32_t CameraSegmentSwitch::Retry(const std::function<int32_t()>& attempt, bool exactlyOne) const
{
    return RetrySegmentChange(port_->RetryCount(), port_->RetryDelayMs(), port_->Wait(), attempt, exactlyOne);
}

int32_t CameraSegmentSwitch::RetryChangeSegment(uint32_t segment, CDevCtlDoc& doc)
{
    if (Retry([&] { return doc.SwitchSegment(static_cast<int32_t>(segment)); }, true) != 1)
        return 0;
    // The graph follows the segment now shown.
    doc.ShowCurWaveData(doc.GetCurWaveDataSet());
    return 1;
}

int32_t CameraSegmentSwitch::RetryChangePlaySegment(uint32_t segment, CDevCtlDoc& doc)
{
    return Retry([&] { return doc.SwitchPlaySegment(static_cast<int32_t>(segment)); }, false);
}

int32_t CameraSegmentSwitch::RetryChangeLiveSegment(uint32_t segment, CDevCtlDoc& doc)
{
    return Retry([&] { return doc.SwitchRecSegment(static_cast<int32_t>(segment)); }, false);
}

int32_t CameraSegmentSwitch::Switch(uint32_t segment, CDevCtlDoc& doc, int32_t busyMode, Target target)
{
    // Which segment is compared and which busy-dialog mode carries the change.
    const int32_t shown = target == Target::Play   ? doc.GetPlaySegment()
                          : target == Target::Live ? doc.GetRecSegment()
                                                   : doc.GetCurrentSegment();
    if (static_cast<int64_t>(segment) == shown)
        return 1;
    if (busyMode == 1) {
        const int mode = target == Target::Play   ? kBusySegmentChange
                         : target == Target::Live ? kBusyDocCommand2
                                                  : kBusyDocCommand;
        return port_->RunBusyDialog(mode, doc, segment) == 1 ? 1 : 0;
    }
    const int32_t done = target == Target::Play   ? RetryChangePlaySegment(segment, doc)
                         : target == Target::Live ? RetryChangeLiveSegment(segment, doc)
                                                  : RetryChangeSegment(segment, doc);
    return done != 0 ? 1 : 0;
}

int32_t CameraSegmentSwitch::SwitchCurrent(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    return doc != nullptr ? Switch(segment, *doc, busyMode, Target::Current) : 0;
}

int32_t CameraSegmentSwitch::SwitchPlay(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    if (doc == nullptr)
        return 0;
    return Switch(segment, *doc, busyMode, doc->IsCapabilityLevelAbove7() ? Target::Play : Target::Current);
}

int32_t CameraSegmentSwitch::SwitchLive(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    if (doc == nullptr)
        return 0;
    return Switch(segment, *doc, busyMode, doc->IsCapabilityLevelAbove7() ? Target::Live : Target::Current);
}

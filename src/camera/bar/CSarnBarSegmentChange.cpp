// Switching a camera to a memory segment, retried while the camera lets its
// segment go, behind the busy dialog or directly.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/SarnBarRelayPort.h"
#include "camera/docs/CDevCtlDoc.h"

namespace {

// The three kinds of change: which segment is compared and which busy-dialog
// mode carries the change.
enum class Target { Current, Play, Live };

int32_t SegmentOf(CDevCtlDoc& doc, Target target)
{
    switch (target) {
    case Target::Play: return doc.GetPlaySegment();
    case Target::Live: return doc.GetRecSegment();
    default: return doc.GetCurrentSegment();
    }
}

int ModeOf(Target target)
{
    switch (target) {
    case Target::Play: return kBusySegmentChange;
    case Target::Live: return kBusyDocCommand2;
    default: return kBusyDocCommand;
    }
}

} // namespace

CameraRelayPort& CSarnBar::RelayPort()
{
    if (!Relay_)
        Relay_ = std::make_unique<SarnBarRelayPort>(*this);
    return *Relay_;
}

int32_t CSarnBar::RetrySetSegment(uint32_t segment, CDevCtlDoc& doc)
{
    return RetryChangeSegment([&] { return doc.SwitchSegment(static_cast<int32_t>(segment)); }) == 1 ? 1 : 0;
}

int32_t CSarnBar::RetrySetPlaySegment(uint32_t segment, CDevCtlDoc& doc)
{
    return RetryChangeOtherSegment([&] { return doc.SwitchPlaySegment(static_cast<int32_t>(segment)); });
}

int32_t CSarnBar::RetrySetLiveSegment(uint32_t segment, CDevCtlDoc& doc)
{
    return RetryChangeOtherSegment([&] { return doc.SwitchRecSegment(static_cast<int32_t>(segment)); });
}

namespace {

// One change: nothing when the camera shows the segment already; the
// setter directly, or behind the busy dialog of the mode.
template <class Direct>
int32_t Change(CSarnBar& bar, SarnBarHost& host, uint32_t segment, CDevCtlDoc& doc, int32_t busyMode, Target target,
               Direct direct)
{
    if (static_cast<int64_t>(segment) == SegmentOf(doc, target))
        return 1;
    if (busyMode != 1)
        return direct() != 0 ? 1 : 0;
    return host.RunSegmentBusyDialog(ModeOf(target), doc, segment, bar.RelayPort()) == 1 ? 1 : 0;
}

} // namespace

int32_t CSarnBar::RunDocCommandWithBusy(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    if (doc == nullptr)
        return 0;
    return Change(*this, *host_, segment, *doc, busyMode, Target::Current,
                  [&] { return RetrySetSegment(segment, *doc); });
}

int32_t CSarnBar::ChangeDocSegment(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    if (doc == nullptr)
        return 0;
    if (!doc->IsCapabilityLevelAbove7())
        return RunDocCommandWithBusy(segment, doc, busyMode);
    return Change(*this, *host_, segment, *doc, busyMode, Target::Play,
                  [&] { return RetrySetPlaySegment(segment, *doc); });
}

int32_t CSarnBar::ChangeDocLiveSegment(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    if (doc == nullptr)
        return 0;
    if (!doc->IsCapabilityLevelAbove7())
        return RunDocCommandWithBusy(segment, doc, busyMode);
    return Change(*this, *host_, segment, *doc, busyMode, Target::Live,
                  [&] { return RetrySetLiveSegment(segment, *doc); });
}

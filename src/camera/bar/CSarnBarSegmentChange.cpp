// What the busy dialog calls back for the segment modes of the bar's
// segment switch (CameraSegmentSwitch, its link in SarnBarLinks.h).

#include "camera/bar/CSarnBar.h"

#include "camera/bar/SarnBarRelayPort.h"

// The current / playback / live segment of doc.
int32_t CSarnBar::RunDocCommandWithBusy(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    return segmentSwitch_.SwitchCurrent(segment, doc, busyMode);
}

int32_t CSarnBar::ChangeDocSegment(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    return segmentSwitch_.SwitchPlay(segment, doc, busyMode);
}

int32_t CSarnBar::ChangeDocLiveSegment(uint32_t segment, CDevCtlDoc* doc, int32_t busyMode)
{
    return segmentSwitch_.SwitchLive(segment, doc, busyMode);
}

int32_t CSarnBar::RetrySetSegment(uint32_t segment, CDevCtlDoc& doc)
{
    return segmentSwitch_.RetryChangeSegment(segment, doc);
}

int32_t CSarnBar::RetrySetPlaySegment(uint32_t segment, CDevCtlDoc& doc)
{
    return segmentSwitch_.RetryChangePlaySegment(segment, doc);
}

int32_t CSarnBar::RetrySetLiveSegment(uint32_t segment, CDevCtlDoc& doc)
{
    return segmentSwitch_.RetryChangeLiveSegment(segment, doc);
}

CameraRelayPort& CSarnBar::RelayPort()
{
    if (!Relay_)
        Relay_ = std::make_unique<SarnBarRelayPort>(*this);
    return *Relay_;
}

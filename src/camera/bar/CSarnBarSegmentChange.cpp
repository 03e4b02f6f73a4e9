// What the busy dialog calls back for the segment modes of the bar's
// segment switch (CameraSegmentSwitch, its link in SarnBarLinks.h).

#include "camera/bar/CSarnBar.h"

#include "camera/bar/SarnBarRelayPort.h"

CameraRelayPort& CSarnBar::RelayPort()
{
    if (!Relay_)
        Relay_ = std::make_unique<SarnBarRelayPort>(*this);
    return *Relay_;
}

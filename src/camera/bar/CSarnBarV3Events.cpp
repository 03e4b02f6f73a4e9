// The third-generation control's live-view hold while a document switches
// its camera's live view; the control's events are V3CameraEvents'.

#include "camera/bar/CSarnBar.h"

#include "camera/sdk/V3ControlSink.h"

void CSarnBar::SetLiveSwitching(bool switching)
{
    LiveSwitching = switching;
    if (v3Sink_)
        v3Sink_->HoldLiveSignals(switching);
}

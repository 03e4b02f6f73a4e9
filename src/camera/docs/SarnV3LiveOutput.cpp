#include "camera/docs/SarnV3LiveOutput.h"

int SarnV3LiveOutput::Switch(bool on, bool wait, int32_t count)
{
    if (!port_.LiveSwitchOn() || port_.SelectionHeld() || !port_.LiveOn())
        return 0;
    if (on == port_.OutputOn())
        return 1;
    const bool waits = wait && port_.CanWait();
    if (!on)
        port_.ResetLiveTime();
    else if (waits)
        port_.ArmWait();
    const int result = port_.WriteOutput(on);
    if (!waits)
        return result;
    if (result == 1 && on) {
        port_.RestartWait();
        return port_.WaitLiveImages(count);
    }
    // Nothing will come: the entry ends here.
    port_.EndWait();
    return result;
}

int SarnV3LiveOutput::ShowPosition(const BlockFrame& position, int32_t count)
{
    if (!port_.LiveSwitchOn() || !port_.LiveOn())
        return 0;
    if (port_.OutputOn() || (!port_.IsPlaying() && position == heldPosition_))
        return 1;
    heldPosition_ = position;
    const bool waits = port_.CanWait();
    if (waits)
        port_.ArmWait();
    const int result = port_.WriteOutput(true);
    if (!waits)
        return result;
    if (result == 1) {
        port_.SetPlayPosition(position);
        port_.RestartWait();
        return port_.WaitLiveImages(count);
    }
    port_.EndWait();
    return result;
}

int SarnV3LiveOutput::ShowFrame(const BlockFrame& position)
{
    if (!port_.IsConnected())
        return 0;
    if (port_.SetLive(true) != 1 || !port_.ShowsRecording())
        return 0;
    int result = 0;
    if (!port_.LiveSwitchOn()) {
        result = port_.SetPlayPosition(position);
    } else if (port_.OutputOn() && Switch(false, false, 1) != 1) {
        port_.ReportLiveStopFailed();
    } else {
        result = ShowPosition(position, port_.ImagesAfterMove());
        if (result == 1)
            result = Switch(false, false, 1);
    }
    port_.RefreshFrame();
    return result;
}

bool IsSarnSeries5Type(const std::string& type)
{
    return type.size() >= 4 && type[3] == '5' && (type[2] == 'p' || type[2] == 'q' || type[2] == 'u');
}

#include "camera/docs/SarnV5LiveModes.h"

#include <utility>

int SarnV5LiveModes::SetLive(bool on) const
{
    switch (mode_) {
    case Mode::Standard:
        return port_.setStandardLive(on);
    case Mode::FullRes:
        return fullResSwitching_ ? port_.switchFullRes(on) : port_.recordFullResRequest(on);
    case Mode::None:
        break;
    }
    return 0;
}

int SarnV5LiveModes::IsLive() const
{
    switch (mode_) {
    case Mode::Standard:
        return port_.isStandardLiveOn() ? 1 : 0;
    case Mode::FullRes:
        return port_.fullResRequest();
    case Mode::None:
        break;
    }
    return 0;
}

void SarnV5LiveModes::ShowPosition(const BlockFrame& position) const
{
    if (mode_ == Mode::Standard)
        port_.showPositionStandard(position);
    else if (mode_ == Mode::FullRes)
        port_.showPositionFullRes(position);
}

bool SarnV5LiveModes::WaitFrame(uint32_t ms) const
{
    switch (mode_) {
    case Mode::Standard:
        return port_.waitLiveFrames(ms);
    case Mode::FullRes:
        return port_.waitOneLiveFrame(ms);
    case Mode::None:
        break;
    }
    return false;
}

int SarnV5LiveModes::Refresh() const
{
    switch (mode_) {
    case Mode::Standard:
        return port_.restartLiveIfOn();
    case Mode::FullRes:
        return port_.showLastLivePosition();
    case Mode::None:
        break;
    }
    return 0;
}

void SarnV5LiveModes::Toggled(bool on) const
{
    if (mode_ == Mode::FullRes)
        port_.fullResToggled(on);
}

void SarnV5LiveModes::Orient(int32_t& rotation, bool& flipTopBottom, bool& flipLeftRight) const
{
    if (mode_ == Mode::None)
        return;
    if (mode_ == Mode::FullRes) {
        GetFullResOrientation(rotation, flipTopBottom, flipLeftRight);
        return;
    }
    flipTopBottom = port_.flipTopBottom();
    flipLeftRight = port_.flipLeftRight();
    rotation = port_.rotation() + (port_.cameraTurned() ? 90 : 0);
}

void SarnV5LiveModes::GetFullResOrientation(int32_t& /*rotation*/, bool& flipTopBottom, bool& flipLeftRight) const
{
    flipTopBottom = port_.flipTopBottom();
    flipLeftRight = port_.flipLeftRight();
    const int32_t angle = port_.rotation();
    // A quarter turn exchanges the axes of a single flip.
    if ((angle == 90 || angle == 270) && flipTopBottom != flipLeftRight)
        std::swap(flipTopBottom, flipLeftRight);
}

#pragma once

// The two ways an SDK-v5 camera shows live images: its own standard live
// transfer, or single full-resolution frames the program asks for. Which
// one runs decides how the live switch, the live state, a position to show
// and the image's orientation are answered; before a mode is chosen every
// answer is "none" (0, nothing shown, orientation untouched).

#include "foundation/BlockFrame.h"

#include <cstdint>
#include <functional>

class SarnV5LiveModes {
public:
    // What the modes ask of the camera document.
    struct Port {
        // The camera's own live transfer.
        std::function<int(bool on)> setStandardLive;
        std::function<bool()> isStandardLiveOn;
        std::function<int(const BlockFrame&)> showPositionStandard;
        std::function<bool(uint32_t ms)> waitLiveFrames;
        std::function<int()> restartLiveIfOn;
        // The full-resolution transfer: a switch that starts or stops it, a
        // switch that only records the request, and the request held.
        std::function<int(bool on)> switchFullRes;
        std::function<int(bool on)> recordFullResRequest;
        std::function<int32_t()> fullResRequest;
        std::function<int(const BlockFrame&)> showPositionFullRes;
        std::function<bool(uint32_t ms)> waitOneLiveFrame;
        std::function<int()> showLastLivePosition;
        // The full-resolution mode's own work when it is switched on or off.
        std::function<int(bool on)> fullResToggled;
        // The document's rotation in degrees and its mirroring flags.
        std::function<int32_t()> rotation;
        std::function<bool()> flipTopBottom;
        std::function<bool()> flipLeftRight;
        // The camera itself turns its image a quarter further (1107 "270").
        std::function<bool()> cameraTurned;
    };

    explicit SarnV5LiveModes(Port port) : port_(std::move(port)) {}

    // The full-resolution mode, else the standard one.
    void Select(bool fullRes) { mode_ = fullRes ? Mode::FullRes : Mode::Standard; }
    // Full-resolution live switches start or stop the transfer (set), or
    // are only recorded (clear).
    void SetFullResSwitching(bool switching) { fullResSwitching_ = switching; }

    // The live switch and state of the mode; 0 before a mode is chosen.
    int SetLive(bool on) const;
    int IsLive() const;
    // Shows a recorded position the mode's way.
    void ShowPosition(const BlockFrame& position) const;
    // Waits up to ms for the next live frame; false before a mode is chosen.
    bool WaitFrame(uint32_t ms) const;
    // Shows the live image afresh; 0 before a mode is chosen.
    int Refresh() const;
    // The mode's own switch-off or switch-on work (only the full-resolution
    // mode has one).
    void Toggled(bool on) const;
    // The flips and rotation of the live image in the mode; the
    // full-resolution mode leaves the rotation as given.
    void Orient(int32_t& rotation, bool& flipTopBottom, bool& flipLeftRight) const;

private:
    enum class Mode { None, Standard, FullRes };

    // The full-resolution image is turned by the camera: the rotation
    // stays as given.
    void GetFullResOrientation(int32_t& rotation, bool& flipTopBottom, bool& flipLeftRight) const;

    Port port_;
    Mode mode_ = Mode::None;
    bool fullResSwitching_ = true;
};

#pragma once

// What a third-generation camera's live image carries besides the picture:
// the dark ring some sensors show at the edge of their reduced images, and
// the event-mark dot. Both keep state between images, so they live apart
// from the drawing.

#include "foundation/BlockFrame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class FrameMarkSet;
class SBILIST;

class SarnV3DarkRing {
public:
    // The rows to hide at divisors 1, 2 and 4 (the settings' DEBUG
    // HIDE_RING_PIX_NUM_1/_2/_4, read once); nothing for a sensor without
    // the ring. The camera's type is asked at the first image after a
    // connection only.
    std::optional<std::array<int32_t, 3>> Rows(const std::function<std::string()>& cameraType,
                                               const std::string& iniPath);
    // A new connection or a detach: the next image asks the type again.
    void Forget() { hasRing_.reset(); }

private:
    std::optional<bool> hasRing_;
    std::optional<std::array<int32_t, 3>> rows_;
};

class SarnV3MarkDot {
public:
    // Whether the image at current shows the dot: the position holds a
    // mark; while the camera plays (frames go by between two images), a
    // mark passed since the last image asked also counts.
    bool Shows(FrameMarkSet marks, const BlockFrame& current, bool playing, const SBILIST& blocks, int direction);

private:
    BlockFrame last_;
};

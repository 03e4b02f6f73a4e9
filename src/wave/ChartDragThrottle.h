#pragma once

// A chart dragged in "Move current frame" mode moves its cursor, and with it
// the document, at most once per interval: every move seeks the recording,
// and a mouse reports far more moves than a player can show. The interval
// is the playback toolbar's, read at each move; the tick is the system's
// millisecond count, which wraps.

#include <cstdint>

namespace wave {

class ChartDragThrottle {
public:
    // The click that starts a drag counts as a move.
    void Start(uint32_t now) { last_ = now; }
    // True, and the move counted, when more than `interval` milliseconds
    // passed since the last counted move.
    bool Pass(uint32_t now, int32_t interval)
    {
        if (static_cast<int64_t>(static_cast<uint32_t>(now - last_)) <= interval)
            return false;
        last_ = now;
        return true;
    }

private:
    uint32_t last_ = 0;
};

} // namespace wave

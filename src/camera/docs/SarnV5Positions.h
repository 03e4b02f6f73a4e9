#pragma once

// The positions an SDK-v5 camera document keeps between its camera's
// answers: the one the camera last took (so a position sent again is not
// sent twice), the one of the newest full-resolution or live frame, the one
// the live image shows, and the one the position commands found. Plain
// state and its rules, no camera traffic: the document feeds it what the
// camera reported.

#include "foundation/BlockFrame.h"

#include <string>

class SarnV5Positions {
public:
    BlockFrame LastSync() const { return lastSync_; }
    // The camera took the position.
    void Synced(const BlockFrame& position) { lastSync_ = position; }

    BlockFrame LastLive() const { return lastLive_; }
    void SetLastLive(const BlockFrame& position) { lastLive_ = position; }
    // The full-resolution transfer starts from the current frame: it is the
    // newest frame and the one the camera holds.
    void StartFrom(const BlockFrame& current);

    BlockFrame ShownLive() const { return shownLive_; }
    // A live image came: under a full-resolution request it shows the newest
    // full-resolution frame; otherwise, when its record is valid, the
    // position the camera reports under its status word ("PLAY" and "LOOP"
    // move on every image, to the same frame too; "READY" only on a change;
    // others leave it). True when the shown position is to be applied.
    bool TakeLiveImage(bool fullRes, bool recordValid, const std::string& status, const BlockFrame& position);

    // The position commands remember the current position first.
    void Remember(const BlockFrame& current) { remembered_ = current; }

private:
    BlockFrame lastSync_;
    BlockFrame lastLive_{0, 0};
    BlockFrame shownLive_{0, 0};
    BlockFrame remembered_;
};

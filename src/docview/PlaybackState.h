#pragma once

// What a document's player reads: the block list, positions, rate, step,
// flags and T=0 offsets of the document, and the few values of the windows
// that playback depends on, as one value. The user-interface thread builds a
// new value whenever it changes one of them and publishes it whole; the
// player takes one value per step, so it never sees half an update and never
// asks a window for anything.

#include "docview/FrameMarkSet.h"
#include "docview/PlayRate.h"
#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

struct PlaybackState {
    // Shared between values that differ only in the small fields, so that
    // publishing a new position does not copy the list.
    std::shared_ptr<const SBILIST> blocks = std::make_shared<const SBILIST>();
    // The rate table with its current entry.
    std::shared_ptr<const CPlayRate> rates = std::make_shared<const CPlayRate>(-1);
    // Per-block T=0 frame offsets as last applied to `blocks`.
    std::shared_ptr<const std::map<int16_t, int32_t>> t0Offsets =
        std::make_shared<const std::map<int16_t, int32_t>>();
    // The frame marks as the user-interface thread last left them; the frame
    // texts of the player and of conversions ask it whether a frame is marked.
    std::shared_ptr<const FrameMarkSet> marks = std::make_shared<const FrameMarkSet>();

    BlockFrame cur;
    BlockFrame first;
    BlockFrame last;
    BlockFrame start;
    BlockFrame end;
    BlockFrame aux;

    int32_t recordRate = 1000;
    // Frames per step; the sign is the direction.
    int step = 1;
    // The document's multiplier of the step (GetStepSize) as the play
    // started: the player never asks the document, whose answer may read
    // a camera.
    int stepSize = 1;
    int loopPlay = 0;
    int playing = 0;
    int limitToRecording = 0;
    int tickMaster = 1;
    uint16_t estMode = 0xFFFE;

    // Pushed by the windows: the main frame's layout flag and the
    // application's layout mode, which halves of the split bar play, and in
    // which of those halves' panes this document is shown.
    int layoutFlag = 0;
    int layoutMode = 1;
    std::array<int, 2> panePlayFlags{};
    std::array<bool, 2> inPane{};
    // The wave graph's cursor time in ms, when the graph has a cursor.
    bool hasCursorTime = false;
    double cursorTime = 0.0;

    bool PlaysOrLoops() const { return playing || loopPlay; }
};

using PlaybackStatePtr = std::shared_ptr<const PlaybackState>;

// The published value. Load and Update may be called from any thread; an
// update is a copy, a change and a swap, repeated when another thread
// published in between, so no change is ever lost.
class PlaybackStateCell {
public:
    PlaybackStateCell() : state_(std::make_shared<const PlaybackState>()) {}
    PlaybackStateCell(const PlaybackStateCell&) = delete;
    PlaybackStateCell& operator=(const PlaybackStateCell&) = delete;

    PlaybackStatePtr Load() const
    {
        std::lock_guard lock(mutex_);
        return state_;
    }

    template <class Change>
    PlaybackStatePtr Update(Change&& change)
    {
        for (;;) {
            const PlaybackStatePtr seen = Load();
            auto next = std::make_shared<PlaybackState>(*seen);
            change(*next);
            std::lock_guard lock(mutex_);
            if (state_ == seen) {
                state_ = std::move(next);
                return state_;
            }
        }
    }

private:
    mutable std::mutex mutex_;
    PlaybackStatePtr state_;
};

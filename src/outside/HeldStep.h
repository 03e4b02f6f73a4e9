#pragma once

// Whether a caller stepping through a movie without telling its next frames
// holds its step down: a key's auto-repeat, a step button's repeat timer, a
// loop that steps. It asks for the same step again soon after the frame
// before was handed over. A step through the movie's end on to its other
// end (a loop that steps round) is the same step. A step now and then, a
// turn, a jump or the frame shown asked for again (a display made anew)
// holds none.

#include <chrono>
#include <cstdint>

namespace outside {

class HeldStep {
public:
    using Clock = std::chrono::steady_clock;
    // Longer than a step button's repeat (about a tenth of a second) and a
    // key's auto-repeat (a few hundredths); shorter than a user's pauses
    // between steps taken one by one.
    static constexpr std::chrono::milliseconds kRepeatGap{150};
    // A step not asked for again this long after its frame was handed over
    // was let go: what was made ahead for it goes back.
    static constexpr std::chrono::milliseconds kLetGo{500};

    // A request of frame `n` at `asked`, of a movie of `end` frames (0 when
    // not known): the step it holds, 0 for none.
    int32_t Asked(int32_t n, Clock::time_point asked, int32_t end = 0);
    // The frame asked for last was handed over at `at`.
    void Handed(Clock::time_point at) { handed_ = at; }
    // Forgets the requests so far (the caller told its frames, or the movie
    // changed).
    void Reset() { *this = HeldStep(); }

private:
    bool known_ = false;
    int32_t last_ = 0;
    int32_t step_ = 0;
    Clock::time_point handed_{};
};

} // namespace outside

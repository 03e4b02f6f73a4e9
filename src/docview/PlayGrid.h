#pragma once

// Where a player shows its frames at a rate: each frame at the time it falls
// due at the rate, counted from the frame shown when play began, so waits
// in whole milliseconds do not add up to drift. A step that costs more than
// the interval (reading and showing a frame) skips the frames that fell due
// meanwhile: the next frame is the one due when it will be on screen, with
// the cost of a step smoothed over the last steps. The frames of the next few
// steps are planned ahead and kept to, so a read-ahead told them has them
// ready; a plan that falls behind the rate by more steps than it holds, and
// by more than twice a frame's way from being planned to being shown, is
// made again from the frame due (dropping it for a smaller lag would only
// trade the frames being made for ones nobody has begun). A step that found
// its frame made during a wait for the clock counts little in the cost: its
// frame was made while the player waited; one held up far beyond the
// others counts as twice the cost so far. A document whose frames are made
// side by side (a read-ahead with several decoders) has the first step's
// cost, of a frame read alone, count as its share of the frames made side
// by side from the start. Otherwise, in a play's first steps, while a
// read-ahead's decoders join, the first step that found its frame made
// during a wait (for under half the cost so far) shows the frames told made
// side by side: the cost so far, of frames read one at a time, counts as
// its share of them, and the frames after the next are planned again. A
// plan made anew starts where the player will be once its first frame can
// be on screen, as long as frames take from being planned to being shown
// (smoothed as the cost), not at the frame due now: a read-ahead the plan
// keeps busy is not sent after frames the player passes while they are
// decoded. Without a clock every frame is planned.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class PlayGrid {
public:
    struct Step {
        int frames = 1;      // frames from the one shown to the next
        uint32_t waitMs = 0; // before reading the next
    };

    // The frame shown at `now` is the grid's first, and the step after it is
    // one frame, one interval on; intervalMs is the time
    // of a frame at the rate (0.11 or less: every frame at once, as fast as
    // it comes). `ahead`: the steps planned beyond the next one.
    // `sideBySide`: the frames the document makes at once (1: one at a
    // time, or none ahead).
    void Start(uint32_t now, double intervalMs, size_t ahead, size_t sideBySide = 1);
    // After a step shown at `now` that cost costMs from its start: the next.
    Step Next(uint32_t now, uint32_t costMs);
    // The frame Next gave is shown `frames` later (a frame made sooner than
    // it, more or fewer on): the plan goes on from there, dropping the
    // planned frames it passed.
    void Moved(int frames);
    // Whether the player keeps time (a rate with a clock).
    bool KeepsTime() const { return interval_ > 0; }
    // The planned steps after the one Next gave: for a read-ahead.
    std::vector<int> StepsAhead() const;

private:
    // The frame due at time t (ms from the start), counted from the first.
    int64_t DueAt(double t) const;
    // When the step to `frame` begins if the one before was shown at t.
    double BeginOf(int64_t frame, double t) const;
    // Plans the steps after next_ up to `ahead_` of them, at time t (waits
    // left out).
    void Plan(double t);

    uint32_t start_ = 0;
    double interval_ = 0;
    size_t ahead_ = 0;
    size_t sideBySide_ = 1;
    int64_t next_ = 0;  // the frame Next gave
    double nextAt_ = 0; // when the step to it begins, from start_
    double cost_ = 0;   // a step's cost, smoothed
    bool measured_ = false;
    bool shared_ = false; // the cost was shared among the frames told
    size_t steps_ = 0;    // the steps since Start
    double lead_ = 0;     // from planning a frame to showing it, smoothed, waits left out
    double waited_ = 0;   // the waits Next gave, in all
    uint32_t lastWaitMs_ = 0; // the wait Next gave last
    double nextPlanned_ = 0; // when next_ was planned, waits left out
    std::deque<int64_t> planned_; // the frames after next_
    std::deque<double> plannedAt_; // when each of them was planned, waits left out
};

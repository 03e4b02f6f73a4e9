#include "docview/PlayGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// Each step's cost counts a quarter: a single slow frame moves the pattern
// little, a lasting change within a few steps.
constexpr double kNewCostShare = 0.25;
// A cheap step after a wait for the clock says little of what a step costs
// when the frames come one after another: its frame was made during the
// wait. It counts less, so a run of them does not shrink the steps until
// the frames planned cannot be made in time.
constexpr double kAfterWaitShare = 0.1;
// What a held-up step may add to the cost at least, however cheap the
// steps before it were.
constexpr double kLeastCostRiseMs = 2.0;
// The steps, per frame told, within which a read-ahead's decoders have
// joined a play.
constexpr size_t kJoiningSteps = 2;
// A rate this fast has no clock worth keeping.
constexpr double kNoClockMs = 0.11;

} // namespace

void PlayGrid::Start(uint32_t now, double intervalMs, size_t ahead, size_t sideBySide)
{
    start_ = now;
    interval_ = intervalMs > kNoClockMs ? intervalMs : 0;
    ahead_ = ahead;
    // No more frames are made at once than the player tells.
    sideBySide_ = std::clamp<size_t>(sideBySide, 1, ahead + 1);
    // The player's first step is one frame, one interval on.
    next_ = 1;
    nextAt_ = interval_;
    cost_ = 0;
    measured_ = false;
    shared_ = false;
    steps_ = 0;
    lead_ = 0;
    waited_ = 0;
    lastWaitMs_ = 0;
    nextPlanned_ = 0;
    planned_.clear();
    plannedAt_.clear();
}

namespace {

double Smoothed(double value, double sample, double share = kNewCostShare) { return value + share * (sample - value); }

} // namespace

int64_t PlayGrid::DueAt(double t) const
{
    return static_cast<int64_t>(std::floor(t / interval_));
}

double PlayGrid::BeginOf(int64_t frame, double t) const
{
    // Begun so that it ends when its frame falls due, never before now.
    return std::max(t, static_cast<double>(frame) * interval_ - cost_);
}

PlayGrid::Step PlayGrid::Next(uint32_t now, uint32_t costMs)
{
    if (interval_ <= 0)
        return {};
    const double elapsed = static_cast<uint32_t>(now - start_);
    // The time the player worked since the frame shown now was planned (its
    // waits for frames to fall due left out); a plan made anew goes by the
    // time it took before, not by a hold-up of this step alone.
    const double busy = elapsed - waited_;
    const double lead = std::max(0.0, busy - nextPlanned_);
    const double leadBefore = measured_ ? lead_ : 0.0;
    lead_ = measured_ ? Smoothed(lead_, lead) : lead;
    const double share = lastWaitMs_ > 0 && costMs < cost_ ? kAfterWaitShare : kNewCostShare;
    // A step held up far beyond the others (the machine busy elsewhere)
    // counts as twice the cost so far: a single one moves the steps little,
    // a lasting change within a few steps.
    const double sample = measured_ ? std::min<double>(costMs, std::max(2.0 * cost_, cost_ + kLeastCostRiseMs)) : costMs;
    ++steps_;
    const bool madeAhead = measured_ && lastWaitMs_ > 0 && 2.0 * costMs < cost_;
    cost_ = measured_ ? Smoothed(cost_, sample, share) : sample;
    // The first frame of a play is read alone; a document that makes its
    // frames side by side makes the next ones at once, each at its share of
    // that cost. Planned at the whole of it, the player would skip frames
    // its decoders could have made, and they would idle while it waits for
    // the clock.
    if (!measured_ && sideBySide_ > 1) {
        cost_ /= static_cast<double>(sideBySide_);
        shared_ = true;
    }
    measured_ = true;
    // A read-ahead's decoders join as the player waits for the frames told,
    // one a step, so a play's first steps read their frames one at a time.
    // Unless the cost was shared from the start (above), the first of them
    // to find its frame made during a wait shows the frames told being made
    // side by side: the cost so far counts as its share of them, and the
    // frames after the next are planned again with it (kept to the sparse
    // plan, the decoders would idle while the player waits for the clock).
    // Later in a play the cost already counts every decoder, and such a
    // step counts little, as above.
    if (madeAhead && !shared_ && steps_ <= kJoiningSteps * (ahead_ + 1)) {
        cost_ /= static_cast<double>(ahead_ + 1);
        shared_ = true;
        if (planned_.size() > 1) {
            planned_.resize(1);
            plannedAt_.resize(1);
        }
    }
    const int64_t shown = next_;
    // The frame on screen when a step begun now ends, never one shown before.
    const int64_t due = std::max(shown + 1, DueAt(elapsed + cost_));
    const int64_t step = planned_.empty() ? 0 : planned_.front() - shown;
    // Frames already told are being made: a plan a little behind keeps them
    // (they are shown late, and the frames planned after them catch up with
    // the rate) rather than trading them for frames nobody has begun. Only a
    // player held up for longer than twice a frame's way to the screen
    // starts again.
    const auto leadFrames = static_cast<int64_t>(2.0 * leadBefore / interval_);
    if (planned_.empty() || due - planned_.front() > std::max(step * static_cast<int64_t>(ahead_ + 1), leadFrames)) {
        // Begun anew: its first frame is on screen no sooner than a frame
        // planned now can be.
        planned_.assign(1, std::max(due, DueAt(elapsed + leadBefore)));
        plannedAt_.assign(1, busy);
    }
    next_ = planned_.front();
    nextPlanned_ = plannedAt_.front();
    planned_.pop_front();
    plannedAt_.pop_front();
    nextAt_ = BeginOf(next_, elapsed);
    Plan(busy);
    const auto waitMs = static_cast<uint32_t>(nextAt_ - elapsed);
    waited_ += waitMs;
    lastWaitMs_ = waitMs;
    return {static_cast<int>(next_ - shown), waitMs};
}

void PlayGrid::Plan(double t)
{
    int64_t frame = planned_.empty() ? next_ : planned_.back();
    double begin = nextAt_;
    for (const int64_t f : planned_)
        begin = BeginOf(f, begin + cost_);
    while (planned_.size() < ahead_) {
        const double shownAt = begin + cost_;
        const int64_t following = std::max(frame + 1, DueAt(shownAt + cost_));
        planned_.push_back(following);
        plannedAt_.push_back(t);
        begin = BeginOf(following, shownAt);
        frame = following;
    }
}

void PlayGrid::Moved(int frames)
{
    next_ += frames;
    while (!planned_.empty() && planned_.front() <= next_) {
        nextPlanned_ = plannedAt_.front();
        planned_.pop_front();
        plannedAt_.pop_front();
    }
}

std::vector<int> PlayGrid::StepsAhead() const
{
    // Without a clock every frame is shown, as fast as it comes.
    if (interval_ <= 0)
        return std::vector<int>(ahead_, 1);
    std::vector<int> steps;
    int64_t frame = next_;
    for (const int64_t f : planned_) {
        steps.push_back(static_cast<int>(f - frame));
        frame = f;
    }
    return steps;
}

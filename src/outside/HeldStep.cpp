#include "outside/HeldStep.h"

namespace outside {

int32_t HeldStep::Asked(int32_t n, Clock::time_point asked, int32_t end)
{
    // The frame shown asked for again leaves the steps as they were.
    if (known_ && n == last_)
        return 0;
    int32_t step = known_ ? n - last_ : 0;
    // The step before taken on through the movie's end, round to its other
    // end.
    if (known_ && end > 0 && step != step_ && step_ != 0 && ((int64_t{last_} + step_) % end + end) % end == n)
        step = step_;
    const bool held = step != 0 && step == step_ && asked - handed_ < kRepeatGap;
    step_ = step;
    last_ = n;
    known_ = true;
    return held ? step : 0;
}

} // namespace outside

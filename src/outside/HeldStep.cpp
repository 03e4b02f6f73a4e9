#include "outside/HeldStep.h"

namespace outside {

int32_t HeldStep::Asked(int32_t n, Clock::time_point asked)
{
    // The frame shown asked for again leaves the steps as they were.
    if (known_ && n == last_)
        return 0;
    const int32_t step = known_ ? n - last_ : 0;
    const bool held = step != 0 && step == step_ && asked - handed_ < kRepeatGap;
    step_ = step;
    last_ = n;
    known_ = true;
    return held ? step : 0;
}

} // namespace outside

#pragma once

// The stop token of the work the calling thread does now. A player's loop or
// a worker sets it for its thread (StopTokenScope); a read that waits for an
// outside component (a converter's frame image) takes it and ends early once
// stop is requested, so whoever quits a thread stuck in such a read cancels
// it before joining instead of waiting out the read. A thread that set none
// has a token that never stops.

#include <stop_token>

namespace win {

std::stop_token CurrentStopToken();

class StopTokenScope {
public:
    explicit StopTokenScope(std::stop_token token);
    ~StopTokenScope();
    StopTokenScope(const StopTokenScope&) = delete;
    StopTokenScope& operator=(const StopTokenScope&) = delete;

private:
    std::stop_token previous_;
};

} // namespace win

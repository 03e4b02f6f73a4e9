#include "platform/win/StopToken.h"

#include <utility>

namespace win {

namespace {
thread_local std::stop_token current;
}

std::stop_token CurrentStopToken()
{
    return current;
}

StopTokenScope::StopTokenScope(std::stop_token token) : previous_(std::exchange(current, std::move(token))) {}

StopTokenScope::~StopTokenScope()
{
    current = std::move(previous_);
}

} // namespace win

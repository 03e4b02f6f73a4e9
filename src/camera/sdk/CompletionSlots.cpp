#include "camera/sdk/CompletionSlots.h"

#include <utility>

namespace camsdk {

bool CompletionSlots::Arm(int32_t code)
{
    std::lock_guard guard(lock_);
    if (armedCode_ != 0)
        return false;
    armedCode_ = code;
    return true;
}

int32_t CompletionSlots::ArmedCode() const
{
    std::lock_guard guard(lock_);
    return armedCode_;
}

void CompletionSlots::Disarm()
{
    std::lock_guard guard(lock_);
    armedCode_ = 0;
}

void CompletionSlots::Prepare(size_t n, int32_t firstValue, int32_t otherValue, std::map<int16_t, size_t> nodeSlots)
{
    std::lock_guard guard(lock_);
    count_ = n;
    values_.assign(n, otherValue);
    if (n > 0)
        values_[0] = firstValue;
    signalled_.assign(n, false);
    nodeSlots_ = std::move(nodeSlots);
    exists_ = true;
    interrupted_ = false;
    completionArrived_ = false;
}

void CompletionSlots::Release(bool resetCode)
{
    std::lock_guard guard(lock_);
    exists_ = false;
    values_.clear();
    signalled_.clear();
    nodeSlots_.clear();
    if (resetCode)
        armedCode_ = 0;
}

bool CompletionSlots::Exists() const
{
    std::lock_guard guard(lock_);
    return exists_;
}

size_t CompletionSlots::Count() const
{
    std::lock_guard guard(lock_);
    return count_;
}

bool CompletionSlots::Report(int16_t node, int32_t code, int32_t value)
{
    std::lock_guard guard(lock_);
    if (!exists_ || code != armedCode_)
        return false;
    const size_t n = values_.size();
    int64_t slot = 1;
    if (n > 2) {
        const auto mapped = nodeSlots_.find(node);
        slot = mapped != nodeSlots_.end() ? static_cast<int64_t>(mapped->second) : node;
    }
    // A node the wait does not know (or a single-node report into a set
    // without node slots) must not reach past the set.
    if (slot < 0 || slot >= static_cast<int64_t>(n))
        return false;
    values_[static_cast<size_t>(slot)] = value;
    signalled_[static_cast<size_t>(slot)] = true;
    completionArrived_ = true;
    return true;
}

bool CompletionSlots::Interrupt()
{
    std::lock_guard guard(lock_);
    if (!exists_ || signalled_.empty())
        return false;
    signalled_[0] = true;
    interrupted_ = true;
    return true;
}

bool CompletionSlots::AnySignalled() const
{
    std::lock_guard guard(lock_);
    for (bool s : signalled_) {
        if (s)
            return true;
    }
    return false;
}

std::optional<size_t> CompletionSlots::TakeSignalled()
{
    std::lock_guard guard(lock_);
    for (size_t i = 0; i < signalled_.size(); ++i) {
        if (signalled_[i]) {
            signalled_[i] = false;
            return i;
        }
    }
    return std::nullopt;
}

bool CompletionSlots::TakePassOutcome()
{
    std::lock_guard guard(lock_);
    if (std::exchange(interrupted_, false))
        return false;
    completionArrived_ = false;
    return true;
}

std::optional<std::vector<int32_t>> CompletionSlots::Values() const
{
    std::lock_guard guard(lock_);
    if (!exists_)
        return std::nullopt;
    return values_;
}

} // namespace camsdk

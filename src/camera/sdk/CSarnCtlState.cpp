#include "camera/sdk/CSarnCtl.h"

#include <array>

namespace camsdk {

void CSarnCtl::SetNodeState(int16_t node, int32_t state)
{
    if (node < 1)
        return;
    const auto index = static_cast<size_t>(node - 1);
    bool busy = false;
    {
        std::lock_guard guard(stateLock_);
        if (index < nodeStates_.size()) {
            nodeStates_[index] = state;
            busy = state != 0 && state != 2;
        } else {
            nodeStates_.resize(index, 3);
            nodeStates_.push_back(state);
            return;
        }
    }
    // A single-node command whose node went busy will not complete: a late
    // completion for it is then ignored.
    if (busy && slots_->Count() <= 2)
        slots_->Disarm();
}

bool CSarnCtl::IsNodeIdle(int16_t node) const
{
    if (node < 1)
        return false;
    const auto index = static_cast<size_t>(node - 1);
    std::lock_guard guard(stateLock_);
    const int32_t state = index < nodeStates_.size() ? nodeStates_[index] : 3;
    return state == 0 || state == 2;
}

std::vector<int32_t> CSarnCtl::GetNodeStates() const
{
    std::lock_guard guard(stateLock_);
    return nodeStates_;
}

std::string CSarnCtl::GetStateName(int32_t value)
{
    static constexpr std::array<const char*, 23> kNames = {
        "Detached", "Detached", "WAIT",  "READY", "PLAY",    "VIEW",   "ARM",  "REC",  "SAVE",  "LOAD",   "DMENU",
        "TIME",     "VMENU",    "MENU",  "VERR",  "DERR",    "SEGMENU", "DTRANS", "LOOP", "FATAL", "BUSY", "REC",
        "CANCEL"};
    if (value < 0 || value >= static_cast<int32_t>(kNames.size()))
        return "UNKNOWN";
    return kNames[static_cast<size_t>(value)];
}

win::BOOL CSarnCtl::ArmWait(int16_t node, int32_t code, int32_t value, int32_t limitMs)
{
    return waitEntries_.Arm({node, code, value, -1, 0}, limitMs, context_.now()) ? 1 : 0;
}

win::BOOL CSarnCtl::ArmWaitRestart(int16_t node, int32_t code, int32_t value, int32_t limitMs)
{
    waitEntries_.Restart({node, code, value, -1, 0}, limitMs, context_.now());
    return 1;
}

win::BOOL CSarnCtl::SignalEvent(int16_t node, int32_t code, int32_t value)
{
    return waitEntries_.Signal({node, code, value, -1, 0}) ? 1 : 0;
}

win::BOOL CSarnCtl::WaitEventCount(int16_t node, int32_t code, int32_t value, int32_t count)
{
    return waitEntries_.WaitCount({node, code, value, -1, 0}, count, context_, alive_) ? 1 : 0;
}

void CSarnCtl::ClearWaitEntries()
{
    waitEntries_.Clear();
}

} // namespace camsdk

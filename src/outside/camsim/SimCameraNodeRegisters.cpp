#include "outside/camsim/SimCameraNode.h"

#include <cstdio>

// The camera's registers: a plain address-to-value store with scripted
// reads and failures.

namespace camsim {

namespace {

std::string Hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

std::string Address(uint32_t address)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", address);
    return text;
}

constexpr uint32_t kNotConnected = 1;

} // namespace

bool SimCameraNode::TakeRegisterFailure(uint32_t address, uint32_t& code)
{
    const auto found = registerFailures_.find(address);
    if (found == registerFailures_.end() || found->second.count <= 0)
        return false;
    --found->second.count;
    code = found->second.code;
    if (code == 0)
        throw SimRegisterFault();
    return true;
}

uint32_t SimCameraNode::ReadRegister(uint32_t address, uint32_t& value)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("reg read " + Address(address));
    if (!connected_)
        return kNotConnected;
    uint32_t code = 0;
    if (TakeRegisterFailure(address, code))
        return code;
    auto& scripted = scriptedReads_[address];
    if (!scripted.empty()) {
        value = scripted.front();
        scripted.pop_front();
        return 0;
    }
    value = registers_[address];
    return 0;
}

uint32_t SimCameraNode::WriteRegister(uint32_t address, uint32_t value)
{
    std::lock_guard<std::mutex> hold(lock_);
    log_.push_back("reg write " + Address(address) + "=" + Hex(value));
    if (!connected_)
        return kNotConnected;
    uint32_t code = 0;
    if (TakeRegisterFailure(address, code))
        return code;
    registers_[address] = value;
    return 0;
}

void SimCameraNode::SetRegister(uint32_t address, uint32_t value)
{
    std::lock_guard<std::mutex> hold(lock_);
    registers_[address] = value;
}

uint32_t SimCameraNode::Register(uint32_t address) const
{
    std::lock_guard<std::mutex> hold(lock_);
    const auto found = registers_.find(address);
    return found != registers_.end() ? found->second : 0;
}

void SimCameraNode::ScriptRegisterReads(uint32_t address, std::vector<uint32_t> values)
{
    std::lock_guard<std::mutex> hold(lock_);
    auto& scripted = scriptedReads_[address];
    scripted.insert(scripted.end(), values.begin(), values.end());
}

void SimCameraNode::FailRegister(uint32_t address, int count, uint32_t code)
{
    std::lock_guard<std::mutex> hold(lock_);
    registerFailures_[address] = {count, code};
}

std::vector<std::string> SimCameraNode::RegisterWrites() const
{
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<std::string> writes;
    const std::string prefix = "reg write ";
    for (const std::string& entry : log_) {
        if (entry.rfind(prefix, 0) == 0)
            writes.push_back(entry.substr(prefix.size()));
    }
    return writes;
}

} // namespace camsim

#include "outside/camsim/SimStoreCamCtl.h"

// The register access of the seventh-generation control, answered as its
// manager answers: a node it does not have, or a call that threw, gives
// the manager's code instead of the camera's.

namespace camsim {

namespace {

constexpr int32_t kNoSuchNode = 3;
constexpr int32_t kCallThrew = 31;

} // namespace

int32_t SimStoreCamCtl::CallMethod74(int16_t node, int32_t address, int32_t value)
{
    for (const auto& n : nodes_) {
        if (n->Node() != node)
            continue;
        try {
            return static_cast<int32_t>(n->WriteRegister(static_cast<uint32_t>(address), static_cast<uint32_t>(value)));
        } catch (const SimRegisterFault&) {
            return kCallThrew;
        }
    }
    return kNoSuchNode;
}

int32_t SimStoreCamCtl::CallMethod75(int16_t node, int32_t address, uint32_t* out)
{
    for (const auto& n : nodes_) {
        if (n->Node() != node)
            continue;
        uint32_t value = 0;
        try {
            const uint32_t result = n->ReadRegister(static_cast<uint32_t>(address), value);
            if (result == 0 && out != nullptr)
                *out = value;
            return static_cast<int32_t>(result);
        } catch (const SimRegisterFault&) {
            return kCallThrew;
        }
    }
    return kNoSuchNode;
}

} // namespace camsim

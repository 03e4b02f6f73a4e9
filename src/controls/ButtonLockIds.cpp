#include "controls/ButtonLockIds.h"

namespace controls {

std::set<int> ButtonLockIds::EnabledNow(const std::function<bool(int)>& isEnabled) const
{
    std::set<int> enabled;
    for (int id : lockIds_)
        if (isEnabled(id))
            enabled.insert(id);
    return enabled;
}

} // namespace controls

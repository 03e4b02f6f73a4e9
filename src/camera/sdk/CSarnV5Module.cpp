#include "camera/sdk/CSarnV5Module.h"

namespace camsdk {

int32_t CSarnV5Module::Lock()
{
    ++count_;
    return 1;
}

int32_t CSarnV5Module::Unlock()
{
    --count_;
    return 0;
}

CSarnV5Module& SarnModule()
{
    static CSarnV5Module module;
    return module;
}

} // namespace camsdk

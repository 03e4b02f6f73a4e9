#include "camera/sdk/SarnConnectParam.h"

#include "platform/win/Tick.h"

namespace camsdk {

SarnFuncParam::SarnFuncParam(int32_t first, int32_t second, int32_t third)
    : arguments{first, second, third}, creationTick(win::GetTickCount())
{
}

} // namespace camsdk

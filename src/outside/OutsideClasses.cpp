#include "outside/OutsideClasses.h"

#include "outside/AviFilterDispatch.h"
#include "platform/com/ClassRegistry.h"

#include <mutex>

namespace outside {

void RegisterOutsideClasses()
{
    static std::once_flag once;
    std::call_once(once, [] {
        com::RegisterClassFactory(kAviFilterClsid, kAviFilterProgId,
                                  [] { return std::static_pointer_cast<com::IUnknown>(std::make_shared<AviFilterObject>()); });
    });
}

} // namespace outside

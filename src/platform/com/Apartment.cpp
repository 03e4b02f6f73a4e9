#include "platform/com/Apartment.h"

namespace com {

namespace {

thread_local int initCount = 0;

} // namespace

HRESULT CoInitializeEx(uint32_t)
{
    return ++initCount == 1 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    if (initCount > 0)
        --initCount;
}

} // namespace com

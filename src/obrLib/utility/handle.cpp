#include "obrLib/utility/handle.h"

#include "platform/win/Wait.h"

win::DWORD Handle::Wait(win::DWORD timeoutMs)
{
    return object_ ? object_->Wait(timeoutMs) : win::WAIT_FAILED;
}

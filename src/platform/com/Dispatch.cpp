#include "platform/com/Dispatch.h"

namespace com {

HRESULT IDispatch::GetIDsOfNames(std::string_view, DISPID* dispid)
{
    if (dispid != nullptr)
        *dispid = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
}

} // namespace com

#include "platform/com/ParamTypes.h"

#include "platform/win/Format.h"

namespace com::detail {

VARTYPE TypeOfCode(uint8_t code)
{
    if (code == VTS_BLOB)
        return VT_BLOB;
    if ((code & 0x80) != 0)
        return 0xFFFF;
    const bool byRef = (code & 0x40) != 0;
    const uint8_t base = code & 0x3F;
    VARTYPE type = 0xFFFF;
    switch (base) {
    case VTS_I2:
    case VTS_I4:
    case VTS_R4:
    case VTS_R8:
    case VTS_DISPATCH:
    case VTS_BOOL:
    case VTS_VARIANT:
    case VTS_UI1:
    case VTS_UI2:
    case VTS_UI4:
    case VTS_I8:
    case VTS_UI8:
        type = base;
        break;
    case VT_BSTR:
    case VTS_BSTR:
        type = VT_BSTR;
        break;
    default:
        return 0xFFFF;
    }
    return byRef ? static_cast<VARTYPE>(type | VT_BYREF) : type;
}

void ThrowBadArgument(size_t index, uint8_t code)
{
    throw std::invalid_argument(
        win::FormatString("dispatch argument %zu does not fit its description byte 0x%02X", index, code));
}

} // namespace com::detail

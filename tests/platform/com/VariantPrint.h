#pragma once

// Readable Variants in test failure messages.

#include "platform/com/Variant.h"

#include <ostream>

namespace com {

inline void PrintTo(const Variant& v, std::ostream* os)
{
    *os << "vt 0x" << std::hex << v.Type() << std::dec;
    Variant text = v;
    if (SUCCEEDED(text.ChangeType(VT_BSTR)))
        *os << " \"" << text.Bstr() << '"';
}

} // namespace com

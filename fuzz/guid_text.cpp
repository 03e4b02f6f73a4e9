// Class identifiers are read from the registry file and add-in settings: any
// text is refused or gives an identifier whose own text reads back to it.

#include "platform/com/Guid.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<com::Guid> guid = com::Guid::Parse(text)) {
        const std::optional<com::Guid> again = com::Guid::Parse(guid->ToString());
        if (!again || *again != *guid)
            std::abort();
    }
    return 0;
}

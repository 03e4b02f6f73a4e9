// A flat JSON map read from a settings value: whatever the text, parsing must
// end, and what was read must come back unchanged through the text form.

#include "foundation/FlatJsonMap.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    FlatJsonMap parsed;
    parsed.Parse(text);
    FlatJsonMap again;
    again.Parse(parsed.ToText());
    if (again.Keys() != parsed.Keys())
        std::abort();
    for (const std::string& key : parsed.Keys())
        if (again.Get(key) != parsed.Get(key) || !again.Contains(key))
            std::abort();

    // Any value added comes back exactly, directly and through the text.
    const size_t half = size / 2;
    const std::string key = text.substr(0, half);
    const std::string value = text.substr(half);
    FlatJsonMap added;
    if (added.Add(key, value)) {
        if (added.Get(key) != value)
            std::abort();
        FlatJsonMap reread;
        reread.Parse(added.ToText());
        if (reread.Get(key) != value)
            std::abort();
    } else if (!key.empty() && key.find('"') == std::string::npos) {
        std::abort();
    }
    return 0;
}

// A flat JSON map read from a settings value: whatever the text, parsing must
// end, and what was read must come back unchanged through the text form.
// An added value comes back as the map promises: every "&quot;" it held
// reads as a double quote, everything else as it was.

#include "foundation/FlatJsonMap.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string WithQuotesRead(std::string text)
{
    const std::string entity = "&quot;";
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
        text.replace(at, entity.size(), "\"");
    return text;
}

} // namespace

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

    // Any value added comes back the same way, directly and through the text.
    const size_t half = size / 2;
    const std::string key = text.substr(0, half);
    const std::string value = text.substr(half);
    const std::string expected = WithQuotesRead(value);
    FlatJsonMap added;
    if (added.Add(key, value)) {
        if (added.Get(key) != expected)
            std::abort();
        FlatJsonMap reread;
        reread.Parse(added.ToText());
        if (reread.Get(key) != expected)
            std::abort();
    } else if (!key.empty() && key.find('"') == std::string::npos) {
        std::abort();
    }
    return 0;
}

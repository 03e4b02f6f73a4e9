// Ini files come from users and other programs: parsing, looking up and
// editing any bytes must neither crash nor lose lines.
#include "platform/win/IniText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    win::IniText ini(bytes);
    // An unedited file is written back byte for byte.
    if (ini.bytes() != bytes)
        std::abort();

    const auto names = ini.sectionNames();
    for (const auto& section : names) {
        for (const auto& key : ini.keyNames(section))
            (void)ini.value(section, key);
        (void)ini.sectionLines(section);
    }
    const std::string_view section = names.empty() ? std::string_view("S") : std::string_view(names.front());
    ini.setValue(section, "FuzzKey", "value");
    const auto written = ini.value(section, "FuzzKey");
    if (!written || *written != "value")
        std::abort();
    ini.setValue("Fuzz New Section", "k", "\"v\"");
    if (ini.value("fuzz new section", "K") != "v")
        std::abort();
    ini.removeKey(section, "FuzzKey");
    if (ini.value(section, "FuzzKey"))
        std::abort();
    ini.removeSection(section);
    if (ini.hasSection(section))
        std::abort();
    // What the edits wrote parses again.
    win::IniText again(ini.bytes());
    if (again.bytes() != ini.bytes())
        std::abort();
    return 0;
}

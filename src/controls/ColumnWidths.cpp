#include "controls/ColumnWidths.h"

#include "foundation/IniFile.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"

namespace controls {

std::vector<int> LoadListColumnWidths(const std::string& section, const std::string& iniPath)
{
    const RIniFile ini(iniPath);
    std::vector<int> widths;
    // A count beyond the keys of the section is damage: it is cut to them.
    const int count = CountBackedBy(ini.GetInt(section.c_str(), "Items", 0), ini.CountKeys(section.c_str()));
    for (int i = 0; i < count; ++i) {
        const std::string key = win::FormatString("ItemWidth%d", i);
        if (ini.GetInt(section, key, -1) == -1)
            continue;
        widths.push_back(ini.GetInt(section, key, 0));
    }
    return widths;
}

void ApplyLoadedWidths(std::vector<int>& defaults, const std::vector<int>& loaded)
{
    for (size_t i = 0; i < loaded.size() && i < defaults.size(); ++i)
        defaults[i] = loaded[i];
}

bool SaveListColumnWidths(const std::string& section, const std::vector<std::string>& names,
                          const std::vector<int>& widths, const std::string& iniPath)
{
    if (names.size() != widths.size())
        return false;
    std::vector<win::ProfileKey> keys;
    keys.push_back({"Items", win::FormatString("%d", static_cast<int>(widths.size()))});
    for (size_t i = 0; i < widths.size(); ++i) {
        const int n = static_cast<int>(i);
        keys.push_back({win::FormatString("ItemName%d", n), names[i]});
        keys.push_back({win::FormatString("ItemWidth%d", n), win::FormatString("%d", widths[i])});
    }
    return win::WriteProfileKeys(section, keys, iniPath) != 0;
}

} // namespace controls

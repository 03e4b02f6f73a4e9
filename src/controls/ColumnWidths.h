#pragma once

// Column widths of a list kept in the settings file, one section per list:
// "Items" = the column count, then per column "ItemName%d" (its heading) and
// "ItemWidth%d" (its width in pixels).

#include <string>
#include <vector>

namespace controls {

// The widths found in `section` of the settings file at `iniPath`, in key
// order. A missing "ItemWidth%d" is skipped, so the later widths move one
// column to the left, as they always have for files written that way.
std::vector<int> LoadListColumnWidths(const std::string& section, const std::string& iniPath);

// Copies the loaded widths over the defaults, index by index, for as many
// as were loaded (and the defaults have room for).
void ApplyLoadedWidths(std::vector<int>& defaults, const std::vector<int>& loaded);

// Writes the widths and names in one write. Nothing is written, and false
// returned, when the counts differ or the file cannot be written.
bool SaveListColumnWidths(const std::string& section, const std::vector<std::string>& names,
                          const std::vector<int>& widths, const std::string& iniPath);

} // namespace controls

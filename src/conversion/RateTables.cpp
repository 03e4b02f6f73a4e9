#include "conversion/RateTables.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>

namespace conversion {

const std::vector<AviFpsEntry>& AviFpsTable()
{
    static const std::vector<AviFpsEntry> table {
        {"1", 1, 1},        {"2", 1, 2},     {"3", 1, 3},         {"4", 1, 4},   {"5", 1, 5},   {"6", 1, 6},
        {"10", 1, 10},      {"12", 1, 12},   {"12.5", 10, 125},   {"14.985", 1000, 14985},      {"15", 1, 15},
        {"23.98", 100, 2398}, {"24", 1, 24}, {"25", 1, 25},       {"29.97", 100, 2997},         {"30", 1, 30},
        {"0", 0, 0},
    };
    return table;
}

int FindAviFpsEntry(int32_t scale, int32_t rate)
{
    const auto& table = AviFpsTable();
    if (scale == 0 || rate == 0) {
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].text == "30")
                return static_cast<int>(i);
    }
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].scale == scale && table[i].rate == rate)
            return static_cast<int>(i);
    return -1;
}

void GetAviFpsEntries(std::vector<AviFpsEntry>& list)
{
    for (const auto& entry : AviFpsTable())
        if (entry.scale != 0 && entry.rate != 0)
            list.push_back(entry);
}

bool ParseAviFpsText(const std::string& text, int32_t& rate, int32_t& scale)
{
    std::vector<AviFpsEntry> entries;
    GetAviFpsEntries(entries);
    for (const auto& entry : entries) {
        if (entry.text == text) {
            rate = entry.rate;
            scale = entry.scale;
            return true;
        }
    }
    const double value = std::atof(text.c_str());
    if (!(value > 0.0) || value * 1000.0 >= 2147483647.0)
        return false;
    const auto thousandfold = static_cast<int32_t>(value * 1000.0);
    if (thousandfold == 0)
        return false;
    rate = thousandfold;
    scale = 1000;
    return true;
}

std::vector<std::string> BuildPpsList()
{
    return {"24pps", "25pps", "30pps", "50pps", "60pps", "100pps", "200pps", "500pps",
            win::LoadStringText(IDS_RECORDING_RATE)};
}

int64_t CountConvFrames(BlockFrame start, BlockFrame end, const SBILIST& list, int32_t sourceRate,
                        int32_t conversionRate)
{
    const bool every = conversionRate == 0 || conversionRate == sourceRate;
    const double factor = every || sourceRate == 0 ? 1.0 : static_cast<double>(conversionRate) / sourceRate;
    auto scaled = [&](int32_t frame) -> int64_t {
        return every ? frame : static_cast<int64_t>(frame * factor);
    };
    if (start.block == end.block)
        return scaled(end.frame) - scaled(start.frame) + 1;
    if (list.mode != 2 || end.block < start.block)
        return 0;
    int64_t total = 0;
    for (int32_t number = start.block; number <= end.block; ++number) {
        SbiBlock block;
        if (!list.FindBlock(static_cast<int16_t>(number), block))
            continue;
        const int32_t first = number == start.block ? start.frame : block.first;
        const int32_t last = number == end.block ? end.frame : block.last;
        total += scaled(last) - scaled(first) + 1;
    }
    return total;
}

} // namespace conversion

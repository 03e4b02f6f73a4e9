// Small helpers of the bar: one value shown for all cameras and
// integer-list tests.

#include "camera/bar/CSarnBar.h"

#include <algorithm>
#include <cstdlib>

void CSarnBar::MergeCommonValue(int32_t& accumulator, const std::string& text)
{
    if (text == "---")
        return;
    const auto value = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    if (value == -2)
        return;
    if (accumulator == -2)
        accumulator = value;
    else if (accumulator != value)
        accumulator = -1;
}

int32_t CSarnBar::AreAllInList(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    return std::all_of(a.begin(), a.end(), [&](int32_t v) { return std::find(b.begin(), b.end(), v) != b.end(); })
               ? 1
               : 0;
}

int32_t CSarnBar::IsAnyInList(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    return std::any_of(a.begin(), a.end(), [&](int32_t v) { return std::find(b.begin(), b.end(), v) != b.end(); })
               ? 1
               : 0;
}

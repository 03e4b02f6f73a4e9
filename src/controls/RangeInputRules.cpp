#include "controls/RangeInputRules.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

namespace controls {

int RangeSpinValue(const std::string& editText, int start, int delta, int min, int max)
{
    long long value = start;
    if (!editText.empty())
        value = std::strtoll(editText.c_str(), nullptr, 10);
    value -= delta;
    return static_cast<int>(std::clamp<long long>(value, min, max));
}

bool RangeEntryAccepted(const std::string& text, int min, int max)
{
    size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
        ++digits;
    if (digits == 0)
        return false;
    long long value = 0;
    for (size_t i = 0; i < digits; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX)
            return false;
    }
    return value >= min && value <= max;
}

std::string TrimmedEntry(const std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace controls

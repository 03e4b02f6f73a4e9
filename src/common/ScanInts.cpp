#include "common/ScanInts.h"

#include <cctype>
#include <climits>

namespace {

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int ScanInts(std::string_view text, std::string_view format, std::initializer_list<int*> out)
{
    size_t t = 0;
    size_t f = 0;
    int stored = 0;
    auto target = out.begin();

    while (f < format.size()) {
        const char fc = format[f];
        if (IsBlank(fc)) {
            while (f < format.size() && IsBlank(format[f]))
                ++f;
            while (t < text.size() && IsBlank(text[t]))
                ++t;
            continue;
        }
        if (fc != '%' || (f + 1 < format.size() && format[f + 1] == '%')) {
            if (fc == '%')
                ++f; // "%%" matches one '%'
            if (t >= text.size() || text[t] != format[f])
                return stored;
            ++t;
            ++f;
            continue;
        }

        // A conversion: '%', an optional width, 'd'.
        ++f;
        size_t width = 0;
        while (f < format.size() && IsDigit(format[f]))
            width = width * 10 + static_cast<size_t>(format[f++] - '0');
        if (f >= format.size() || format[f] != 'd' || target == out.end())
            return stored;
        ++f;
        if (width == 0)
            width = SIZE_MAX;

        while (t < text.size() && IsBlank(text[t]))
            ++t;
        size_t used = 0;
        bool negative = false;
        if (t < text.size() && (text[t] == '-' || text[t] == '+') && used < width) {
            negative = text[t] == '-';
            ++t;
            ++used;
        }
        long long value = 0;
        bool anyDigit = false;
        while (t < text.size() && IsDigit(text[t]) && used < width) {
            if (value <= static_cast<long long>(INT_MAX) + 1)
                value = value * 10 + (text[t] - '0');
            anyDigit = true;
            ++t;
            ++used;
        }
        if (!anyDigit)
            return stored;
        if (negative)
            value = -value;
        if (value > INT_MAX)
            value = INT_MAX;
        if (value < INT_MIN)
            value = INT_MIN;
        **target++ = static_cast<int>(value);
        ++stored;
    }
    return stored;
}

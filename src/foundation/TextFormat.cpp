#include "foundation/TextFormat.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// An optional "-", a digit, then digits and at most one ".", at most 24
// characters in all.
bool IsPlainDecimal(const std::string& text)
{
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() > 24 || i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i])))
        return false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !point)
            point = true;
        else if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// Whether `format` has exactly one conversion and it takes a double.
bool IsSingleDoubleFormat(const std::string& format)
{
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        ++i;
        if (i < format.size() && format[i] == '%')
            continue;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
            ++i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
            ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])))
                ++i;
        }
        if (i >= format.size() || std::string_view("fFeEgGaA").find(format[i]) == std::string_view::npos)
            return false;
        ++conversions;
    }
    return conversions == 1;
}

} // namespace

int32_t CStringToLong(const std::string& text)
{
    return static_cast<int32_t>(std::clamp<long long>(win::ParseLeadingInt(text), INT32_MIN, INT32_MAX));
}

double CStringToDouble(const std::string& text)
{
    // A plain decimal such as "-12.5", too short to leave the range of a
    // double, reads the same through std::from_chars as through strtod,
    // without the copy and the locale; annotation formulas read their
    // numbers so on every paint.
    if (IsPlainDecimal(text)) {
        double value = 0.0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc())
            return value;
    }
    return win::ParseLeadingDouble(text);
}

int CStringToByte(const std::string& text)
{
    return std::clamp<int32_t>(CStringToLong(text), 0, 255);
}

uint64_t CStringToUInt64(const std::string& text)
{
    return std::strtoull(text.c_str(), nullptr, 10);
}

int32_t CStringToLongJa(const std::string& text)
{
    return CStringToLong(text);
}

bool ParseSizePair(const std::string& text, int& width, int& height)
{
    std::vector<std::string> pieces;
    SplitCStringToArray(text, 'x', pieces);
    if (pieces.size() < 2)
        return false;
    width = CStringToLong(pieces[0]);
    height = CStringToLong(pieces[1]);
    return true;
}

std::pair<int, int> ParseSizeOrZero(const std::string& text)
{
    int width = 0;
    int height = 0;
    if (!ParseSizePair(text, width, height))
        return {0, 0};
    return {width, height};
}

bool IsNumericCString(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    if (start < text.size() && text[start] == '+') {
        ++start;
        if (start < text.size() && (text[start] == '+' || text[start] == '-'))
            return false;
    }
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    if (first == last)
        return false;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    return end == last && error != std::errc::invalid_argument;
}

bool IsNumberInRange(const std::string& text, double low, double high)
{
    if (!IsNumericCString(text))
        return false;
    const double value = CStringToDouble(text);
    return low <= value && value <= high;
}

bool CStringIsTrue(const std::string& text)
{
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return upper == "TRUE";
}

bool StartsWithText(const std::string& text, const std::string& prefix)
{
    return text.starts_with(prefix);
}

bool EndsWithText(const std::string& text, const std::string& suffix)
{
    return text.ends_with(suffix);
}

int CountOccurrences(const std::string& text, const std::string& part)
{
    if (text.empty() || part.empty())
        return 0;
    int count = 0;
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + part.size()))
        ++count;
    return count;
}

int FindMatchingClose(const std::string& text, int start, const std::string& open, const std::string& close)
{
    if (start < 0 || text.size() < static_cast<size_t>(start) + close.size())
        return -1;
    int depth = 0;
    // Single characters, as formulas' parentheses are, compare directly.
    if (open.size() == 1 && close.size() == 1 && open != close) {
        for (size_t i = static_cast<size_t>(start); i < text.size(); ++i) {
            if (text[i] == close[0]) {
                if (depth == 0)
                    return static_cast<int>(i);
                --depth;
            } else if (text[i] == open[0]) {
                ++depth;
            }
        }
        return -1;
    }
    for (size_t i = static_cast<size_t>(start); i + close.size() <= text.size(); ++i) {
        const bool atOpen = i + open.size() <= text.size() && text.compare(i, open.size(), open) == 0;
        const bool atClose = text.compare(i, close.size(), close) == 0;
        if (depth == 0 && atClose)
            return static_cast<int>(i);
        if (atOpen)
            ++depth;
        else if (atClose)
            --depth;
    }
    return -1;
}

std::string IntToCString(int value)
{
    return win::FormatString("%d", value);
}

std::string ByteToCString(unsigned value)
{
    return win::FormatString("%d", static_cast<int>(value & 0xFF));
}

std::string LongToCString(int32_t value)
{
    return win::FormatString("%ld", static_cast<long>(value));
}

std::string ULongToCString(uint32_t value)
{
    return win::FormatString("%lu", static_cast<unsigned long>(value));
}

std::string UInt64ToString(uint64_t value)
{
    return std::to_string(value);
}

std::string BoolToCString(bool value)
{
    return value ? "TRUE" : "FALSE";
}

std::string ColorToCString(win::COLORREF color)
{
    return win::FormatString("(%d,%d,%d)", win::GetRValue(color), win::GetGValue(color), win::GetBValue(color));
}

std::string PointToCString(const win::POINT& point)
{
    return win::FormatString("(%d,%d)", point.x, point.y);
}

std::string SizeToCString(const win::SIZE& size)
{
    return win::FormatString("%dx%d", size.cx, size.cy);
}

std::string FormatDouble(const std::string& format, double value)
{
    if (!IsSingleDoubleFormat(format))
        return {};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    return win::FormatString(format.c_str(), value);
#pragma GCC diagnostic pop
}

std::string FormatResourceDouble(win::UINT id, double value)
{
    return FormatDouble(LoadResString(id), value);
}

std::string DoubleToCString(double value, int decimals)
{
    // std::to_chars writes what "%.*f" writes in the "C" locale, without the
    // locale switch and format pass that annotation texts would pay for each
    // number on every paint. Infinities, NaNs and numbers too long for the
    // buffer take the format helper.
    char buffer[400];
    const int precision = decimals < 0 ? 6 : decimals;
    const std::to_chars_result written =
        std::isfinite(value) ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision)
                             : std::to_chars_result{nullptr, std::errc::value_too_large};
    const std::string text = written.ec == std::errc() ? std::string(buffer, written.ptr)
                                                        : win::FormatString("%.*f", precision, value);
    const size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    const std::string_view whole = std::string_view(text).substr(0, point);
    const std::string_view fraction = std::string_view(text).substr(point + 1);
    const bool zero = whole == "0" || whole == "-0";
    // The whole part as a 64-bit integer writes it: as it stands up to 18
    // digits but for the sign of a negative zero, saturated beyond.
    std::string result;
    if (whole.size() <= 18) {
        result = zero ? "0" : std::string(whole);
    } else {
        const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, win::ParseLeadingInt(whole));
        result.assign(buffer, end.ptr);
    }
    const size_t last = fraction.find_last_not_of('0');
    if (last == std::string_view::npos)
        return result;
    result += '.';
    result += fraction.substr(0, last + 1);
    if (value < 0 && zero)
        result.insert(0, "-");
    return result;
}

std::string LoadResString(win::UINT id)
{
    return win::LoadStringText(id);
}

std::string StripEnds(const std::string& text)
{
    if (text.size() <= 2)
        return {};
    return text.substr(1, text.size() - 2);
}

bool NormalizeVersionText(std::string& text)
{
    std::vector<std::string> pieces;
    SplitCString(text, '.', pieces, false);
    if (pieces.size() < 4)
        return false;
    text = win::FormatString("%d.%d.%d.%d", CStringToLong(pieces[0]), CStringToLong(pieces[1]),
                             CStringToLong(pieces[2]), CStringToLong(pieces[3]));
    return true;
}

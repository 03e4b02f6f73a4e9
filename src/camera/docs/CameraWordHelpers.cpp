#include "camera/docs/CameraWordHelpers.h"

#include "platform/win/AsciiText.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <array>
#include <string_view>

bool IsOnText(const std::string& text)
{
    return text == "ON";
}

int EstModeCode(const std::string& text)
{
    static constexpr std::array<std::string_view, 5> kWords{"ON", "EST1", "EST2", "SYNC1K", "PERIOD"};
    for (size_t i = 0; i < kWords.size(); ++i) {
        if (text == kWords[i])
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int32_t LeadingNumberBeforeX(const std::string& text)
{
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return -1;
    return static_cast<int32_t>(win::ParseLeadingInt(std::string_view(text).substr(0, x)));
}

int32_t PartitionSegmentCount(const std::string& text)
{
    const size_t first = text.find('x');
    if (first == std::string::npos)
        return -1;
    const std::string_view before = win::TrimBlanks(std::string_view(text).substr(0, first));
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!before.empty() && std::all_of(before.begin(), before.end(), isDigit))
        return static_cast<int32_t>(win::ParseLeadingInt(before));
    const std::string_view after = win::TrimBlanks(std::string_view(text).substr(text.rfind('x') + 1));
    if (after.empty() || !std::all_of(after.begin(), after.end(), isDigit))
        return -1;
    return static_cast<int32_t>(win::ParseLeadingInt(after));
}

std::string ZeroPadded4(const std::string& text)
{
    return text.size() < 4 ? std::string(4 - text.size(), '0') + text : text;
}

std::optional<std::array<std::string, 3>> RecordFields(const std::string& text)
{
    std::array<std::string, 3> fields;
    size_t start = 0;
    for (size_t i = 0; i < 3; ++i) {
        const size_t blank = text.find(' ', start);
        if ((i < 2) != (blank != std::string::npos))
            return std::nullopt;
        fields[i] = text.substr(start, i < 2 ? blank - start : std::string::npos);
        start = blank + 1;
    }
    return fields;
}

#include "outside/tvrs/Renumber.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace tvrs {

namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    for (size_t at = 0, next = 0; at <= text.size(); at = next + 1) {
        next = std::min(text.find(separator, at), text.size());
        parts.push_back(text.substr(at, next - at));
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, char separator)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

// The number at the start of text, with the length it takes; nothing when
// text does not start with one.
std::optional<std::pair<int64_t, size_t>> LeadingNumber(const std::string& text, size_t at = 0)
{
    const char* begin = text.c_str() + at;
    char* end = nullptr;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin)
        return std::nullopt;
    return std::pair<int64_t, size_t>{value, static_cast<size_t>(end - begin)};
}

std::string MovedNumber(int64_t value, int64_t shift)
{
    const std::optional<int32_t> moved = Shifted(value, shift);
    if (!moved)
        throw std::out_of_range("a frame number leaves the range");
    return std::to_string(*moved);
}

} // namespace

std::optional<int32_t> Shifted(int64_t frame, int64_t shift)
{
    const int64_t moved = frame - shift;
    if (moved < INT32_MIN || moved > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(moved);
}

std::string RenumberBlockText(const std::string& text, const std::map<int16_t, int64_t>& shift)
{
    std::vector<std::string> items = Split(text, '/');
    for (size_t i = 1; i < items.size(); ++i) {
        std::string& item = items[i];
        const auto number = LeadingNumber(item);
        const size_t rangeAt = item.rfind(' ');
        if (!number || rangeAt == std::string::npos)
            continue;
        const auto found = shift.find(static_cast<int16_t>(number->first));
        if (found == shift.end() || found->second == 0)
            continue;
        const auto first = LeadingNumber(item, rangeAt + 1);
        const size_t dot = item.find('.', rangeAt + 1 + (first ? first->second : 0));
        const auto last = dot == std::string::npos ? std::nullopt : LeadingNumber(item, dot + 1);
        if (!first || !last)
            continue;
        item = item.substr(0, rangeAt + 1) + MovedNumber(first->first, found->second) + "." +
               MovedNumber(last->first, found->second) + item.substr(dot + 1 + last->second);
    }
    return Join(items, '/');
}

std::string RenumberEventText(const std::string& text, int64_t shift)
{
    if (shift == 0)
        return text;
    std::vector<std::string> items = Split(text, '/');
    for (size_t i = 1; i < items.size(); ++i) {
        if (const auto frame = LeadingNumber(items[i]))
            items[i] = MovedNumber(frame->first, shift) + items[i].substr(frame->second);
    }
    return Join(items, '/');
}

std::string RenumberFrameList(const std::string& text, int64_t shift)
{
    if (shift == 0)
        return text;
    std::vector<std::string> items = Split(text, ' ');
    for (std::string& item : items) {
        if (const auto frame = LeadingNumber(item); frame && frame->second == item.size())
            item = MovedNumber(frame->first, shift);
    }
    return Join(items, ' ');
}

} // namespace tvrs

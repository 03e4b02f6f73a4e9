#include "foundation/TextLists.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>

namespace {

long long ValueOf(const std::string& text)
{
    return win::ParseLeadingInt(text);
}

template <class Keep>
void FilterTexts(std::vector<std::string>& texts, Keep keep)
{
    std::erase_if(texts, [&](const std::string& text) { return !keep(ValueOf(text)); });
}

void AddDistinctNumber(std::vector<std::string>& list, long long value)
{
    const bool present =
        std::any_of(list.begin(), list.end(), [&](const std::string& text) { return ValueOf(text) == value; });
    if (!present)
        list.push_back(std::to_string(value));
}

} // namespace

void MergeUniqueTexts(const std::vector<std::string>& source, std::vector<std::string>& destination)
{
    for (const std::string& text : source) {
        if (std::find(destination.begin(), destination.end(), text) == destination.end())
            destination.push_back(text);
    }
}

bool ContainsTrimmedText(const std::string& text, const std::vector<std::string>& list)
{
    int index = 0;
    return IndexOfTrimmedText(text, list, index);
}

bool IndexOfTrimmedText(const std::string& text, const std::vector<std::string>& list, int& index)
{
    const std::string wanted = TrimText(text);
    for (size_t i = 0; i < list.size(); ++i) {
        if (TrimText(list[i]) == wanted) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = static_cast<int>(list.size());
    return false;
}

void JoinTexts(const std::vector<std::string>& texts, const std::string& separator, std::string& out)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += texts[i];
    }
}

void IntVectorToText(const std::vector<int>& values, char separator, std::string& out)
{
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += separator;
        out += std::to_string(values[i]);
    }
}

int MinOfTexts(const std::vector<std::string>& texts)
{
    long long smallest = INT_MAX;
    for (const std::string& text : texts)
        smallest = std::min(smallest, ValueOf(text));
    return static_cast<int>(std::clamp<long long>(smallest, INT_MIN, INT_MAX));
}

void FilterTextsAtLeast(std::vector<std::string>& texts, int n)
{
    FilterTexts(texts, [n](long long v) { return v >= n; });
}

void FilterTextsAtMost(std::vector<std::string>& texts, int n)
{
    FilterTexts(texts, [n](long long v) { return v <= n; });
}

void FilterTextsMultipleOf(std::vector<std::string>& texts, int n)
{
    FilterTexts(texts, [n](long long v) { return n == 0 ? v == 0 : v % n == 0; });
}

void FindTextsWithCount(int n, const std::vector<std::string>& texts, std::vector<std::string>& out)
{
    std::map<std::string, int> counts;
    for (const std::string& text : texts)
        ++counts[text];
    for (const auto& [text, count] : counts) {
        if (count == n)
            out.push_back(text);
    }
}

bool SplitSizeTexts(const std::vector<std::string>& sizes, std::vector<std::string>& widths,
                    std::vector<std::string>& heights)
{
    widths.clear();
    heights.clear();
    for (const std::string& size : sizes) {
        int width = 0;
        int height = 0;
        std::sscanf(size.c_str(), "%dx%d", &width, &height);
        AddDistinctNumber(widths, width);
        AddDistinctNumber(heights, height);
    }
    std::sort(widths.begin(), widths.end());
    std::sort(heights.begin(), heights.end());
    return !widths.empty() && !heights.empty();
}

bool CheckModelFrameSize(int mode, int width, int height, const std::string& model)
{
    if (model.find("pz") == std::string::npos)
        return true;
    if (mode <= 3 && width < 320)
        return false;
    if (mode >= 4 && static_cast<long long>(width) * height < 1280)
        return false;
    return true;
}

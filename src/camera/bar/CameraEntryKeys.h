#pragma once

// The lookup of the common-settings code's camera entry map by its two-text
// key "text1,text2" (texts compared byte-wise).

#include <cstdint>
#include <map>
#include <string>

template <class Entry>
int32_t FindByKeyTexts(const std::map<std::string, Entry>& map, const std::string& first, const std::string& second)
{
    const std::string key = first + "," + second;
    const auto found = map.lower_bound(key);
    return found != map.end() && found->first == key ? 1 : 0;
}

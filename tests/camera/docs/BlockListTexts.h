#pragma once

// Block-list texts as the SDK-v5 cameras answer them.

#include <initializer_list>
#include <string>

namespace camdoctest {

// One block item: block number, date and time, two fraction words,
// "first.last".
inline std::string BlockItem(int block, const char* frames)
{
    return std::to_string(block) + " 200101120000 000 000 " + frames;
}

// The items as one list: their count, then each after a "/".
inline std::string BlockList(std::initializer_list<std::string> items)
{
    std::string text = std::to_string(items.size());
    for (const std::string& item : items)
        text += "/" + item;
    return text;
}

} // namespace camdoctest

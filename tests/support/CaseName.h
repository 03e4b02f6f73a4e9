#pragma once

// A parameterised case's name from the words that describe it: "black lifts
// to 1" becomes "BlackLiftsTo1", so a failing case reads as words, not "/3".

#include <cctype>
#include <string>
#include <string_view>

namespace testing_support {

inline std::string CaseName(std::string_view words)
{
    std::string name;
    bool startWord = true;
    for (char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            startWord = true;
            continue;
        }
        name += startWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startWord = false;
    }
    return name.empty() ? "Unnamed" : name;
}

} // namespace testing_support

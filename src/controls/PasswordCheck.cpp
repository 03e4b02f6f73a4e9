#include "controls/PasswordCheck.h"

namespace controls {

std::string ScramblePassword(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ kPasswordMask);
    return out;
}

PasswordVerdict CheckPassword(const std::string& typed, const std::string& scrambledExpected)
{
    for (char c : typed) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!alnum)
            return PasswordVerdict::NotAlphanumeric;
    }
    return typed == ScramblePassword(scrambledExpected) ? PasswordVerdict::Accepted : PasswordVerdict::Different;
}

} // namespace controls

#include "controls/InPlaceFilter.h"

#include <vector>

namespace controls {

namespace {

// Code points of a UTF-8 text; a stray byte stands for itself.
std::vector<char32_t> CodePoints(std::string_view text)
{
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        if (extra > 0 && i + extra >= text.size()) {
            out.push_back(lead);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

bool Contains(std::string_view allowed, char32_t ch)
{
    for (char32_t a : CodePoints(allowed))
        if (a == ch)
            return true;
    return false;
}

} // namespace

bool AcceptTypedChar(std::string_view allowed, char32_t ch)
{
    // Ctrl+C, Backspace, Ctrl+V and Ctrl+X.
    if (allowed.empty() || ch == 3 || ch == 8 || ch == 22 || ch == 24)
        return true;
    return Contains(allowed, ch);
}

bool AcceptPastedText(std::string_view allowed, std::string_view text)
{
    if (allowed.empty())
        return true;
    for (char32_t ch : CodePoints(text))
        if (!Contains(allowed, ch))
            return false;
    return true;
}

} // namespace controls

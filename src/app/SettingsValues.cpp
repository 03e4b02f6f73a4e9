#include "app/SettingsValues.h"

#include "foundation/PathHelpers.h"
#include "platform/win/Format.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

int DigitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// The scanf conversions "%ld" and "%lX": blanks, a sign, for hexadecimal an
// optional "0x", then digits; false when there are none.
bool ScanNumber(const char* p, int base, uint64_t& value)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2], 16) >= 0)
        p += 2;
    if (DigitValue(*p, base) < 0)
        return false;
    uint64_t v = 0;
    for (int d; (d = DigitValue(*p, base)) >= 0; ++p)
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
    value = negative ? 0 - v : v;
    return true;
}

} // namespace

bool ParseColorText(const std::string& text, win::COLORREF& color)
{
    const bool hex = text.size() >= 2 && text[0] == '0' && text[1] == 'x';
    uint64_t value = 0;
    if (!ScanNumber(text.c_str() + (hex ? 2 : 0), hex ? 16 : 10, value))
        return false;
    color = static_cast<win::COLORREF>(value);
    return true;
}

std::string FormatMarkColor(win::COLORREF color)
{
    return win::FormatString("0x%06X", color);
}

std::string DefaultImageFolder()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* pw = ::getpwuid(::getuid());
        home = pw != nullptr ? pw->pw_dir : "/";
    }
    return CombinePath(home, "ImageData");
}

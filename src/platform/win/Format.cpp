#include "platform/win/Format.h"

#include "platform/win/AsciiText.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace win {

namespace {

locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Switches the calling thread to the "C" locale for its lifetime, so that
// printf and strtod use a point whatever LC_NUMERIC the process has.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

} // namespace

std::string FormatStringV(const char* fmt, va_list args)
{
    if (fmt == nullptr)
        return {};
    CLocaleScope scope;
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (needed < 0)
        return {};
    if (static_cast<size_t>(needed) < sizeof small)
        return std::string(small, static_cast<size_t>(needed));
    std::string out(static_cast<size_t>(needed), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

std::string FormatString(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string out = FormatStringV(fmt, args);
    va_end(args);
    return out;
}

size_t ParseDoublePrefix(std::string_view text, double* value)
{
    const std::string copy(text);
    char* end = nullptr;
    const double v = strtod_l(copy.c_str(), &end, cLocale());
    const size_t used = static_cast<size_t>(end - copy.c_str());
    if (value != nullptr)
        *value = used == 0 ? 0.0 : v;
    return used;
}

double ParseLeadingDouble(std::string_view text)
{
    double v = 0.0;
    ParseDoublePrefix(text, &v);
    return v;
}

double ParseDouble(std::string_view text, bool* ok)
{
    const std::string_view t = TrimBlanks(text);
    double v = 0.0;
    const size_t used = t.empty() ? 0 : ParseDoublePrefix(t, &v);
    const bool good = used != 0 && used == t.size();
    if (ok != nullptr)
        *ok = good;
    return good ? v : 0.0;
}

long long ParseLeadingInt(std::string_view text)
{
    text = TrimBlanks(text); // blanks after the digits end the number anyway
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (v > (LLONG_MAX - digit) / 10)
            return negative ? LLONG_MIN : LLONG_MAX;
        v = v * 10 + digit;
    }
    return negative ? -v : v;
}

long long ParseInt(std::string_view text, bool* ok)
{
    const std::string_view t = TrimBlanks(text);
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool good = i < t.size();
    for (size_t j = i; j < t.size(); ++j)
        good = good && t[j] >= '0' && t[j] <= '9';
    if (ok != nullptr)
        *ok = good;
    return good ? ParseLeadingInt(t) : 0;
}

} // namespace win

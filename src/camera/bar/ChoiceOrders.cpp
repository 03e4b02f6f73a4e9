#include "camera/bar/ChoiceOrders.h"

#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace {

bool Has(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The leading decimal digits as a 32-bit number (0 without any).
int32_t LeadingNumber(const std::string& text)
{
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

// The group of a rate or size text: 0 plain, 1 marked "*", 2 "CUSTOM".
int MarkGroup(const std::string& text)
{
    if (Has(text, "CUSTOM"))
        return 2;
    return Has(text, "*") ? 1 : 0;
}

// Orders by key, then byte-wise among texts of equal key.
template <class Key>
bool ByKeyThenBytes(const Key& ka, const Key& kb, const std::string& a, const std::string& b)
{
    if (ka < kb)
        return true;
    if (kb < ka)
        return false;
    return a < b;
}

struct Size {
    long width = 0;
    long height = 0;
};

Size ReadSize(const std::string& text)
{
    Size size;
    char* end = nullptr;
    size.width = std::strtol(text.c_str(), &end, 10);
    if (end != nullptr && *end == 'x')
        size.height = std::strtol(end + 1, nullptr, 10);
    return size;
}

// The group of a shutter text: 0 "OPEN", 1 plain, 2 with "k", 3 with "us".
int ShutterGroup(const std::string& text)
{
    if (text == "OPEN")
        return 0;
    if (Has(text, "us"))
        return 3;
    if (Has(text, "k"))
        return 2;
    return 1;
}

} // namespace

bool LessByPartitionFactor(const std::string& a, const std::string& b)
{
    const size_t pa = a.find('x');
    const size_t pb = b.find('x');
    // Texts with a factor come after those without; those without are
    // ordered byte-wise among themselves.
    if (pa == std::string::npos || pb == std::string::npos) {
        if (pa == std::string::npos && pb == std::string::npos)
            return a < b;
        return pa == std::string::npos;
    }
    return ByKeyThenBytes(LeadingNumber(a.substr(pa + 1)), LeadingNumber(b.substr(pb + 1)), a, b);
}

bool LessByFrameRate(const std::string& a, const std::string& b)
{
    const int ga = MarkGroup(a);
    const int gb = MarkGroup(b);
    if (ga != 0 || gb != 0)
        return ByKeyThenBytes(ga, gb, a, b);
    return ByKeyThenBytes(LeadingNumber(a), LeadingNumber(b), a, b);
}

bool LessByFrameSize(const std::string& a, const std::string& b)
{
    const int ga = MarkGroup(a);
    const int gb = MarkGroup(b);
    if (ga != 0 || gb != 0)
        return ByKeyThenBytes(ga, gb, a, b);
    const Size sa = ReadSize(a);
    const Size sb = ReadSize(b);
    // Larger first: the negated sizes ascend.
    return ByKeyThenBytes(std::make_tuple(-sa.width, -sa.height), std::make_tuple(-sb.width, -sb.height), a, b);
}

bool LessByShutterSpeed(const std::string& a, const std::string& b)
{
    const int ga = ShutterGroup(a);
    const int gb = ShutterGroup(b);
    if (ga == 0 || gb == 0 || ga != gb)
        return ByKeyThenBytes(ga, gb, a, b);
    return ByKeyThenBytes(LeadingNumber(a), LeadingNumber(b), a, b);
}

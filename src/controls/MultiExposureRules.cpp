#include "controls/MultiExposureRules.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace controls {

namespace {

int ReadLeadingNumber(const std::string& text)
{
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

} // namespace

MultiExposureParam ParseMultiExposureParam(const std::string& text)
{
    const size_t blank = text.find(' ');
    MultiExposureParam p;
    p.frequency = ReadLeadingNumber(text.substr(0, blank));
    p.interval = blank == std::string::npos ? 0 : ReadLeadingNumber(text.substr(blank + 1));
    return p;
}

bool ReadSignedEntry(const std::string& text, int& value)
{
    size_t first = text.find_first_not_of(' ');
    size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return false;
    const std::string t = text.substr(first, last - first + 1);
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(t.c_str(), &end, 10);
    if (end == t.c_str() || *end != '\0' || errno != 0 || v > INT_MAX || v < INT_MIN)
        return false;
    value = static_cast<int>(v);
    return true;
}

MultiExposureEntry CheckMultiExposureEntry(const std::string& frequencyText, const std::string& intervalText,
                                           MultiExposureParam& out)
{
    int f = 0;
    if (!ReadSignedEntry(frequencyText, f) || f < kMultiFrequencyMin || f > kMultiFrequencyMax)
        return MultiExposureEntry::BadFrequency;
    int i = 0;
    if (!ReadSignedEntry(intervalText, i) || i < kMultiIntervalMinNs || i > kMultiIntervalMaxNs)
        return MultiExposureEntry::BadInterval;
    out = {f, i};
    return MultiExposureEntry::Accepted;
}

} // namespace controls

#include "camparam/NumberConvert.h"

#include "common/ScanInts.h"
#include "common/Truncate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace camparam {

namespace {

bool OnlyBlanks(std::string_view text)
{
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            return false;
    return true;
}

} // namespace

int32_t TruncToInt32(double value)
{
    return TruncTo<int32_t>(value);
}

int64_t TruncToInt64(double value)
{
    constexpr double kLimit = 4611686018427387904.0; // 2^62
    return TruncTo<int64_t>(std::clamp(value, -kLimit, kLimit));
}

int ScanCount(std::string_view text, std::string_view format, std::initializer_list<int32_t*> out)
{
    const int stored = ScanInts(text, format, out);
    if (stored == 0 && OnlyBlanks(text))
        return -1;
    return stored;
}

int16_t LowWordSigned(int32_t value)
{
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu));
}

} // namespace camparam

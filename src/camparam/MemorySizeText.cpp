#include "camparam/MemorySizeText.h"

#include "platform/win/Format.h"

#include <algorithm>

namespace {

int32_t ToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

std::string SegmentText(int32_t totalMB, int32_t segments)
{
    const int32_t n = segments <= 0 ? 1 : segments;
    const int32_t per = totalMB / n;
    const int32_t g = per / 1000;
    if (per >= 10000)
        return win::FormatString("%dGBx%d", g, n);
    if (per >= 1000)
        return win::FormatString("%d.%dGBx%d", g, (per % 1000) / 100, n);
    return win::FormatString("%dMBx%d", per, n);
}

} // namespace

int64_t MiBToDecimalMB(int64_t mib)
{
    return mib * 1048576 / 1000000;
}

int32_t MemSizeToDecimalMB(int32_t mib)
{
    const int32_t mb = ToInt32(MiBToDecimalMB(mib));
    if (mb >= 10000)
        return mb - mb % 1000;
    if (mb >= 1000)
        return mb - mb % 100;
    return mb;
}

std::string SegmentSizeText(int32_t mib, int32_t segments)
{
    return SegmentText(MemSizeToDecimalMB(mib), segments);
}

std::string SegmentSizeTextExact(int32_t mib, int32_t segments)
{
    return SegmentText(ToInt32(MiBToDecimalMB(mib)), segments);
}

std::string DiskSizeText(int64_t bytes)
{
    const int32_t mb = ToInt32(bytes / 1000000);
    if (mb < 1000)
        return win::FormatString("%d MB", mb);
    return win::FormatString("%3.1f GB", (mb / 100) / 10.0);
}

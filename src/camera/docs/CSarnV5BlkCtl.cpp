#include "camera/docs/CSarnV5Doc.h"

#include "platform/win/Format.h"

#include <cstdio>

namespace {

constexpr int32_t kPlayRangeParam = 3012;

struct Range {
    int block = 0;
    long first = 0;
    long last = 0;
};

// Missing parts stay 0.
Range ParseRange(const std::string& text)
{
    Range range;
    std::sscanf(text.c_str(), "%d %ld %ld", &range.block, &range.first, &range.last);
    return range;
}

} // namespace

bool CSarnV5Doc::BlkCtl::Write(int16_t block, int32_t first, int32_t last)
{
    if (!IsAcceptable(first, last))
        return false;
    const std::string text =
        win::FormatString("%d %ld %ld", static_cast<int>(block), static_cast<long>(first), static_cast<long>(last));
    return doc_.SetParamText(kPlayRangeParam, text) != 0;
}

// Each setter goes on only under the access guard: a second range update
// started from a handler inside the first one's wait is refused, not mixed
// into its read-modify-write.
bool CSarnV5Doc::BlkCtl::SetBlockRange(int16_t block, int32_t first, int32_t last)
{
    if (!doc_.LockAccess())
        return false;
    const bool written = Write(block, first, last);
    doc_.UnlockAccess();
    return written;
}

bool CSarnV5Doc::BlkCtl::SetBlockStart(int16_t block, int32_t first)
{
    if (!doc_.LockAccess())
        return false;
    const std::string current = doc_.GetParamText(kPlayRangeParam);
    const bool written = !current.empty() && Write(block, first, static_cast<int32_t>(ParseRange(current).last));
    doc_.UnlockAccess();
    return written;
}

bool CSarnV5Doc::BlkCtl::SetBlockEnd(int16_t block, int32_t last)
{
    if (!doc_.LockAccess())
        return false;
    const std::string current = doc_.GetParamText(kPlayRangeParam);
    const bool written = !current.empty() && Write(block, static_cast<int32_t>(ParseRange(current).first), last);
    doc_.UnlockAccess();
    return written;
}

bool CSarnV5Doc::BlkCtl::GetBlockRangeText(std::string& text)
{
    const std::string current = doc_.GetParamText(kPlayRangeParam);
    if (current.empty())
        return false;
    text = current;
    return true;
}

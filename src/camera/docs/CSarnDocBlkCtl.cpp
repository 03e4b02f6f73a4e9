#include "camera/docs/CSarnDoc.h"

namespace {

constexpr int32_t kBlockParam = 3044;
constexpr int32_t kRangeParam = 3037;
constexpr int32_t kRangeStartParam = 3016;
constexpr int32_t kRangeEndParam = 3017;

} // namespace

// Each setter goes on only under the access guard: a second range update
// started from a handler inside the first one's wait is refused, not mixed
// into its block-then-range sequence.
bool CSarnDoc::BlkCtl::SetBlockRange(int16_t block, int32_t first, int32_t last)
{
    if (!doc_.LockAccess())
        return false;
    bool result = false;
    if (doc_.SetParamLong(kBlockParam, block) == 1)
        result = doc_.SetParamRange(kRangeParam, first, last) == 1;
    doc_.UnlockAccess();
    return result;
}

bool CSarnDoc::BlkCtl::SetBlockStart(int16_t block, int32_t first)
{
    if (!doc_.LockAccess())
        return false;
    const bool result =
        doc_.SetParamLong(kBlockParam, block) == 1 && doc_.SetParamLong(kRangeStartParam, first) == 1;
    doc_.UnlockAccess();
    return result;
}

bool CSarnDoc::BlkCtl::SetBlockEnd(int16_t block, int32_t last)
{
    if (!doc_.LockAccess())
        return false;
    const bool result = doc_.SetParamLong(kBlockParam, block) == 1 && doc_.SetParamLong(kRangeEndParam, last) == 1;
    doc_.UnlockAccess();
    return result;
}

bool CSarnDoc::BlkCtl::GetBlockRangeText(std::string& text)
{
    const std::string current = doc_.GetParamText(3046);
    if (current.empty())
        return false;
    text = current;
    return true;
}

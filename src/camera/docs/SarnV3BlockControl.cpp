#include "camera/docs/SarnV3BlockControl.h"

bool SarnV3BlockControl::SetBlockRange(int16_t block, int32_t first, int32_t last)
{
    if (!port_.Lock())
        return false;
    const bool result = port_.SetLong(kBlockParam, block) == 1 && port_.SetRange(kRangeParam, first, last) == 1;
    port_.Unlock();
    return result;
}

bool SarnV3BlockControl::SetBlockValue(int16_t block, int32_t id, int32_t value)
{
    if (!port_.Lock())
        return false;
    const bool result = port_.SetLong(kBlockParam, block) == 1 && port_.SetLong(id, value) == 1;
    port_.Unlock();
    return result;
}

bool SarnV3BlockControl::SetBlockStart(int16_t block, int32_t first)
{
    return SetBlockValue(block, kRangeStartParam, first);
}

bool SarnV3BlockControl::SetBlockEnd(int16_t block, int32_t last)
{
    return SetBlockValue(block, kRangeEndParam, last);
}

bool SarnV3BlockControl::GetBlockRangeText(std::string& text)
{
    const std::string current = port_.ReadText(kRangeTextParam);
    if (current.empty())
        return false;
    text = current;
    return true;
}

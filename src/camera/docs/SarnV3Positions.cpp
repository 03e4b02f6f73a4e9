#include "camera/docs/SarnV3Positions.h"

#include "recfile/SbiList.h"

#include <algorithm>

bool SarnV3Positions::IsBurst() const
{
    return port_.BlockList().mode == 1;
}

BlockFrame SarnV3Positions::Current() const
{
    const int32_t block = IsBurst() ? 0 : std::max(port_.ReadLong(kBlockParam), 0);
    return {static_cast<int16_t>(block), port_.ReadLong(kFrameParam)};
}

BlockFrame SarnV3Positions::Shown() const
{
    return {static_cast<int16_t>(port_.ReadLong(kShownBlockParam)), Current().frame};
}

BlockFrame SarnV3Positions::End(bool last) const
{
    if (IsBurst())
        return {0, port_.ReadLong(last ? kBurstLastParam : kBurstFirstParam)};
    const SBILIST& list = port_.BlockList();
    if (!list.IsValid())
        return {0, 0};
    const SbiBlock& block = last ? list.blocks.back() : list.blocks.front();
    return {block.number, last ? block.last : block.first};
}

int SarnV3Positions::MoveTo(const BlockFrame& position)
{
    if (!port_.IsConnected())
        return 0;
    int result = 1;
    if (IsBurst()) {
        result = port_.SetLong(kFrameParam, position.frame);
    } else {
        result = port_.SetLong(kBlockParam, position.block);
        if (result != 1)
            return result;
        // The frame goes without a wait: the camera's position report
        // follows on its own.
        if (port_.ReadLong(kFrameParam) != position.frame) {
            result = port_.WriteDirect(kFrameParam, position.frame);
            if (result == 1)
                port_.TakeShownPosition(position);
        }
    }
    port_.RefreshPositionDisplay();
    return result;
}

int SarnV3Positions::SetPlay(const BlockFrame& position)
{
    if (!port_.IsConnected())
        return 0;
    if (!IsBurst()) {
        const int block = port_.SetLong(kBlockParam, position.block);
        if (block != 1)
            return block;
    }
    const int result = port_.WriteLong(kFrameParam, position.frame);
    if (result == 1)
        port_.TakeShownPosition(position);
    return result;
}

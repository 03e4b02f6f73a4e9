#include "camera/docs/CBZ8Doc.h"

#include "camera/docs/CameraDocHost.h"

#include <algorithm>

// In PIV mode the camera records frame pairs, the frames of a block
// alternating between the first and the second image; which parity holds
// the first image is kept per block.

void CBZ8Doc::UpdateBlockFlags(const SBILIST& list, const PairImageQuery& pairImageOfFrame)
{
    if (!pairImageOfFrame)
        return;
    const size_t blocks = std::min(list.blocks.size(), pairParity_.size());
    for (size_t i = 0; i < blocks; ++i) {
        SbiBlock block;
        if (!list.FindBlock(list.blocks[i].number, block) || (block.first == 0 && block.last == -1))
            continue;
        const bool even = block.refFrame % 2 == 0;
        switch (pairImageOfFrame(block.number, block.refFrame)) {
        case 1: pairParity_[i] = even ? 1 : 0; break;
        case 2: pairParity_[i] = even ? 0 : 1; break;
        default: break;
        }
    }
}

int CBZ8Doc::AdjustPosition(const SBILIST& list, int16_t& block, int32_t& frame, bool liveSwitchesOn)
{
    int16_t number = block;
    if (list.IsBurstMode()) {
        int32_t ignored = 0;
        list.IndexToBlockFrame(frame, number, ignored);
    }
    if (number < 0 || static_cast<size_t>(number) >= pairParity_.size()) {
        block = 0;
        frame = 0;
        return 0;
    }
    if (!liveSwitchesOn || !IsSetting910On())
        return 1;
    const bool firstOnEven = pairParity_[static_cast<size_t>(number)] == 1;
    const bool even = frame % 2 == 0;
    if (image1st_ != 0 && firstOnEven != even)
        --frame;
    else if (image1st_ == 0 && firstOnEven == even)
        ++frame;
    int32_t first = 0;
    int32_t last = 0;
    if (list.GetFrameRange(number, first, last))
        frame = std::max(first, std::min(frame, last));
    return 1;
}

bool CBZ8Doc::PairLiveSwitchesOn() const { return Host().LiveEnabled() && Host().FullResolutionLiveWanted(); }

int CBZ8Doc::GetFrameStepFactor() { return IsSetting910On() && PairLiveSwitchesOn() ? 2 : 1; }

win::BOOL CBZ8Doc::RoundFramePosition(BlockFrame& position, int32_t& frame) const
{
    // The pair-image test asks the camera, which the const interface of a
    // played document does not foresee.
    auto& self = const_cast<CBZ8Doc&>(*this);
    int16_t block = position.block;
    int32_t adjusted = frame;
    if (self.AdjustPosition(GetBlockList(), block, adjusted, PairLiveSwitchesOn()) != 0) {
        position.block = block;
        position.frame = adjusted;
        frame = adjusted;
    }
    return win::TRUE;
}

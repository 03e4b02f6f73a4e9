#include "docview/PlaybarModel.h"

#include "common/RelTime.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <climits>

namespace {

std::string TrimRight(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

int32_t Clamp32(long long value)
{
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

int32_t ClampInto(int32_t i, int32_t lo, int32_t hi)
{
    // Not std::clamp: the empty range (0, -1) has lo above hi.
    return i < lo ? lo : (i > hi ? hi : i);
}

bool ValidRange(int32_t lo, int32_t hi)
{
    return hi >= lo || (lo == 0 && hi == -1);
}

} // namespace

std::optional<int32_t> PlaybarModel::IndexOf(const BlockFrame& position) const
{
    if (blockList.IsBurstMode() || !blockList.IsValid())
        return position.frame;
    int32_t index = INT32_MIN;
    blockList.BlockFrameToIndex(position.block, position.frame, index);
    // The index is set whenever the block is listed, also for a frame
    // outside it; only an unlisted block leaves it untouched.
    if (index == INT32_MIN)
        return std::nullopt;
    return index;
}

BlockFrame PlaybarModel::PositionOf(int32_t index) const
{
    if (blockList.IsBurstMode() || !blockList.IsValid())
        return {0, index};
    BlockFrame p;
    blockList.IndexToBlockFrame(index, p.block, p.frame);
    return p;
}

std::string PlaybarModel::FrameText(int32_t frame) const
{
    if (recordRate == 0)
        return win::FormatString("%+09d", frame);
    if (blockList.mode != 0)
        return blockList.FrameTimeText(recordRate, frame).Format(TimeLayout());
    return RelTime(recordRate, frame, TimeLayout()).Format(TimeLayout());
}

PositionTexts PlaybarModel::TextsOf(const BlockFrame& p) const
{
    if (blockList.mode != 2)
        return {"1", FrameText(p.frame), false};
    PositionTexts t;
    t.block = win::FormatString("%d", p.block + 1);
    t.frame = recordRate != 0 ? blockList.BlockFrameTimeText(recordRate, p.block, p.frame).Format(TimeLayout())
                              : win::FormatString("%+09d", p.frame);
    t.blockApplies = true;
    return t;
}

std::optional<BlockFrame> PlaybarModel::ReadTyped(const std::string& blockText, const std::string& frameText,
                                                  bool timeInput) const
{
    if (frameText.empty())
        return std::nullopt;
    bool ok = false;
    int32_t frame = 0;
    if (timeInput && recordRate != 0) {
        const double seconds = win::ParseDouble(frameText, &ok);
        frame = blockList.TimeToFrame(recordRate, seconds);
    } else {
        frame = Clamp32(win::ParseInt(frameText, &ok));
    }
    if (!ok)
        return std::nullopt;
    const int block = blockText.empty() ? 0 : static_cast<int>(win::ParseLeadingInt(blockText)) - 1;
    return BlockFrame(static_cast<int16_t>(std::clamp(block, INT16_MIN + 0, INT16_MAX + 0)), frame);
}

int32_t PlaybarModel::TextToFrame(const std::string& text) const
{
    return blockList.TimeToFrame(recordRate, win::ParseLeadingDouble(text));
}

std::string PlaybarModel::FilterFrameMarks(const std::string& text) const
{
    const std::string trimmed = TrimRight(text);
    if (!blockList.IsValid())
        return trimmed;
    int32_t first = 0;
    int32_t last = 0;
    const bool perBlock = blockList.IsMultiTriggerMode();
    if (perBlock) {
        first = blockList.GetBlock(0).first;
        last = blockList.GetBlock(0).last;
    } else {
        blockList.GetTotalRange(first, last);
    }
    std::vector<std::string> items;
    SplitString(trimmed, ' ', items);
    std::string out;
    for (const std::string& item : items) {
        int32_t n = Clamp32(win::ParseLeadingInt(item));
        if (n <= first || n >= last)
            continue;
        if (perBlock)
            blockList.BlockFrameToIndex(blockList.GetBlock(0).number, n, n);
        out += win::FormatString("%d ", n);
    }
    return TrimRight(out);
}

std::pair<int32_t, int32_t> PlaybarModel::PlayRangeIndexes(const BlockFrame& start, const BlockFrame& end,
                                                           int32_t sliderMin) const
{
    if (start.block == end.block && start.frame == 0 && end.frame == -1)
        return {sliderMin, sliderMin};
    return {IndexOf(start).value_or(sliderMin), IndexOf(end).value_or(sliderMin)};
}

SelectionMove CheckSelStart(int32_t i, int32_t /*s*/, int32_t e, int32_t lo, int32_t hi)
{
    if (!ValidRange(lo, hi))
        return SelectionMove::Restored;
    const int32_t b = ClampInto(i, lo, hi);
    const int32_t top = std::min(hi, e);
    return i == b && b <= std::max(lo, top) ? SelectionMove::Accepted : SelectionMove::Rejected;
}

SelectionMove CheckSelEnd(int32_t i, int32_t s, int32_t /*e*/, int32_t lo, int32_t hi)
{
    if (!ValidRange(lo, hi))
        return SelectionMove::Restored;
    const int32_t b = ClampInto(i, lo, hi);
    const int32_t bottom = std::min(hi, s);
    return i == b && b >= std::max(lo, bottom) ? SelectionMove::Accepted : SelectionMove::Rejected;
}

int PlayStateIconId(int kind)
{
    switch (kind) {
    case 1:
        return 284;
    case 2:
        return 285;
    default:
        return 202;
    }
}

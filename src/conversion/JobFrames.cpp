#include "conversion/JobFrames.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace conversion {

BlockFrame JobStart(const FCParam& job, int32_t frame)
{
    if (job.blocks.IsValid())
        for (size_t i = 0; i < job.blocks.blocks.size(); ++i) {
            const SbiBlock& block = job.blocks.blocks[i];
            if (block.IsValid() && block.last >= frame)
                return BlockFrame(static_cast<int16_t>(i), std::max(frame, block.first));
        }
    return BlockFrame(0, frame);
}

BlockFrame JobEnd(const FCParam& job, int32_t frame)
{
    if (job.blocks.IsValid())
        for (size_t i = job.blocks.blocks.size(); i-- > 0;) {
            const SbiBlock& block = job.blocks.blocks[i];
            if (block.IsValid() && block.first <= frame)
                return BlockFrame(static_cast<int16_t>(i), std::min(frame, block.last));
        }
    return BlockFrame(0, frame);
}

BlockRangeList SelectedBlockRanges(const SBILIST& blocks, const BlockFrame& start, const BlockFrame& end)
{
    BlockRangeList ranges;
    if (blocks.IsBurstMode() && !blocks.blocks.empty()) {
        ranges.push_back({0, start.frame, end.frame});
        return ranges;
    }
    for (int i = 0; i < blocks.GetBlockCount(); ++i) {
        const SbiBlock& block = blocks.GetBlock(i);
        const BlockFrame from = std::max(BlockFrame(block.number, block.first), start);
        const BlockFrame to = std::min(BlockFrame(block.number, block.last), end);
        if (from <= to && from.block == block.number && to.block == block.number)
            ranges.push_back({static_cast<int16_t>(i), from.frame, to.frame});
        else
            ranges.push_back({-1, 0, -1});
    }
    return ranges;
}

std::string JobWrittenFramesText(const FCParam& job)
{
    const int32_t first = job.beginTime == kNoBeginTime ? job.firstFrame : job.beginFrame;
    const int32_t last = job.endTime == kNoEndTime ? job.lastFrame : job.endFrame;
    BlockRangeList ranges;
    if (last >= first) {
        if (job.blocks.IsValid())
            ranges = SelectedBlockRanges(job.blocks, JobStart(job, first), JobEnd(job, last));
        else
            ranges.push_back({0, first, last});
    }
    long long frames = 0;
    std::string lines;
    const bool byBlock = job.blocks.IsValid() && !job.blocks.IsBurstMode() && job.blocks.GetBlockCount() > 1;
    for (const BlockRange& range : ranges) {
        if (range.block < 0 || range.end < range.start)
            continue;
        frames += static_cast<long long>(range.end) - range.start + 1;
        if (byBlock)
            lines += "\n" + win::FormatString(win::LoadStringText(IDS_JOB_WRITES_BLOCK).c_str(), range.block + 1,
                                              static_cast<int>(range.start), static_cast<int>(range.end));
    }
    if (frames == 0)
        return win::LoadStringText(IDS_JOB_WRITES_NOTHING);
    return win::FormatString(win::LoadStringText(IDS_JOB_WRITES_FRAMES).c_str(), frames) + lines;
}

} // namespace conversion

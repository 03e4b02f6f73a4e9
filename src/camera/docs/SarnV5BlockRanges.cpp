#include "camera/docs/SarnV5BlockRanges.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsEmptyRange(int32_t first, int32_t last)
{
    return first == 0 && last == -1;
}

bool NoRanges(const std::string& text)
{
    return text.empty() || text == "0";
}

// Blanks, then "/", cut from both ends.
std::string TrimSlashes(const std::string& text)
{
    std::string trimmed = TrimText(text);
    const size_t first = trimmed.find_first_not_of('/');
    if (first == std::string::npos)
        return {};
    return trimmed.substr(first, trimmed.find_last_not_of('/') - first + 1);
}

std::string EntryText(const BlockRange& entry)
{
    return win::FormatString("%d %ld %ld", static_cast<int>(entry.block), static_cast<long>(entry.start),
                             static_cast<long>(entry.end));
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i)
        joined += (i == 0 ? "" : ",") + texts[i];
    return joined;
}

} // namespace

BlockRange SarnV5BlockRanges::At(const BlockRangeList& list, int16_t position)
{
    if (position < 0 || static_cast<size_t>(position) >= list.size())
        return {};
    return list[static_cast<size_t>(position)];
}

BlockRangeList SarnV5BlockRanges::Read(int32_t id) const
{
    const std::string text = port_.ReadText(id);
    if (NoRanges(text))
        return {};
    return ParseBlockRangeList(text, port_.TimeFormat());
}

BlockRange SarnV5BlockRanges::RecordAt(int32_t id, int16_t position) const
{
    return At(Read(id), position);
}

BlockRangeList SarnV5BlockRanges::ReadChipRanges(bool& present) const
{
    const std::string text = TrimSlashes(port_.ReadText(kChipRangesParam));
    present = !text.empty();
    std::vector<std::string> pieces;
    SplitCStringToArray(text, '/', pieces);
    BlockRangeList list;
    // The first piece is the count.
    for (size_t i = 1; i < pieces.size(); ++i) {
        std::vector<std::string> parts;
        SplitString(pieces[i], ' ', parts);
        if (parts.size() != 3)
            continue;
        list.push_back({static_cast<int16_t>(std::strtol(parts[0].c_str(), nullptr, 10)),
                        static_cast<int32_t>(std::strtol(parts[1].c_str(), nullptr, 10)),
                        static_cast<int32_t>(std::strtol(parts[2].c_str(), nullptr, 10))});
    }
    return list;
}

BlockFrame SarnV5BlockRanges::InListMode(BlockFrame position) const
{
    if (port_.BlockList().IsBurstMode())
        position.block = 0;
    return position;
}

bool SarnV5BlockRanges::RecordedRange(BlockFrame& first, BlockFrame& last) const
{
    bool chipRanges = false;
    const BlockRangeList list = ReadChipRanges(chipRanges);
    const BlockRangeList ranges = chipRanges ? list : Read(kRecordedRangesParam);
    if (ranges.empty())
        return false;
    if (ranges.FirstUsedBlock() != -1) {
        const BlockRange start = At(ranges, ranges.FirstUsedBlock());
        const BlockRange end = At(ranges, ranges.LastUsedBlock());
        first = InListMode({start.block, start.start});
        last = InListMode({end.block, end.end});
    }
    return true;
}

std::vector<BlockRange> SarnV5BlockRanges::EntriesBetween(const SBILIST& list, const BlockFrame& start,
                                                          const BlockFrame& end)
{
    BlockFrame from = start;
    BlockFrame to = end;
    if (list.IsBurstMode()) {
        list.IndexToBlockFrame(start.frame, from.block, from.frame);
        list.IndexToBlockFrame(end.frame, to.block, to.frame);
    }
    std::vector<BlockRange> entries;
    for (const SbiBlock& block : list.blocks) {
        const int16_t b = block.number;
        BlockRange entry{b, 0, -1};
        if (b == from.block) {
            entry.start = from.frame;
            entry.end = b == to.block ? to.frame : block.last;
        } else if (b == to.block) {
            entry.start = block.first;
            entry.end = to.frame;
        } else if (from.block < b && b < to.block) {
            entry.start = block.first;
            entry.end = block.last;
        }
        entries.push_back(entry);
    }
    return entries;
}

std::vector<BlockRange> SarnV5BlockRanges::EntriesInTime(const SBILIST& list, int32_t rate, double t0, double t1)
{
    std::vector<BlockRange> entries;
    for (const SbiBlock& block : list.blocks) {
        BlockRange entry{block.number, 0, -1};
        list.GetFramesInTimeRange(rate, block.number, t0, t1, entry.start, entry.end);
        entries.push_back(entry);
    }
    return entries;
}

std::vector<BlockRange> SarnV5BlockRanges::SameFrameEntries(const SBILIST& list, int32_t first, int32_t last)
{
    std::vector<BlockRange> entries;
    for (const SbiBlock& block : list.blocks)
        entries.push_back({block.number, std::max(first, block.first), std::min(block.last, last)});
    return entries;
}

std::vector<std::string> SarnV5BlockRanges::CorrectedTexts(const std::vector<BlockRange>& entries,
                                                           int32_t rangesId) const
{
    std::vector<std::string> texts;
    for (BlockRange entry : entries) {
        if (!IsEmptyRange(entry.start, entry.end) && entry.start > entry.end) {
            const BlockRange own = RecordAt(rangesId, entry.block);
            entry.start = own.start;
            entry.end = own.end;
        }
        texts.push_back(EntryText(entry));
    }
    return texts;
}

std::vector<std::string> SarnV5BlockRanges::PlayEntries(const BlockFrame& start, const BlockFrame& end,
                                                        bool correct) const
{
    const std::vector<BlockRange> entries = EntriesBetween(port_.BlockList(), start, end);
    if (correct)
        return CorrectedTexts(entries, kRecordedRangesParam);
    std::vector<std::string> texts;
    for (const BlockRange& entry : entries)
        texts.push_back(EntryText(entry));
    return texts;
}

int SarnV5BlockRanges::WritePlayRanges(std::vector<std::string>& texts, int32_t chip)
{
    std::vector<std::string> list;
    list.swap(texts);
    if (list.empty())
        return 0;
    if (port_.IsParamSupported(kPlayRangesParam))
        return port_.WriteText(chip, kPlayRangesParam, Joined(list));
    bool all = true;
    for (const std::string& text : list)
        all = port_.WriteText(-1, kPlayRangeParam, text) != 0 && all;
    return all ? 1 : 0;
}

int SarnV5BlockRanges::WriteSaveRanges(std::vector<std::string>& texts)
{
    std::vector<std::string> list;
    list.swap(texts);
    if (port_.IsParamSupported(kSaveRangesWriteParam))
        return port_.WriteText(-1, kSaveRangesWriteParam, Joined(list));
    bool all = true;
    for (const std::string& text : list)
        all = port_.WriteText(-1, kSaveRangeParam, text) != 0 && all;
    return all ? 1 : 0;
}

bool SarnV5BlockRanges::SendSaveRanges(const std::vector<BlockRange>& entries)
{
    std::vector<std::string> texts = CorrectedTexts(entries, kSaveRangesParam);
    return WriteSaveRanges(texts) != 0;
}

bool SarnV5BlockRanges::WriteChipSaveRange(const BlockFrame& start, const BlockFrame& end, int32_t chip)
{
    const bool chipRanges = !TrimSlashes(port_.ReadText(kChipRangesParam)).empty();
    std::vector<std::string> texts = PlayEntries(start, end, !chipRanges);
    if (!chipRanges)
        return WritePlayRanges(texts, chip) != 0;
    std::string joined;
    for (const std::string& entry : texts)
        joined += "/" + entry;
    if (joined.empty())
        return false;
    return port_.WriteText(-1, kChipRangesParam,
                           win::FormatString("%d%s", port_.BlockList().GetBlockCount(), joined.c_str())) != 0;
}

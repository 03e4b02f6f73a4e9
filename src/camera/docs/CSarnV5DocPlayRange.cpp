#include "camera/docs/CSarnV5Doc.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <cstdio>
#include <cstdlib>

// The camera's play position and the play and save ranges of its blocks:
// one "%d %ld %ld" entry per block of the block list, (0, -1) for a block
// outside the range.

namespace {

constexpr int32_t kCurrentFrameParam = 3001;
constexpr int32_t kChipRangesParam = 1573;
constexpr int32_t kSizeTableParam = 4003;

bool IsEmptyRange(int32_t first, int32_t last)
{
    return first == 0 && last == -1;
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

} // namespace

int32_t CSarnV5Doc::SelectedChip()
{
    return chipSel_.Areas.empty() ? static_cast<int32_t>(win::ParseLeadingInt(GetTitle())) : chipSel_.Areas.front();
}

std::vector<std::string> CSarnV5Doc::PlayRangeEntries(const BlockFrame& start, const BlockFrame& end,
                                                      bool correct) const
{
    BlockFrame from = start;
    BlockFrame to = end;
    // Burst frame numbers run over every valid block.
    if (blockList.IsBurstMode()) {
        blockList.IndexToBlockFrame(start.frame, from.block, from.frame);
        blockList.IndexToBlockFrame(end.frame, to.block, to.frame);
    }
    std::vector<std::string> texts;
    for (const SbiBlock& block : blockList.blocks) {
        const int16_t d = block.number;
        int32_t first = 0;
        int32_t last = -1;
        const bool inRange = d == from.block || d == to.block || (from.block < d && d < to.block);
        if (d == from.block) {
            first = from.frame;
            last = d == to.block ? to.frame : block.last;
        } else if (d == to.block) {
            first = block.first;
            last = to.frame;
        } else if (inRange) {
            first = block.first;
            last = block.last;
        }
        if (correct && inRange && !IsEmptyRange(first, last) && last < first) {
            const BlockRange own = GetRecordedBlockRange(d);
            first = own.start;
            last = own.end;
        }
        texts.push_back(
            win::FormatString("%d %ld %ld", static_cast<int>(d), static_cast<long>(first), static_cast<long>(last)));
    }
    return texts;
}

BlockRangeList CSarnV5Doc::ReadChipRangeList(bool& present) const
{
    const std::string text = TrimSlashes(GetParamText(kChipRangesParam));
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

bool CSarnV5Doc::MoveToPosition(const BlockFrame& position)
{
    if (!IsConnected())
        return false;
    std::string text;
    // A text of another shape is still read.
    GetCurrentFrameText(text);
    if (text.empty())
        return false;
    int block = 0;
    long frame = 0;
    std::sscanf(text.c_str(), "%d,%ld", &block, &frame);
    if (block == position.block && frame == position.frame)
        return true;
    const int written = SetCameraCurrentFrame(position);
    if (written != 0)
        SetPosition(position);
    return written != 0;
}

bool CSarnV5Doc::ApplySaveRange(const BlockFrame& start, const BlockFrame& end)
{
    if (IsPlayDataUnavailable() || !IsMultiChip())
        return false;
    const bool wasSetting = settingRange_;
    SetSettingRange(true);
    const std::string chipRanges = TrimSlashes(GetParamText(kChipRangesParam));
    std::vector<std::string> texts = PlayRangeEntries(start, end, chipRanges.empty());
    bool result = false;
    if (chipRanges.empty()) {
        result = WritePlayRanges(texts, SelectedChip()) != 0;
    } else {
        std::string joined;
        for (const std::string& entry : texts)
            joined += "/" + entry;
        if (!joined.empty())
            result = SetParamText(kChipRangesParam, win::FormatString("%d%s", blockList.GetBlockCount(),
                                                                     joined.c_str())) != 0;
    }
    SetSettingRange(wasSetting);
    return result;
}

bool CSarnV5Doc::FindParam4003Record(const std::string& a, const std::string& b)
{
    const std::string text = IsConnected() ? GetParamText(kSizeTableParam) : std::string();
    std::vector<std::string> records;
    SplitString(text, ',', records);
    for (const std::string& record : records) {
        std::vector<std::string> words;
        SplitString(record, ' ', words);
        if (words.size() >= 5 && words[1] == a && words[3] == b)
            return true;
    }
    return false;
}

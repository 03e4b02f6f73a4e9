#include "docview/InfoRestore.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "recfile/SbiList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int16_t kTrigBurst = 4;
constexpr int16_t kTrigLinear = 5;

std::string CameraType(const InfoLines& lines)
{
    std::string type = FindInfoValue(lines, "Type: ");
    for (char& c : type)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return type;
}

bool IsCoarseType(const std::string& type) { return type == "KO" || type == "PJ2"; }
bool IsKtType(const std::string& type) { return type.compare(0, 2, "KT") == 0; }

std::vector<int32_t> FrameNumbers(const std::string& text)
{
    std::vector<std::string> pieces;
    SplitCString(text, ' ', pieces, true);
    std::vector<int32_t> frames;
    for (const std::string& piece : pieces)
        frames.push_back(static_cast<int32_t>(std::strtol(piece.c_str(), nullptr, 10)));
    return frames;
}

} // namespace

int32_t InfoListType(int16_t trigMode, int blockCount)
{
    if (trigMode == kTrigBurst)
        return 1;
    if (trigMode == kTrigLinear)
        return 3;
    return blockCount >= 2 ? 2 : 0;
}

int UsesFineListTimes(const InfoLines& lines)
{
    const std::string type = CameraType(lines);
    return IsCoarseType(type) || IsKtType(type) ? 0 : 1;
}

int UsesFineBlockTimes(const InfoLines& lines, int32_t listType)
{
    const std::string type = CameraType(lines);
    if (IsCoarseType(type))
        return 0;
    if (IsKtType(type) && !SBILIST(listType, FindInfoValue(lines, "BlockInfoUS:"), 1).IsValid())
        return 0;
    return 1;
}

std::string SelectBlockText(const InfoLines& lines, int blockTextFormat)
{
    std::string text = FindInfoValue(lines, "BlockInfo_NS:");
    if (!text.empty())
        return text;
    text = FindInfoValue(lines, "BlockInfoUS:");
    if (text.empty() || blockTextFormat == 0)
        text = FindInfoValue(lines, "BlockInfo:");
    return text;
}

bool ParseRangeValue(const std::string& value, int32_t& start, int32_t& end)
{
    long first = 0;
    long last = -1;
    if (std::sscanf(value.c_str(), "%ld  -> %ld", &first, &last) != 2) {
        start = 0;
        end = -1;
        return false;
    }
    start = static_cast<int32_t>(first);
    end = static_cast<int32_t>(last);
    return true;
}

std::set<BlockFrame> TriggerFramesFromLines(const InfoLines& lines)
{
    std::set<BlockFrame> frames;
    int16_t block = 0;
    for (int32_t frame : FrameNumbers(FindInfoValue(lines, "TriggerFrameList: ")))
        frames.insert(BlockFrame(block++, frame));
    return frames;
}

std::string FrameMarkTextFromLines(const InfoLines& lines, int32_t refFrame, int32_t rangeStart)
{
    std::set<int32_t> frames;
    for (int32_t frame : FrameNumbers(FindInfoValue(lines, "EventFrameList:")))
        frames.insert(frame);
    for (int32_t frame : FrameNumbers(FindInfoValue(lines, "TriggerFrameList: ")))
        frames.insert(frame + refFrame);
    std::string text;
    for (int32_t frame : frames)
        text += win::FormatString("%ld ", static_cast<long>(frame));
    return DropLeadingFrame(rangeStart, TrimText(text));
}

namespace {

// The range line of block index `n` (0 for block 0), as the conversion
// writes it.
std::string RangeLineKey(int n)
{
    std::string key;
    ConversionRangeLabel(n, key);
    return key;
}

// Keeps the block's frames within start..end; false when none is left.
bool CutBlock(SbiBlock& block, int32_t start, int32_t end)
{
    block.first = std::max(block.first, start);
    block.last = std::min(block.last, end);
    return block.IsValid();
}

void SetRange(SbiBlock& block, int32_t start, int32_t end)
{
    block.rangeStart = start;
    block.rangeEnd = end;
    block.rangeStartSet = 1;
    block.rangeEndSet = 1;
}

} // namespace

SBILIST RestoreMultiTriggerList(const SBILIST& parsed, const InfoLines& lines)
{
    SBILIST list;
    list.timeFormat = parsed.timeFormat;
    list.count = 0;
    int16_t smallest = INT16_MAX;
    int16_t largest = INT16_MIN;
    constexpr int kLastBlockIndex = 63;
    for (int n = 0; n <= kLastBlockIndex; ++n) {
        SbiBlock block;
        if (!parsed.FindBlock(static_cast<int16_t>(n), block))
            continue;
        const std::string value = FindInfoValue(lines, RangeLineKey(n));
        if (value.empty()) {
            block.ResetFrames();
        } else {
            int32_t start = 0;
            int32_t end = -1;
            if (ParseRangeValue(value, start, end)) {
                SetRange(block, start, end);
                if (!CutBlock(block, start, end))
                    block.ResetFrames();
            }
            smallest = std::min(smallest, block.number);
            largest = std::max(largest, block.number);
        }
        list.AddBlock(block);
    }
    list.mode = 2;
    list.firstBlock = smallest;
    list.lastBlock = largest;
    return list;
}

void ClipBlocksToRange(SBILIST& list, int32_t start, int32_t end, int32_t rate)
{
    int16_t smallest = 63;
    int16_t largest = 0;
    for (SbiBlock& block : list.blocks) {
        if (!block.IsValid())
            continue;
        if (block.last < start || block.first > end) {
            block.ResetFrames();
            continue;
        }
        if (block.first < start) {
            const int32_t moved = start - block.first;
            block.first = start;
            block.rangeStart = start;
            block.relTime = RelTime::Sum(block.relTime, RelTime(rate, moved, 0));
            try {
                block.time = AbsTime::AbsTimePlusFrames(block.time, rate, moved, 2);
            } catch (const std::exception&) {
                // A block without a usable time stamp keeps the one it has.
            }
        }
        if (block.last > end) {
            block.last = end;
            block.rangeEnd = end;
        }
        smallest = std::min(smallest, block.number);
        largest = std::max(largest, block.number);
    }
    list.firstBlock = smallest;
    list.lastBlock = largest;
}

SBILIST SingleRangeList(const SBILIST& parsed, int32_t start, int32_t end)
{
    SBILIST list;
    list.SetSingleBlock(start, end, std::string(), 1);
    if (!parsed.blocks.empty()) {
        list.GetBlock(0).time = parsed.GetBlock(0).time;
        list.GetBlock(0).refFrame = parsed.GetBlock(0).refFrame;
    }
    return list;
}

void ApplyConversionBlockInfo(SBILIST& list, const std::string& value)
{
    std::vector<std::string> fields;
    SplitCString(value, '/', fields, false);
    for (size_t i = 1; i < fields.size(); ++i) {
        long number = -1;
        long first = 0;
        long last = -1;
        std::sscanf(fields[i].c_str(), "%ld %ld..%ld", &number, &first, &last);
        for (SbiBlock& block : list.blocks) {
            if (block.number != number)
                continue;
            block.first = static_cast<int32_t>(first);
            block.last = static_cast<int32_t>(last);
            block.rangeStart = block.first;
            block.rangeEnd = block.last;
        }
    }
}

uint16_t ConvertAngleFromText(const std::string& value)
{
    const long angle = std::strtol(value.c_str(), nullptr, 10);
    return angle == 90 || angle == 180 || angle == 270 ? static_cast<uint16_t>(angle) : 0;
}

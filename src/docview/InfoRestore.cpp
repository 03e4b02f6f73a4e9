#include "docview/InfoRestore.h"

#include "foundation/StringSplit.h"
#include "platform/win/Format.h"
#include "recfile/SbiList.h"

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

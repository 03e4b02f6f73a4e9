#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/SarnV5ChoiceRules.h"

#include "camparam/CAESettingParam.h"
#include "camparam/LutParams.h"
#include "camparam/MemorySizeText.h"
#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <initializer_list>

// The choices of the settings, by the option kinds the frames and the
// multi-camera bar ask for. Each list is appended to the caller's; the
// answer says whether the setting is offered now.

namespace {

constexpr int32_t kMemorySizeParam = 1033;
constexpr int32_t kPartitionsParam = 1563;
constexpr int32_t kDevTypeParam = 1017;
constexpr int32_t kPlayLutParam = 3071;
constexpr int32_t kRecLutParam = 2071;
constexpr int32_t kPlayEncodingParam = 3064;
constexpr int32_t kRecEncodingParam = 2064;
constexpr int32_t kTrigIFParam = 1105;
constexpr int32_t kCustomAreaParam = 3062;
// Partitions end at 128, or where one would hold less than 256 MB.
constexpr int32_t kMostPartitions = 128;
constexpr int32_t kSmallestPartitionMB = 256;

void Append(std::vector<std::string>& list, std::initializer_list<const char*> words)
{
    list.insert(list.end(), words.begin(), words.end());
}

int32_t DecimalMB(int32_t mib)
{
    return static_cast<int32_t>(static_cast<int64_t>(mib) * 1048576 / 1000000);
}

// "1.0GBx1", "536MBx2": the decimal size of one of n partitions.
std::string CapacityText(int32_t mib, int32_t n)
{
    n = n < 1 ? 1 : n;
    const int32_t s = DecimalMB(mib) / n;
    if (s >= 10000)
        return win::FormatString("%dGBx%d", s / 1000, n);
    if (s >= 1000)
        return win::FormatString("%d.%dGBx%d", s / 1000, (s % 1000) / 100, n);
    return win::FormatString("%dMBx%d", s, n);
}

std::string FactorText(int32_t, int32_t n)
{
    return win::FormatString("x%d", n);
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    SplitString(text, ' ', words);
    return words;
}

// Offered while the camera answers the encoding; "CUSTOM" with a custom LUT.
int EncodingList(const SarnV5ParamTexts& texts, int32_t encodingId, int32_t lutId, std::vector<std::string>& list)
{
    if (!texts.Has(encodingId))
        return 0;
    return sarnv5choices::EncodingChoices(CCustomLutParam(texts.Plain(lutId, "")).Kind != 0, list);
}

} // namespace

// ---- conditions ----

// The camera's type code begins "bz5 " or "bz5f".
bool CSarnV5Doc::IsBz5Type()
{
    const std::string type = Connected() ? GetParamText(kDevTypeParam) : tableEntry_.DevType;
    return type.rfind("bz5 ", 0) == 0 || type.rfind("bz5f", 0) == 0;
}

// ---- recorded images ----

int CSarnV5Doc::GetPlayFrameRateList(std::vector<std::string>& list)
{
    list.push_back(GetPlayFrameRateStr());
    return 1;
}

int CSarnV5Doc::GetPlayFrameSizeList(std::vector<std::string>& list)
{
    list.push_back(GetPlayFrameSizeStr());
    return 1;
}

// ---- image settings ----

int CSarnV5Doc::GetRecWhiteBalanceList(std::vector<std::string>& list)
{
    if (sarnv5choices::IsMonochrome(*GetRecColorType())) {
        list.push_back("---");
        return 0;
    }
    Append(list, {"AUTO", "3100K", "5000K", "9000K", "REG"});
    if (Connected() && IsView())
        list.push_back("SET");
    return 1;
}

int CSarnV5Doc::GetPlayWhiteBalanceList(std::vector<std::string>& list)
{
    if (sarnv5choices::IsMonochrome(*GetColorTypeTextRef())) {
        list.push_back("---");
        return 0;
    }
    Append(list, {"AUTO", "3100K", "5000K", "9000K", "REG"});
    return 1;
}

int CSarnV5Doc::GetKneeList(std::vector<std::string>& list)
{
    Append(list, {"OFF", "ON"});
    if (Connected() && GetRecKnee().empty())
        list.clear();
    return 1;
}

int CSarnV5Doc::GetPlayChromaList(std::vector<std::string>& list)
{
    return sarnv5choices::ChromaChoices(*GetColorTypeTextRef(), list);
}

// The recording side's chroma choices, which the chroma setter checks.
int CSarnV5Doc::GetRecChromaList(std::vector<std::string>& list)
{
    return sarnv5choices::ChromaChoices(*GetRecColorType(), list);
}

int CSarnV5Doc::GetTriggerPositionList(std::vector<std::string>& list)
{
    Append(list, {"START", "CENTER", "END"});
    if (Connected())
        list.push_back("CUSTOM");
    return 1;
}

void CSarnV5Doc::GetLowLightRateList(std::vector<std::string>& list)
{
    Append(list, {"100pps", "250pps", "500pps", "1000pps"});
}

int CSarnV5Doc::GetKind25List(std::vector<std::string>& list)
{
    const std::string current = Connected() ? GetLowLight() : std::string();
    if (current.empty())
        return 0;
    std::vector<std::string> rates;
    GetLowLightRateList(rates);
    list.insert(list.end(), rates.begin(), rates.end());
    if (!ContainsTrimmedText(current, rates))
        list.push_back(current);
    list.push_back("CUSTOM");
    return 1;
}

// ---- memory segments and partitions ----

int CSarnV5Doc::GetSegmentList(std::vector<std::string>& list)
{
    if (Connected()) {
        for (int n = 1; n <= GetSegmentCount(); ++n)
            list.push_back(win::FormatString("%d", n));
    }
    return 1;
}

int CSarnV5Doc::BuildPartitionList(std::vector<std::string>& list, bool factors)
{
    if (!Connected())
        return 1;
    const int32_t mib = GetParamLong(kMemorySizeParam);
    const int32_t m = DecimalMB(mib);
    int32_t count = 0;
    while ((1 << count) <= kMostPartitions && m / (1 << count) >= kSmallestPartitionMB)
        ++count;
    count = count == 0 ? 1 : count;
    for (int32_t j = 0; j < count; ++j)
        list.push_back(factors ? FactorText(mib, 1 << j) : CapacityText(mib, 1 << j));
    return 1;
}

// The partitions the camera lists (1563), else those its memory (1033)
// allows down to 256 MB each.
int CSarnV5Doc::GetPartitionChoices(std::vector<std::string>& list)
{
    if (Connected()) {
        const std::vector<std::string> pieces = Words(GetParamText(kPartitionsParam));
        if (!pieces.empty()) {
            list.insert(list.end(), pieces.begin(), pieces.end());
            return 1;
        }
    }
    return BuildPartitionList(list, false);
}

int CSarnV5Doc::GetFactorList(std::vector<std::string>& list)
{
    if (Connected()) {
        bool any = false;
        for (const std::string& piece : Words(GetParamText(kPartitionsParam))) {
            std::vector<std::string> parts;
            SplitCStringToArray(piece, 'x', parts);
            if (parts.size() >= 2) {
                list.push_back("x" + TrimText(parts[1]));
                any = true;
            }
        }
        if (any)
            return 1;
    }
    return BuildPartitionList(list, true);
}

// ---- recording ----

int CSarnV5Doc::GetBitDepthList(std::vector<std::string>& list)
{
    if (!Connected())
        return 0;
    Append(list, {"8bit", "10bit"});
    if (!IsBz5Type())
        list.push_back("12bit");
    return 1;
}

int CSarnV5Doc::GetPlayLuminanceEncodingChoices(std::vector<std::string>& list)
{
    return EncodingList(texts_, kPlayEncodingParam, kPlayLutParam, list);
}

int CSarnV5Doc::GetRecLuminanceEncodingChoices(std::vector<std::string>& list)
{
    return EncodingList(texts_, kRecEncodingParam, kRecLutParam, list);
}

// While the camera takes an AE setting: "OFF" and the levels; the six
// areas, then "CUSTOM" while the camera holds a custom area (3062).
int CSarnV5Doc::GetAeModeList(std::vector<std::string>& list)
{
    return HasAeSetting() && CAESettingParam::FillAeModeList(list) ? 1 : 0;
}

int CSarnV5Doc::GetAeAreaList(std::vector<std::string>& list)
{
    if (!HasAeSetting())
        return 0;
    CAESettingParam::FillAreaPositionList(list);
    if (texts_.Has(kCustomAreaParam))
        list.push_back("CUSTOM");
    return 1;
}

// ---- lists no kind reaches ----

// Lists no kind reaches: the EST modes ("EST1" not on a "bz3" camera),
// the words of the trigger interface (1105) and the trigger blocks.
int CSarnV5Doc::AppendEstModes(std::vector<std::string>& list)
{
    if (tableEntry_.DevType.find("bz3") == std::string::npos)
        list.push_back("EST1");
    list.push_back("EST2");
    return 1;
}

int CSarnV5Doc::GetEstModeList(std::vector<std::string>& list)
{
    list.push_back("OFF");
    return AppendEstModes(list);
}

int CSarnV5Doc::GetTriggerModeList(std::vector<std::string>& list)
{
    if (!Connected())
        return 0;
    return sarnv5choices::TriggerWordChoices(GetParamText(kTrigIFParam), 0, {"TRIG1", "TRIG2", "ANY", "BOTH"}, list);
}

int CSarnV5Doc::GetTrigger1PolarityList(std::vector<std::string>& list)
{
    if (!Connected())
        return 0;
    return sarnv5choices::TriggerWordChoices(GetParamText(kTrigIFParam), 1, {"POSI", "NEGA"}, list);
}

int CSarnV5Doc::GetTrigger2PolarityList(std::vector<std::string>& list)
{
    if (!Connected())
        return 0;
    return sarnv5choices::TriggerWordChoices(GetParamText(kTrigIFParam), 2, {"POSI", "NEGA"}, list);
}

// Like the other lists it appends, and answers whether the list holds any
// choice afterwards.
int CSarnV5Doc::GetBlockNumberList(std::vector<std::string>& list)
{
    if (IsMultiBlock()) {
        for (const SbiBlock& block : blockList.blocks)
            list.push_back(win::FormatString("%d", block.number + 1));
    }
    return list.empty() ? 0 : 1;
}

#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/FixedChoiceLists.h"
#include "camera/docs/SarnDocFamilyTable.h"
#include "camera/docs/SarnDocWords.h"
#include "camera/docs/SarnV5ChoiceRules.h"
#include "camparam/CIFSZDataManeger.h"
#include "camparam/MemorySizeText.h"
#include "camparam/RecParamTexts.h"
#include "camera/sdk/CSyncStatusMaskParam.h"
#include "foundation/StringSplit.h"
#include "foundation/TextLists.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace sarnwords;

namespace {

constexpr int32_t kVersionParam = 1047;
constexpr int32_t kInfoParam = 1048;
constexpr int32_t kShutterChoicesParam = 1051;
constexpr int32_t kTimeBaseParam = 1086;
constexpr int32_t kRateGroupParam = 2008;
constexpr int32_t kSizeTableParam = 2009;
constexpr int32_t kFirstShutterParam = 2013;
constexpr int32_t kOpenShutterParam = 2018;
constexpr int32_t kSizeCountParam = 2026;
constexpr int32_t kRecRateParam = 2027;
constexpr int32_t kRecSizeParam = 2028;
constexpr int32_t kCustomGateParam = 2051;
constexpr int32_t kCustomIIValueParam = 2053;
constexpr int32_t kCompatParam = 2064;
constexpr int32_t kNumberedChoices = 16;
constexpr int32_t kSmallestPartitionMB = 160;

constexpr const char* kDefaultShutters = "OPEN,1k,2k,5k,10k,20k,50k,100k,200k";
constexpr const char* kDefaultSizes =
    "1280x1024,1280x512,1280x344,1280x184,1280x88,640x480,640x472,640x312,640x232,640x184,640x88";
constexpr const char* kDefaultRates = "100,250,500,1000,2000,3000,4000,5000,6000,8000,10000";

void Append(std::vector<std::string>& list, std::initializer_list<const char*> words)
{
    list.insert(list.end(), words.begin(), words.end());
}

void AppendStrings(std::vector<std::string>& list, std::initializer_list<unsigned> ids)
{
    for (const unsigned id : ids)
        list.push_back(win::LoadStringText(id));
}

// Width, then height, larger first.
bool LargerSizeFirst(const std::string& a, const std::string& b)
{
    int aw = 0, ah = 0, bw = 0, bh = 0;
    std::sscanf(a.c_str(), "%dx%d", &aw, &ah);
    std::sscanf(b.c_str(), "%dx%d", &bw, &bh);
    return aw != bw ? aw > bw : ah > bh;
}

// "%.2f" or "%.6f" without its trailing zeros and point.
std::string TrimmedDecimal(const char* format, double value)
{
    std::string text = win::FormatString(format, value);
    text.erase(text.find_last_not_of('0') + 1);
    text.erase(text.find_last_not_of('.') + 1);
    return text;
}


} // namespace

namespace {

// The camera's size table (2009) when it has the announced entry count.
std::unique_ptr<CIFSZDataManeger> ReadSizeTable(const CSarnDoc& doc)
{
    std::vector<std::string> pieces;
    if (!SplitCString(doc.GetParamText(kSizeTableParam), ',', pieces, false) ||
        static_cast<int32_t>(pieces.size()) != doc.GetParamLong(kSizeCountParam))
        return nullptr;
    auto table = std::make_unique<CIFSZDataManeger>();
    for (const std::string& piece : pieces)
        table->Add(CIFSZData(piece), false);
    return table;
}

} // namespace

std::optional<int> CSarnDoc::TableChoices(CameraDocOp op, std::vector<std::string>& list)
{
    // The rows open only on the connection.
    FamilyTablePort port;
    port.gates = {[this] { return IsConnected(); }, [](int32_t) { return false; }, [] { return false; }};
    return AnswerChoices(SarnDocFamilyTable(), op, port, list);
}

int CSarnDoc::GetShutterList(std::vector<std::string>& list)
{
    if (!IsConnected()) {
        if (ReadShutterListForRate(list))
            return 1;
        return SplitCString(kDefaultShutters, ',', list, false) ? 1 : 0;
    }
    std::vector<std::string> choices;
    if (!SplitCString(GetParamText(kShutterChoicesParam), ' ', choices, false) || choices.empty())
        return 0;
    const bool open = GetParamBool(kOpenShutterParam);
    const int32_t first = GetParamLong(kFirstShutterParam);
    const std::string skip = open ? choices[0] : std::string();
    if (open)
        list.push_back(choices[0]);
    for (int32_t i = std::max(first, 0); first >= 0 && i < static_cast<int32_t>(choices.size()); ++i) {
        if (choices[static_cast<size_t>(i)] != skip)
            list.push_back(choices[static_cast<size_t>(i)]);
    }
    if (IsCustomShutterAvailable()) {
        const std::string custom = GetRecShutterVal();
        if (!custom.empty()) {
            RefreshFrameSizeCode();
            list.push_back(custom);
        }
    }
    return 1;
}

int CSarnDoc::GetRecFrameRateList(std::vector<std::string>& list)
{
    if (!IsConnected()) {
        if (ReadFrameRateList(list))
            return 1;
        return SplitCString(kDefaultRates, ',', list, false) ? 1 : 0;
    }
    const std::unique_ptr<CIFSZDataManeger> table = ReadSizeTable(*this);
    if (!table)
        return 0;
    if (Host().FrameRatePriority())
        return table->GetRateTexts(list, false) ? 1 : 0;
    return table->GetRateTextsForSize(GetParamText(kRecSizeParam), list, false) ? 1 : 0;
}

int CSarnDoc::GetRecFrameSizeList(std::vector<std::string>& list)
{
    if (!IsConnected()) {
        if (ReadFrameSizeListForRate(list))
            return 1;
        return SplitCString(kDefaultSizes, ',', list, false) ? 1 : 0;
    }
    const std::unique_ptr<CIFSZDataManeger> table = ReadSizeTable(*this);
    if (!table)
        return 0;
    if (Host().FrameRatePriority())
        return table->GetSizeTextsForRate(GetParamLong(kRateGroupParam), list) ? 1 : 0;
    const bool found = table->GetAllSizeTexts(list);
    std::stable_sort(list.begin(), list.end(), LargerSizeFirst);
    return found ? 1 : 0;
}

int CSarnDoc::GetPlayFrameRateList(std::vector<std::string>& list)
{
    list.push_back(GetPlayFrameRateStr());
    return 1;
}

int CSarnDoc::GetPlayFrameSizeList(std::vector<std::string>& list)
{
    list.push_back(GetPlayFrameSizeStr());
    return 1;
}

int CSarnDoc::SetRecFrameSizeStr(const std::string& text)
{
    std::vector<std::string> sizes;
    GetRecFrameSizeList(sizes);
    if (!ContainsTrimmedText(text, sizes))
        return 0;
    if (!FollowFrameRateToSize(text))
        return 0;
    return SetParamText(kRecSizeParam, text);
}

bool CSarnDoc::FollowFrameRateToSize(const std::string& sizeText)
{
    const std::string text = GetParamText(kSizeTableParam);
    if (text.empty())
        return false;
    std::vector<std::string> pieces;
    const bool split = SplitCString(text, ',', pieces, false);
    if (Host().FrameRatePriority())
        return true;
    CIFSZDataManeger table;
    for (const std::string& piece : pieces)
        table.Add(CIFSZData(piece), false);
    std::vector<std::string> rates;
    if (!table.GetRateTextsForSize(sizeText, rates, false) || rates.empty())
        return false;
    const int32_t current = static_cast<int32_t>(std::strtol(GetParamText(kRecRateParam).c_str(), nullptr, 10));
    const std::string* best = nullptr;
    int32_t bestRate = 0;
    for (const std::string& rate : rates) {
        const int32_t value = static_cast<int32_t>(std::strtol(rate.c_str(), nullptr, 10));
        const int32_t distance = std::abs(value - current);
        const int32_t bestDistance = std::abs(bestRate - current);
        if (!best || distance < bestDistance || (distance == bestDistance && value < bestRate)) {
            best = &rate;
            bestRate = value;
        }
    }
    return best ? SetParamText(kRecRateParam, *best) == 1 : split;
}

bool CSarnDoc::RefreshFrameSizeCode()
{
    const std::unique_ptr<CIFSZDataManeger> table = ReadSizeTable(*this);
    if (!table)
        return false;
    facts_.frameSizeCode = table->FindSize(GetParamLong(kRateGroupParam), GetRecFrameSizeStr());
    return true;
}

int CSarnDoc::GetKneeList(std::vector<std::string>& list)
{
    Append(list, {"OFF", "ON"});
    if (IsConnected() && GetRecKnee().empty())
        list.clear();
    const bool knee = facts_.Has(SarnV3CameraFacts::kCapKnee);
    if (!knee)
        list.clear();
    return knee ? 1 : 0;
}

int CSarnDoc::GetRecWhiteBalanceList(std::vector<std::string>& list)
{
    if (GetCameraColorType() == "BW") {
        list.push_back("---");
        return 0;
    }
    Append(list, {"AUTO", "3100K", "5000K", "9000K", "REG"});
    if (IsConnected() && IsView())
        list.push_back("SET");
    return 1;
}

int CSarnDoc::GetPlayWhiteBalanceList(std::vector<std::string>& list)
{
    if (GetColorType() == "BW") {
        list.push_back("---");
        return 0;
    }
    Append(list, {"AUTO", "3100K", "5000K", "9000K", "REG"});
    return 1;
}

int CSarnDoc::GetTriggerPositionList(std::vector<std::string>& list)
{
    Append(list, {"START", "CENTER", "END"});
    if (GetBlockCount() == 1 && GetRecModeText() == "BURST")
        list.push_back("BURST");
    if (IsConnected())
        list.push_back("CUSTOM");
    return 1;
}

int CSarnDoc::GetRecChromaList(std::vector<std::string>& list)
{
    return sarnv5choices::ChromaChoices(GetCameraColorType(), list);
}

int CSarnDoc::GetPlayChromaList(std::vector<std::string>& list)
{
    return sarnv5choices::ChromaChoices(GetColorType(), list);
}

void CSarnDoc::GetLowLightRateList(std::vector<std::string>& list)
{
    for (const char* rate : {"100pps", "250pps", "500pps", "1000pps"})
        list.push_back(rate);
}

int CSarnDoc::GetLowLightModeList(std::vector<std::string>& list)
{
    const size_t start = list.size();
    list.push_back("OFF");
    GetLowLightRateList(list);
    if (IsConnected() && GetLowLight().empty())
        list.erase(list.begin() + static_cast<long>(start), list.end());
    return 1;
}

int CSarnDoc::GetKind25List(std::vector<std::string>& list)
{
    GetLowLightRateList(list);
    return 1;
}

int CSarnDoc::GetSegmentList(std::vector<std::string>& list)
{
    if (IsConnected() && facts_.Has(SarnV3CameraFacts::kCapSegments)) {
        for (int32_t i = 1; i <= GetSegmentCount(); ++i)
            list.push_back(win::FormatString("%d", i));
    }
    return 1;
}

namespace {

int AppendPartitions(CSarnDoc& doc, std::vector<std::string>& list, bool factors)
{
    if (!doc.IsConnected() || !doc.Facts().Has(SarnV3CameraFacts::kCapSegments))
        return 1;
    const int32_t mib = doc.GetMemorySize();
    const int32_t rounded = MemSizeToDecimalMB(mib);
    const int32_t most = doc.HasExtraDisplayText() ? 32 : 128;
    for (int32_t d = 1; d <= most && (d == 1 || rounded / d >= kSmallestPartitionMB); d *= 2) {
        if (factors) {
            list.push_back(win::FormatString("x%d", d));
            continue;
        }
        const int32_t v = rounded / d;
        if (v >= 10000)
            list.push_back(win::FormatString("%dGBx%d", v / 1000, d));
        else if (v >= 1000)
            list.push_back(win::FormatString("%d.%dGBx%d", v / 1000, (v % 1000) / 100, d));
        else
            list.push_back(win::FormatString("%dMBx%d", v, d));
    }
    return 1;
}

} // namespace

int CSarnDoc::GetPartitionChoices(std::vector<std::string>& list)
{
    return AppendPartitions(*this, list, false);
}

int CSarnDoc::GetFactorList(std::vector<std::string>& list)
{
    return AppendPartitions(*this, list, true);
}

int CSarnDoc::GetSegmentCountList(std::vector<std::string>& list)
{
    if (!facts_.Has(SarnV3CameraFacts::kCapBlockNumber))
        return 0;
    for (int32_t i = 1; i <= kNumberedChoices; ++i)
        list.push_back(win::FormatString("%d", i));
    return 1;
}

int CSarnDoc::GetBlockNumberList(std::vector<std::string>& list)
{
    if (IsMultiBlock()) {
        for (const SbiBlock& block : blockList.blocks)
            list.push_back(win::FormatString("%d", block.number + 1));
    }
    return list.empty() ? 0 : 1;
}

int CSarnDoc::GetEstModeList(std::vector<std::string>& list)
{
    if (!facts_.Has(SarnV3CameraFacts::kCapExternalSync))
        return 0;
    Append(list, {"OFF", "ON"});
    return 1;
}

int CSarnDoc::AddSyncMenuItems(std::vector<std::string>& list)
{
    if (!facts_.Has(SarnV3CameraFacts::kCapExternalSync))
        return 0;
    AppendStrings(list, {camparam::IDS_SYNC_INTERNAL, camparam::IDS_SYNC_EST});
    return 1;
}

namespace {

bool IIChoicesOffered(const CSarnDoc& doc)
{
    return doc.IsIIProtectable() && (doc.IsView() || doc.IsReady());
}

} // namespace

int32_t CSarnDoc::GetIIValue2053() const
{
    return IsIIProtectable() ? GetParamShort(kCustomIIValueParam) : 0;
}

int32_t CSarnDoc::GetIIGateTimeValue() const
{
    return IsIIProtectable() ? GetParamLong(kCustomGateParam) : 0;
}

int CSarnDoc::GetOnOffList(std::vector<std::string>& list)
{
    Append(list, {"ON", "OFF"});
    return 1;
}

int CSarnDoc::GetRecIIGateTimeList(std::vector<std::string>& list)
{
    Append(list, {"1ms", "100us", "10us", "1us", "100ns", "20ns"});
    const double ns = GetIIGateTimeValue();
    const std::string unit = GetIIGateUnitText();
    if (unit == "us")
        list.push_back(TrimmedDecimal("%.2f", ns / 1000) + unit);
    else if (unit == "ms")
        list.push_back(TrimmedDecimal("%.6f", ns / 1000000) + unit);
    else
        list.push_back(win::FormatString("%.0f%s", ns, unit.c_str()));
    list.push_back("CUSTOM");
    return IIChoicesOffered(*this) ? 1 : 0;
}

int CSarnDoc::GetRecIIValue2052List(std::vector<std::string>& list)
{
    Append(list, {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"});
    list.push_back(win::FormatString("%d", GetIIValue2053()));
    list.push_back("CUSTOM");
    return IIChoicesOffered(*this) ? 1 : 0;
}

int CSarnDoc::GetRecIIGateModeList(std::vector<std::string>& list)
{
    Append(list, {"SINGLE", "MULTI"});
    return IIChoicesOffered(*this) ? 1 : 0;
}

int CSarnDoc::GetRotationList(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    const std::string degrees = win::LoadStringText(IDS_DEGREE_SUFFIX);
    for (const int angle : {0, 90, 180, 270})
        list.push_back(win::FormatString("%d%s", angle, degrees.c_str()));
    return 1;
}

int CSarnDoc::GetFlipList(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    AppendStrings(list, {IDS_ORIENTATION_NONE, IDS_ORIENTATION_TOP_BOTTOM, IDS_ORIENTATION_LEFT_RIGHT,
                         IDS_ORIENTATION_ALL});
    return 1;
}

int CSarnDoc::GetBitDepthList(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    list.push_back("10bit");
    return 1;
}

int CSarnDoc::GetCompatModeList(std::vector<std::string>& list)
{
    if (!IsConnected())
        return 0;
    const bool mode = !TrimText(GetParamText(kCompatParam)).empty();
    if (IsKGroup(GetDevType())) {
        if (mode)
            AppendStrings(list, {camera::IDS_COMPAT_Y3});
        AppendStrings(list, {camera::IDS_COMPAT_Y4});
    } else {
        AppendStrings(list, {camera::IDS_COMPAT_Y3});
        if (mode)
            AppendStrings(list, {camera::IDS_COMPAT_Y4});
    }
    return 1;
}

int CSarnDoc::GetAeModeList(std::vector<std::string>& list)
{
    return IsAeAvailable() && CAESettingParam::FillAeModeList(list) ? 1 : 0;
}

std::string CSarnDoc::GetSyncSourceText()
{
    if (!IsConnected())
        return "---";
    const camsdk::CSyncStatusMaskParam mask(GetSyncStatusMaskText());
    return win::LoadStringText(mask.Flag(1) ? camera::IDS_IRIG_ON : camera::IDS_IRIG_OFF);
}

std::string CSarnDoc::GetTriggerModeText()
{
    if (!IsConnected())
        return "---";
    return GetParamShort(kTimeBaseParam) == 1 ? "EXPOSURE" : "TRIGGER";
}

std::string CSarnDoc::GetTimeBaseText() { return TriggerModeDisplayText(GetTriggerModeText()); }

std::string CSarnDoc::GetRecBitDepthText()
{
    return IsConnected() ? "10bit" : "---";
}

std::string CSarnDoc::GetPlayBitDepthText()
{
    return IsConnected() && !IsPlayDataUnavailable() ? "10bit" : "---";
}

std::string CSarnDoc::GetCamParamText446()
{
    return IsConnected() ? GetParamText(kInfoParam) : "---";
}

std::string CSarnDoc::GetVersionText()
{
    return IsConnected() ? win::FormatString("%d", GetParamShort(kVersionParam)) : std::string();
}

bool CSarnDoc::HasExtraDisplayText()
{
    static const char* const kModels[] = {"ktu5", "ktp5", "wku5", "wkp5", "ktq5", "wkq5"};
    const std::string type = GetDevType();
    return std::any_of(std::begin(kModels), std::end(kModels), [&](const char* model) { return type == model; });
}

int CSarnDoc::AddSaveFormats()
{
    saveFormats_.insert(saveFormats_.end(),
                        {{1, "avi", "avi", "AVI Files (*.avi)", "|*.avi|"},
                         {11, "avi", "avi", "AVI (Monochrome) Files (*.avi)", "|*.avi|"},
                         {7, "mn8t", "tif", "TIFF (Monochrome  8bit) Sequence (*.tif)", "|*.tif|"},
                         {2, "tif", "tif", "TIFF (24bit) Sequence (*.tif)", "|*.tif|"},
                         {6, "", "bmp", "BMP (Monochrome) Sequence (*.bmp)", "|*.bmp|"},
                         {3, "bmp", "bmp", "BMP (24bit) Sequence (*.bmp)", "|*.bmp|"},
                         {4, "jpg", "jpg", "JPEG Sequence (*.jpg)", "|*.jpg|"},
                         {8, "raw", "tif", "TIFF16 (RAW) Sequence (*.tif)", "|*.tif|"},
                         {9, "mn16t", "tif", "TIFF16 (Monochrome 16bit) Sequence (*.tif)", "|*.tif|"},
                         {10, "cl48t", "tif", "TIFF48 (48bit) Sequence (*.tif)", "|*.tif|"},
                         {5, "tvr", "tvr", "Tvrs Files (*.tvr)", "|*.tvr|"}});
    return 1;
}

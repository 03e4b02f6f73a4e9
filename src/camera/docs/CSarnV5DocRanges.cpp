#include "camera/docs/CSarnV5Doc.h"

#include "app/VersionGates.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

// The play and save ranges sent to the camera block by block, the play
// rate and the per-format values of the camera.

namespace {

constexpr int32_t kPlayRateParam = 1025;
constexpr int32_t kRecordedRateParam = 3502;
constexpr int32_t kFirmwareParam = 1055;
constexpr int32_t kFormatValuesParam = 1092;
// The play-rate label that stands for the recorded rate.
constexpr const char* kRecordedRateLabel = ">>>>>>";

bool Less(const BlockFrame& a, const BlockFrame& b)
{
    return a.block != b.block ? a.block < b.block : a.frame < b.frame;
}

} // namespace

// The SDK control new enough for the id (3521 and 3522 from "1.0.5.8"):
// ids without a minimum always are.
bool CSarnV5Doc::IsParamAvailable(int32_t id)
{
    const auto minimum = paramMinVersion_.find(id);
    if (minimum == paramMinVersion_.end())
        return true;
    // A version text of another form is taken as too old: the per-block
    // parameters every camera knows are used then.
    const std::string version = TrimText(GetSdkVersionText());
    const auto parts = [](const std::string& text) { return std::count(text.begin(), text.end(), '.'); };
    return !version.empty() && parts(version) == parts(minimum->second) && IsVersionAtLeast(version, minimum->second);
}

// The SDK control's version text; empty without a control.
std::string CSarnV5Doc::GetSdkVersionText() const
{
    return control_ ? control_->GetSdkVersionText() : std::string();
}

// The first word of the firmware text (1055, asked afresh).
std::string CSarnV5Doc::GetFirmwareWordText()
{
    if (!IsConnected())
        return {};
    SendParamRaw(kFirmwareParam, std::string());
    std::istringstream words(GetParamText(kFirmwareParam));
    std::string first;
    words >> first;
    return first;
}

// Clamp the asked start or end into the recording and pass the range
// to the camera; 1 without writing when it is the recorded one already.
int CSarnV5Doc::ClampPlayStart(BlockFrame& position)
{
    if (IsPlayDataUnavailable())
        return 0;
    BlockFrame first(0, 0);
    BlockFrame last(0, 0);
    GetRecordedRange(first, last);
    if (position == first)
        return 1;
    if (Less(position, GetFirstFrame()))
        position = GetFirstFrame();
    if (Less(GetLastFrame(), position))
        position = GetLastFrame();
    if (Less(last, position))
        last = position;
    SetSettingRange(true);
    const int result = SetPlayRangeBetween(position, last);
    SetSettingRange(false);
    return result;
}

int CSarnV5Doc::ClampPlayEnd(BlockFrame& position)
{
    if (IsPlayDataUnavailable())
        return 0;
    BlockFrame first(0, 0);
    BlockFrame last(0, 0);
    GetRecordedRange(first, last);
    if (position == last)
        return 1;
    if (Less(position, GetFirstFrame()))
        position = GetFirstFrame();
    if (Less(GetLastFrame(), position))
        position = GetLastFrame();
    if (Less(position, first))
        first = position;
    SetSettingRange(true);
    const int result = SetPlayRangeBetween(first, position);
    SetSettingRange(false);
    return result;
}

// One "%d %ld %ld" text per block of the block list, (0, -1) outside
// start to end, to the camera; the document's selected range follows
// once the camera took it, and the block list is read again.
int CSarnV5Doc::SetPlayRangeBetween(const BlockFrame& start, const BlockFrame& end)
{
    if (IsPlayDataUnavailable())
        return 0;
    const bool wasSetting = settingRange_;
    SetSettingRange(true);
    std::vector<std::string> texts = ranges_.PlayEntries(start, end, true);
    const int result = WritePlayRanges(texts, -1);
    SetSettingRange(wasSetting);
    // The document shows the range only once the camera took it.
    if (result != 0) {
        CBNLightDoc::SetStartFrame(start);
        CBNLightDoc::SetEndFrame(end);
    }
    RefreshBlockList();
    return result;
}

// Per-block texts: joined into 3521 (3522) on a newer control, else one
// 3012 (3047) write each, all attempted. The list is emptied.
int CSarnV5Doc::WritePlayRanges(std::vector<std::string>& texts, int32_t chip)
{
    return ranges_.WritePlayRanges(texts, chip);
}

int CSarnV5Doc::WriteSaveRanges(std::vector<std::string>& texts)
{
    return ranges_.WriteSaveRanges(texts);
}

// Kinds 9, 1, 2, 10 and 5 from keys 1 to 5 of 1092 ("key:hex-..."); a
// kind once stored keeps its value.
void CSarnV5Doc::ReadFormatValues()
{
    const std::string text = IsConnected() ? GetParamText(kFormatValuesParam) : std::string();
    std::map<long, int32_t> byKey;
    std::vector<std::string> parts;
    SplitString(text, '-', parts);
    for (const std::string& part : parts) {
        std::vector<std::string> pieces;
        SplitString(part, ':', pieces);
        if (pieces.size() < 2)
            continue;
        byKey.emplace(std::strtol(pieces[0].c_str(), nullptr, 10),
                      static_cast<int32_t>(std::strtoul(pieces[1].c_str(), nullptr, 16)));
    }
    const std::pair<int32_t, long> kinds[] = {{9, 1}, {1, 2}, {2, 3}, {10, 4}, {5, 5}};
    for (const auto& [kind, key] : kinds) {
        const auto value = byKey.find(key);
        formatValues_.emplace(kind, value != byKey.end() ? value->second : -1);
    }
}

// The recorded frame rate (3502); offline the loaded file's.
std::string CSarnV5Doc::GetPlayFrameRateStr()
{
    if (!IsConnected())
        return CDevCtlDoc::GetPlayFrameRateStr();
    return GetParamText(kRecordedRateParam);
}

std::string CSarnV5Doc::GetCameraPlayRateText()
{
    return GetParamText(kPlayRateParam);
}

// The camera's play rate (1025); ">>>>>>" stands for the recorded rate.
int CSarnV5Doc::SetCameraPlayRateText(const std::string& asked)
{
    const std::string text = asked == kRecordedRateLabel ? GetPlayFrameRateStr() : asked;
    const int32_t rate = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    if (text != GetCameraPlayRateText()) {
        const int result = SetParamText(kPlayRateParam, text);
        if (result == 0)
            return 0;
    }
    playRate_.rate = rate;
    SetPlayRate(rate);
    return 1;
}

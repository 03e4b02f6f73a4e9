#include "camera/docs/CSarnV5Doc.h"

#include "camparam/VeltranoKttblParam.h"
#include "common/AbsTime.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <exception>
#include <functional>

// Camera system settings (the bit field 1087, numbers, a switch, the
// playback mode and the wait for it) and what the document tells of its
// blocks, segment, colour types and camera-table entry.

namespace {

constexpr int32_t kBitField = 1087;
constexpr int32_t kPlayMode = 1558;
constexpr int32_t kQueried = 1559;
constexpr int32_t kNumeric1088 = 1088;
// The camera keeps its own bits 5 to 15 of the bit field.
constexpr int32_t kCameraBits = 0xFFE0;
constexpr size_t kMostBitFlags = 16;

} // namespace

// The given bits, with the camera's own bits 5 to 15 kept.
int CSarnV5Doc::SetCamParam1087(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (text == GetCamParam1087Text())
        return 1;
    const auto wanted = static_cast<int32_t>(win::ParseLeadingInt(text));
    const int32_t current = GetParamLong(kBitField);
    return SetParamText(kBitField, win::FormatString("%ld", static_cast<long>(wanted | (current & kCameraBits))));
}

// Bits 0 to 4 as flags; none offline or without a value.
void CSarnV5Doc::GetCamParam1087Values(std::vector<int32_t>& flags)
{
    flags.clear();
    if (!IsConnected() || GetParamText(kBitField).empty())
        return;
    const int32_t bits = GetParamLong(kBitField);
    for (int bit = 0; bit < 5; ++bit)
        flags.push_back((bits >> bit) & 1);
}

// Flag i: 0 clears bit i, 1 sets it, others leave it; 1 to 16 flags.
int CSarnV5Doc::SetCamParam1087Bits(const std::vector<int32_t>& flags)
{
    if (flags.empty() || flags.size() > kMostBitFlags || !IsConnected())
        return 0;
    int32_t bits = GetParamText(kBitField).empty() ? 0 : GetParamLong(kBitField);
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == 0)
            bits &= ~(1 << i);
        else if (flags[i] == 1)
            bits |= 1 << i;
    }
    return SetCamParam1087(win::FormatString("%d", static_cast<int>(bits)));
}

// Polls the playback mode (1558) until it reads text; 0 when the
// status time limit passes first or the camera goes.
int CSarnV5Doc::WaitForPlayStatus(const std::string& text, uint32_t intervalMs)
{
    // Waits on the pump with a deadline, and says when the camera never got there.
    const camsdk::WaitContext& wait = GetWaitContext();
    const uint32_t start = wait.now();
    for (;;) {
        if (GetParamText(kPlayMode) == text)
            return 1;
        if (!IsConnected() || wait.now() - start > statusWaitTimeout_)
            return 0;
        wait.wait([this, &text] { return GetParamText(kPlayMode) == text; }, intervalMs);
    }
}

// Keeps the camera's text once it took a new one.
int CSarnV5Doc::SetCamParam1088(const std::string& text)
{
    if (!IsConnected())
        return 0;
    if (text == GetCamParam1088Text())
        return 1;
    const int result = SetParamText(kNumeric1088, text);
    if (result == 1)
        KeepParam1088Text(GetCamParam1088Text());
    return result;
}

int CSarnV5Doc::SetRecParam2076(const std::string& text)
{
    const std::string word = TrimText(text);
    if (word != "ON" && word != "OFF")
        return 0;
    return texts_.GuardedSetIfChanged(2076, word);
}

// Sends "a b" to 1559 and answers what parse makes of the camera's
// text; 0 when the camera refused the query.
int CSarnV5Doc::SetCamParam1559(const std::function<int(const std::string&)>& parse, int32_t a, int32_t b)
{
    if (!IsConnected())
        return 0;
    // The camera answers the query by the value it then holds; a refused
    // query leaves an old value that answers nothing.
    if (!SendParamRaw(kQueried, win::FormatString("%ld %ld", static_cast<long>(a), static_cast<long>(b))))
        return 0;
    return parse(GetParamText(kQueried));
}

// ---- information ----

std::string CSarnV5Doc::GetRecBlockCount()
{
    return win::FormatString("%ld", static_cast<long>(GetRecBlockCountValue()));
}

std::string CSarnV5Doc::GetPlayNumBlocksText()
{
    return win::FormatString("%ld", static_cast<long>(blockList.GetBlockCount()));
}

std::string CSarnV5Doc::GetRecSegmentText()
{
    return IsConnected() ? win::FormatString("%ld", static_cast<long>(GetRecSegment())) : std::string("---");
}

// The date and time of the frame so many frames after the recording's
// start; empty when the camera gives no date to count from (the masked
// text of a camera without recorded images).
std::string CSarnV5Doc::GetFrameDateTimeText(int32_t frames)
{
    std::string text = GetTimeText();
    std::replace(text.begin(), text.end(), ';', ' ');
    try {
        const AbsTime start = AbsTime::FromFracText(text, 0, 0);
        if (start.IsNull())
            return {};
        return AbsTimePlusFramesText(start, GetRecordRate(), frames, 0);
    } catch (const std::exception&) {
        return {};
    }
}

// The camera-table entry's name, which is the document's title.
std::string CSarnV5Doc::GetTableEntryName() const { return tableEntry_.Nickname; }

// The value the format values (ReadFormatValues) keep under a key; -1
// for a key never stored.
int32_t CSarnV5Doc::GetIntMapValue(int32_t key) const
{
    const auto value = formatValues_.find(key);
    return value != formatValues_.end() ? value->second : -1;
}

// The camera's colour type (2037), then the recorded images' (3037).
void CSarnV5Doc::RefreshColorTypes()
{
    *GetRecColorType() = GetParamText(2037);
    RefreshPlayColorType();
}

void CSarnV5Doc::RefreshPlayColorType()
{
    *GetColorTypeTextRef() = GetParamText(3037);
}

// Takes the entry: title, model name, table line, state icon 7.
void CSarnV5Doc::SetCompositeEntry(const CVeltranoKtTblCmpst& entry)
{
    tableEntry_ = entry;
    modelName_ = DeviceTypeToModelName(entry.DevType);
    SetTitle(entry.Nickname);
    entryTextLine_ = entry.GetText();
    stateIconIndex_ = 7;
}

// The camera's text of the id read with an argument (a chip or head
// number); empty without a control or when the read fails.
std::string CSarnV5Doc::GetParamTextEx(int32_t id, int32_t argument) const
{
    if (!control_)
        return {};
    try {
        return control_->GetHeadParam(static_cast<int16_t>(node_), argument, static_cast<int16_t>(id));
    } catch (const std::exception& error) {
        ReportReadFailure(error.what());
        return {};
    }
}

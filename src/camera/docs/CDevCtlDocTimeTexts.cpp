#include "camera/docs/CDevCtlDoc.h"

#include "common/RelTime.h"
#include "platform/win/Format.h"
#include "recfile/SbiList.h"

#include <cstdlib>

// The camera's date-time texts, positions as times from the zero position,
// the recording's duration and trigger time, the recording rate every one
// of them counts with, and the trigger's offset within its frame.

namespace {

constexpr const char* kNoTime = "***";
constexpr const char* kNoDateTime = "**/**/** **:**:**.******";

bool WithFineDigits()
{
    return CBNLightDoc::AppSettings().GetDispTime100ns();
}

// The decimal number at the start of a text (blanks, a sign, digits); 0
// when there is none.
int32_t LeadingNumber(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// c(0,2) "/" c(2,2) "/" c(4,2) " " c(6,2) ":" c(8,2) ":" c(10,2) "." c(13,3) c(17,3)
// of the characters after the first four; empty when the text is too short.
std::string StampAsDateTime(const std::string& text, size_t keep)
{
    if (text.size() < 4 + 20)
        return {};
    const std::string s = text.substr(4, keep);
    const auto c = [&](size_t at, size_t n) { return s.substr(at, n); };
    return c(0, 2) + "/" + c(2, 2) + "/" + c(4, 2) + " " + c(6, 2) + ":" + c(8, 2) + ":" + c(10, 2) + "." + c(13, 3) +
           c(17, 3);
}

} // namespace

// ---- date-time texts ----

std::string CDevCtlDoc::CameraDateTime(const std::function<std::string()>& text) const
{
    if (!IsConnected())
        return "---";
    if (IsPlayDataUnavailable())
        return kNoDateTime;
    return text();
}

std::string CDevCtlDoc::GetTimeText() const
{
    return CameraDateTime([this] { return CBNLightDoc::GetTimeText(); });
}

std::string CDevCtlDoc::GetDisplayTimeText() const
{
    return CameraDateTime([this] { return CBNLightDoc::GetDisplayTimeText(); });
}

std::string CDevCtlDoc::GetBlockDateTimeText(int16_t block) const
{
    return CameraDateTime([this, block] { return CBNLightDoc::GetBlockDateTimeText(block); });
}

std::string CDevCtlDoc::GetBlockDisplayTimeText(int16_t block) const
{
    return CameraDateTime([this, block] { return CBNLightDoc::GetBlockDisplayTimeText(block); });
}

std::string CDevCtlDoc::GetRecDateTimeText()
{
    return CameraDateTime([this] { return GetCurBlockTimeText(4); });
}

// ---- the recording rate ----

int32_t CDevCtlDoc::GetRecordRate() const
{
    // The player's thread counts with the rate as published; only this
    // document's own thread may ask the camera.
    if (!OnOwnerThread())
        return CBNLightDoc::GetRecordRate();
    // The camera getters are not const: they may ask the camera.
    auto& self = const_cast<CDevCtlDoc&>(*this);
    const bool connected = IsConnected();
    const std::string text =
        connected && !IsPlayDataUnavailable() ? self.GetPlayFrameRateStr() : self.GetRecFrameRateStr();
    if (text.empty() || (!connected && text == "---"))
        return CBNLightDoc::GetRecordRate();
    return LeadingNumber(text);
}

// ---- positions as times ----

std::string CDevCtlDoc::PositionTimeText(const BlockFrame& position)
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return kNoTime;
    if (WithFineDigits())
        return FrameTimeTextOfFine(blockList, GetRecordRate(), position.block, position.frame);
    return FrameTimeTextOf(blockList, GetRecordRate(), position.block, position.frame);
}

std::string CDevCtlDoc::PlainPositionTimeText(const BlockFrame& position)
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return kNoTime;
    return FrameTimeTextOf(blockList, GetRecordRate(), position.block, position.frame);
}

BlockFrame CDevCtlDoc::FromZero(BlockFrame position) const
{
    position.frame -= zeroPosition_.frame;
    return position;
}

std::string CDevCtlDoc::GetCurrentTimeText()
{
    return PositionTimeText(FromZero(GetCurFrame()));
}

std::string CDevCtlDoc::GetStartTimeText()
{
    if (!IsConnected())
        return win::FormatString("%ld", static_cast<long>(GetStartFrame().frame));
    return PositionTimeText(FromZero(GetStartFrame()));
}

std::string CDevCtlDoc::GetEndTimeText()
{
    if (!IsConnected())
        return win::FormatString("%ld", static_cast<long>(GetEndFrame().frame));
    return PositionTimeText(FromZero(GetEndFrame()));
}

std::string CDevCtlDoc::GetFirstFrameTimeText()
{
    return PositionTimeText(FromZero(GetFirstFrame()));
}

std::string CDevCtlDoc::GetLastFrameTimeText()
{
    return PositionTimeText(FromZero(GetLastFrame()));
}

std::string CDevCtlDoc::GetSaveStartTimeText()
{
    return PlainPositionTimeText(FromZero(GetSaveStartFrame()));
}

std::string CDevCtlDoc::GetSaveEndTimeText()
{
    return PlainPositionTimeText(FromZero(GetSaveEndFrame()));
}

std::string CDevCtlDoc::GetCurTimeText()
{
    return PlainPositionTimeText(zeroPosition_);
}

// ---- frame counts as times ----

std::string CDevCtlDoc::FrameCountTimeText(int32_t frames)
{
    const int32_t rate = LeadingNumber(ToDisplayFrameRate(GetRecFrameRateStr()));
    if (rate == 0)
        return "---";
    return RelTimeText(rate, frames, WithFineDigits() ? 9 : 1);
}

std::string CDevCtlDoc::GetRecDurationText()
{
    if (!IsConnected())
        return "---";
    return FrameCountTimeText(GetRecFrameCount());
}

std::string CDevCtlDoc::GetRecTriggerTimeText()
{
    if (!IsConnected())
        return "---";
    return FrameCountTimeText(GetRecTriggerFrame());
}

// ---- the trigger within its frame ----

double CDevCtlDoc::GetTriggerOffsetInFrame()
{
    const std::string blockTime = StampAsDateTime(GetBlockInfoText(), 20);
    const std::string triggerTime = StampAsDateTime(GetPlayParam3046Text(), 21);
    const std::string shutter = GetPlayShutterSpeed();
    if (blockTime.empty() || triggerTime.empty() || shutter.empty())
        return -10.0;
    return TimeOffsetInFrame(blockTime, triggerTime, shutter, win::FormatString("%d", GetRecordRate()));
}

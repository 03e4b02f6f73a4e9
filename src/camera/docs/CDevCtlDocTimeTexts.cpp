#include "camera/docs/CDevCtlDoc.h"

#include "platform/win/Format.h"

#include <cstdlib>

// The camera's date-time texts, positions as times from the zero position,
// the recording's duration and trigger time, the recording rate every one
// of them counts with, and the trigger's offset within its frame.

namespace {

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

// The frame counted from the zero position's frame, the block kept.
BlockFrame FromZero(BlockFrame position, const BlockFrame& zero)
{
    position.frame -= zero.frame;
    return position;
}

} // namespace

// ---- date-time texts ----

std::string CDevCtlDoc::GetTimeText() const
{
    return times_.DateTime([this] { return CBNLightDoc::GetTimeText(); });
}

std::string CDevCtlDoc::GetDisplayTimeText() const
{
    return times_.DateTime([this] { return CBNLightDoc::GetDisplayTimeText(); });
}

std::string CDevCtlDoc::GetBlockTimeText(int16_t block) const
{
    return times_.DateTime([this, block] { return CBNLightDoc::GetBlockDateTimeText(block); });
}

std::string CDevCtlDoc::GetBlockDisplayTimeText(int16_t block) const
{
    return times_.DateTime([this, block] { return CBNLightDoc::GetBlockDisplayTimeText(block); });
}

std::string CDevCtlDoc::GetRecDateTimeText()
{
    return times_.DateTime([this] { return GetCurBlockTimeText(4); });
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
    return times_.Position(position, WithFineDigits());
}

std::string CDevCtlDoc::GetCurrentTimeText()
{
    return PositionTimeText(FromZero(GetCurFrame(), zeroPosition_));
}

std::string CDevCtlDoc::GetStartTimeText()
{
    if (!IsConnected())
        return win::FormatString("%ld", static_cast<long>(GetStartFrame().frame));
    return PositionTimeText(FromZero(GetStartFrame(), zeroPosition_));
}

std::string CDevCtlDoc::GetEndTimeText()
{
    if (!IsConnected())
        return win::FormatString("%ld", static_cast<long>(GetEndFrame().frame));
    return PositionTimeText(FromZero(GetEndFrame(), zeroPosition_));
}

std::string CDevCtlDoc::GetFirstFrameTimeText()
{
    return PositionTimeText(FromZero(GetFirstFrame(), zeroPosition_));
}

std::string CDevCtlDoc::GetLastFrameTimeText()
{
    return PositionTimeText(FromZero(GetLastFrame(), zeroPosition_));
}

std::string CDevCtlDoc::GetSaveStartTimeText()
{
    return times_.Position(FromZero(GetSaveStartFrame(), zeroPosition_), false);
}

std::string CDevCtlDoc::GetSaveEndTimeText()
{
    return times_.Position(FromZero(GetSaveEndFrame(), zeroPosition_), false);
}

std::string CDevCtlDoc::GetCurTimeText()
{
    return times_.Position(zeroPosition_, false);
}

// ---- frame counts as times ----

std::string CDevCtlDoc::GetRecDurationText()
{
    if (!IsConnected())
        return "---";
    return times_.FrameCount(GetRecFrameCount(), WithFineDigits());
}

std::string CDevCtlDoc::GetRecTriggerTimeText()
{
    if (!IsConnected())
        return "---";
    return times_.FrameCount(GetRecTriggerFrame(), WithFineDigits());
}

// ---- the trigger within its frame ----

double CDevCtlDoc::GetTriggerOffsetInFrame()
{
    const std::string blockTime = StampAsDateTime(GetBlockListInfoText(), 20);
    const std::string triggerTime = StampAsDateTime(GetPlayParam3046Text(), 21);
    const std::string shutter = GetPlayShutterSpeed();
    if (blockTime.empty() || triggerTime.empty() || shutter.empty())
        return -10.0;
    return TimeOffsetInFrame(blockTime, triggerTime, shutter, win::FormatString("%d", GetRecordRate()));
}

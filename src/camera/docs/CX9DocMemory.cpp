// The X9 camera's recorded memory as the document mirrors it: positions and
// ranges kept in camera parameters (blank-separated fields), the block list
// rebuilt from them, the end of a recording and the play speed.

#include "camera/docs/CX9Doc.h"

#include "docview/PlayRate.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

namespace {

constexpr int16_t kPlayRangeParam = 3012;
constexpr int16_t kSaveRangeParam = 3047;
constexpr int16_t kRecordedFramesParam = 3998;
constexpr int16_t kBlockInfoParam = 3015;
constexpr int16_t kDateTimeParam = 3046;
constexpr int16_t kRecordingStateParam = 3501;
constexpr int16_t kRecordedLengthParam = 2512;
constexpr int16_t kPlaySpeedParam = 1025;
constexpr int16_t kPlayCommentParam = 3014;
constexpr int32_t kFastestSpeed = 7;
constexpr const char* kPlaySpeeds = "7,6,5,4,3,2,1,0";

std::string RangeText(const BlockFrame& start, const BlockFrame& end)
{
    return win::FormatString("0 %d %d", static_cast<int>(start.frame), static_cast<int>(end.frame));
}

// A position the recorded memory holds: none while no recording is there.
BlockFrame MemoryField(bool unavailable, const X9ParamAccess& camera, int16_t id, size_t field)
{
    return unavailable ? BlockFrame(0, 0) : camera.FrameField(id, field);
}

// "<date-time> first...last": one block's item as the block list reads it.
std::string BlockItemText(const std::string& time, const BlockFrame& first, const BlockFrame& last)
{
    return time + win::FormatString(" %ld...%ld", static_cast<long>(first.frame), static_cast<long>(last.frame));
}

// The ranges of a block item ("<date-time> first...last") become the list's.
void SetRangesFromItem(SBILIST& list, const std::string& item, int32_t timeFormat)
{
    list.SetRanges(ParseBlockRangeList(item, timeFormat));
}

} // namespace

bool CX9Doc::IsPlayDataUnavailable() const
{
    if (!IsConnected())
        return true;
    return win::ParseLeadingInt(access_.Text(kRecordingStateParam)) != 0;
}

BlockFrame CX9Doc::GetStartFrame() const { return MemoryField(IsPlayDataUnavailable(), access_, kPlayRangeParam, 1); }
BlockFrame CX9Doc::GetEndFrame() const { return MemoryField(IsPlayDataUnavailable(), access_, kPlayRangeParam, 2); }
BlockFrame CX9Doc::GetSaveRangeStart() const { return MemoryField(IsPlayDataUnavailable(), access_, kSaveRangeParam, 1); }
BlockFrame CX9Doc::GetSaveRangeEnd() const { return MemoryField(IsPlayDataUnavailable(), access_, kSaveRangeParam, 2); }
BlockFrame CX9Doc::GetFirstFrame() const { return MemoryField(IsPlayDataUnavailable(), access_, kRecordedFramesParam, 0); }
BlockFrame CX9Doc::GetLastFrame() const { return MemoryField(IsPlayDataUnavailable(), access_, kRecordedFramesParam, 1); }

bool CX9Doc::GetPlayRange(BlockFrame& start, BlockFrame& end) const
{
    start = GetStartFrame();
    end = GetEndFrame();
    return true;
}

win::BOOL CX9Doc::SetStartFrame(const BlockFrame& position)
{
    return SetPlayRange(position, GetEndFrame()) != 0 ? win::TRUE : win::FALSE;
}

win::BOOL CX9Doc::SetEndFrame(const BlockFrame& position)
{
    return SetPlayRange(GetStartFrame(), position) != 0 ? win::TRUE : win::FALSE;
}

int CX9Doc::SetPlayRange(const BlockFrame& start, const BlockFrame& end)
{
    if (access_.Control() != nullptr)
        access_.Write(kPlayRangeParam, RangeText(start, end));
    ShowPlayRange(start, end);
    return 1;
}

void CX9Doc::ShowPlayRange(const BlockFrame& start, const BlockFrame& end)
{
    SetRangesFromItem(*GetBlockListPtr(), BlockItemText(GetDisplayTimeText(), start, end), blockTextFormat);
    PublishBlockList();
    ApplyPlayRange(start, end);
}

int CX9Doc::SetPlayRange(int32_t block, int32_t startFrame, int32_t endFrame)
{
    return SetPlayRange(BlockFrame(static_cast<int16_t>(block), startFrame),
                        BlockFrame(static_cast<int16_t>(block), endFrame));
}

int CX9Doc::SetSaveRange(const BlockFrame& start, const BlockFrame& end)
{
    return access_.Write(kSaveRangeParam, RangeText(start, end));
}

int CX9Doc::SetSaveRangeStart(const BlockFrame& position)
{
    return SetSaveRange(position, GetSaveRangeEnd());
}

int CX9Doc::SetSaveRangeEnd(const BlockFrame& position)
{
    return SetSaveRange(GetSaveRangeStart(), position);
}

int32_t CX9Doc::GetRecordedLength(int kind)
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return 0;
    if (kind != 0)
        return static_cast<int32_t>(win::ParseLeadingInt(access_.Text(kRecordedLengthParam)));
    return CountFrames(GetSaveRangeStart(), GetSaveRangeEnd());
}

std::string CX9Doc::GetDisplayTimeText() const
{
    return access_.Text(kDateTimeParam);
}

int CX9Doc::SetFirstLastFrames(const BlockFrame& first, const BlockFrame& last)
{
    CBNLightDoc::SetFirstFrame(first);
    CBNLightDoc::SetLastFrame(last);
    return 1;
}

void CX9Doc::ApplyPlayRange(const BlockFrame& start, const BlockFrame& end)
{
    CBNLightDoc::SetStartFrame(start);
    CBNLightDoc::SetEndFrame(end);
}

int CX9Doc::RefreshBlockInfo()
{
    const BlockFrame first = GetFirstFrame();
    const BlockFrame last = GetLastFrame();
    const BlockFrame start = GetStartFrame();
    const BlockFrame end = GetEndFrame();
    ParseBlockText(0, BlockItemText(GetDisplayTimeText(), first, last));
    SetRangesFromItem(*GetBlockListPtr(), BlockItemText(GetDisplayTimeText(), start, end), blockTextFormat);
    PublishBlockList();
    return 1;
}

void CX9Doc::RebuildBlockListFromRange()
{
    ShowPlayRange(GetStartFrame(), GetEndFrame());
}

void CX9Doc::RefreshAllRanges()
{
    const BlockFrame start = GetStartFrame();
    const BlockFrame end = GetEndFrame();
    const BlockFrame first = GetFirstFrame();
    const BlockFrame last = GetLastFrame();
    RefreshBlockInfo();
    SetFirstLastFrames(first, last);
    SetPlayRange(start, end);
}

SBILIST CX9Doc::BuildBlockList() const
{
    SBILIST list = GetBlockList();
    if (access_.Control() == nullptr)
        return list;
    const std::string info = access_.Text(kBlockInfoParam);
    if (!info.empty())
        list.Parse(0, info, blockTextFormat);
    const std::string item = BlockItemText(GetDisplayTimeText(), GetSaveRangeStart(), GetSaveRangeEnd());
    if (!item.empty() && item != "0") {
        const BlockRangeList ranges = ParseBlockRangeList(item, blockTextFormat);
        if (!ranges.empty())
            list.SetRanges(ranges);
    }
    return list;
}

int CX9Doc::OnRecordEnded()
{
    if (access_.Control() == nullptr)
        return 0;
    RefreshBlockInfo();
    SetFirstLastFrames(GetFirstFrame(), GetLastFrame());
    SetPlayRange(GetStartFrame(), GetEndFrame());
    const BlockFrame current = GetCurFrame();
    requestedFrame_ = current.frame;
    SetCurFrame(BlockFrame(0, current.frame));
    // The comment is written back with the camera's own text.
    access_.Write(kPlayCommentParam, access_.Text(kPlayCommentParam));
    return 1;
}

int CX9Doc::GetPlaySpeedList(std::vector<std::string>& list)
{
    std::vector<std::string> speeds;
    SplitCString(kPlaySpeeds, ',', speeds, false);
    list.insert(list.end(), speeds.begin(), speeds.end());
    return 1;
}

int CX9Doc::SetPlaySpeedIndex(int32_t index)
{
    return SetPlaySpeedCode(win::FormatString("%d", static_cast<int>(kFastestSpeed - index)));
}

std::string CX9Doc::GetPlaySpeedCode() const
{
    return access_.Text(kPlaySpeedParam);
}

int CX9Doc::SetPlaySpeedCode(const std::string& code)
{
    if (access_.Control() == nullptr)
        return 0;
    return code == GetPlaySpeedCode() ? 1 : access_.Write(kPlaySpeedParam, code);
}

void CX9Doc::RestorePlaySpeed()
{
    playRate_.speedIndex = playRate_.pendingSpeedIndex;
    SetPlaySpeedIndex(playRate_.speedIndex);
}

int CX9Doc::ApplyPlayRate(const std::string& rateText)
{
    // The entry the label names, not the one a rebuilt table starts on.
    CPlayRate rates = *PlaybackSnapshot()->rates;
    if (!rates.SelectByLabel(rateText, GetPlayRateTableType()))
        return 0;
    playRate_.speedIndex = rates.GetIndex();
    return ApplyPlaySpeed();
}

void CX9Doc::SelectPlayRateItem(int32_t item)
{
    const std::string text = Host().PlayRateListItemText(item);
    if (!text.empty())
        SetPlayRateLabel(text);
}

int CX9Doc::SetCameraPlayRateText(const std::string& text)
{
    return SetPlaySpeedCode(text);
}

std::string CX9Doc::GetCameraPlayRateText()
{
    return access_.Control() != nullptr ? GetPlaySpeedCode() : "---";
}

// The X9 camera's recorded memory as the document mirrors it: positions and
// ranges kept in camera parameters (blank-separated fields), the block list
// rebuilt from them, the end of a recording and the play speed.

#include "camera/docs/CX9Doc.h"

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

} // namespace

BlockFrame CX9Doc::FrameField(int16_t id, size_t field, bool memory) const
{
    if (control_ == nullptr || (memory && IsPlayDataUnavailable()))
        return BlockFrame(0, 0);
    std::vector<std::string> fields;
    SplitCString(CameraText(id), ' ', fields, false);
    if (field >= fields.size())
        return BlockFrame(0, 0);
    return BlockFrame(0, static_cast<int32_t>(win::ParseLeadingInt(fields[field])));
}

bool CX9Doc::IsPlayDataUnavailable() const
{
    if (!IsConnected())
        return true;
    return win::ParseLeadingInt(CameraText(kRecordingStateParam)) != 0;
}

BlockFrame CX9Doc::GetStartFrame() const { return FrameField(kPlayRangeParam, 1, true); }
BlockFrame CX9Doc::GetEndFrame() const { return FrameField(kPlayRangeParam, 2, true); }
BlockFrame CX9Doc::GetSaveRangeStart() const { return FrameField(kSaveRangeParam, 1, true); }
BlockFrame CX9Doc::GetSaveRangeEnd() const { return FrameField(kSaveRangeParam, 2, true); }
BlockFrame CX9Doc::GetFirstFrame() const { return FrameField(kRecordedFramesParam, 0, true); }
BlockFrame CX9Doc::GetLastFrame() const { return FrameField(kRecordedFramesParam, 1, true); }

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
    if (control_ != nullptr)
        WriteParam(kPlayRangeParam, RangeText(start, end));
    SetBlocksFromItem(BlockItemText(start, end));
    ApplyPlayRange(start, end);
    return 1;
}

int CX9Doc::SetPlayRange(int32_t block, int32_t startFrame, int32_t endFrame)
{
    return SetPlayRange(BlockFrame(static_cast<int16_t>(block), startFrame),
                        BlockFrame(static_cast<int16_t>(block), endFrame));
}

int CX9Doc::SetSaveRange(const BlockFrame& start, const BlockFrame& end)
{
    return WriteParam(kSaveRangeParam, RangeText(start, end));
}

int32_t CX9Doc::GetRecordedLength(int kind)
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return 0;
    if (kind != 0)
        return static_cast<int32_t>(win::ParseLeadingInt(CameraText(kRecordedLengthParam)));
    return CountFrames(GetSaveRangeStart(), GetSaveRangeEnd());
}

std::string CX9Doc::GetDisplayTimeText() const
{
    return CameraText(kDateTimeParam);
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

std::string CX9Doc::BlockItemText(const BlockFrame& first, const BlockFrame& last) const
{
    return GetDisplayTimeText() +
           win::FormatString(" %ld...%ld", static_cast<long>(first.frame), static_cast<long>(last.frame));
}

void CX9Doc::SetBlocksFromItem(const std::string& item)
{
    SBILIST* list = GetBlockListPtr();
    list->SetRanges(ParseBlockRangeList(item, blockTextFormat));
    PublishBlockList();
}

int CX9Doc::RefreshBlockInfo()
{
    const BlockFrame first = GetFirstFrame();
    const BlockFrame last = GetLastFrame();
    const BlockFrame start = GetStartFrame();
    const BlockFrame end = GetEndFrame();
    ParseBlockText(0, BlockItemText(first, last));
    playRangeInfo_ = BlockItemText(start, end);
    SetBlocksFromItem(playRangeInfo_);
    return 1;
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
    if (control_ == nullptr)
        return list;
    const std::string info = CameraText(kBlockInfoParam);
    if (!info.empty())
        list.Parse(0, info, blockTextFormat);
    const std::string item = BlockItemText(GetSaveRangeStart(), GetSaveRangeEnd());
    if (!item.empty() && item != "0") {
        const BlockRangeList ranges = ParseBlockRangeList(item, blockTextFormat);
        if (!ranges.empty())
            list.SetRanges(ranges);
    }
    return list;
}

int CX9Doc::OnRecordEnded()
{
    if (control_ == nullptr)
        return 0;
    RefreshBlockInfo();
    SetFirstLastFrames(GetFirstFrame(), GetLastFrame());
    SetPlayRange(GetStartFrame(), GetEndFrame());
    const BlockFrame current = GetCurFrame();
    requestedFrame_ = current.frame;
    SetCurFrame(BlockFrame(0, current.frame));
    // The comment is written back with the camera's own text.
    WriteParam(kPlayCommentParam, CameraText(kPlayCommentParam));
    return 1;
}

int CX9Doc::GetPlayRateList(std::vector<std::string>& list)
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
    return CameraText(kPlaySpeedParam);
}

int CX9Doc::SetPlaySpeedCode(const std::string& code)
{
    if (control_ == nullptr)
        return 0;
    return code == GetPlaySpeedCode() ? 1 : WriteParam(kPlaySpeedParam, code);
}

void CX9Doc::ApplyPlaySpeedIndex()
{
    playRate_.speedIndex = playRate_.pendingSpeedIndex;
    SetPlaySpeedIndex(playRate_.speedIndex);
}

int CX9Doc::SetCameraPlayRateText(const std::string& text)
{
    return SetPlaySpeedCode(text);
}

std::string CX9Doc::GetCameraPlayRateText()
{
    return control_ != nullptr ? GetPlaySpeedCode() : "---";
}

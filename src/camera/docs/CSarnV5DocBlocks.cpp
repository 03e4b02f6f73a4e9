#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraWordHelpers.h"
#include "camera/docs/SarnV5ChipRules.h"
#include "camparam/CameraTypeTables.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"

#include <cstdio>

// The camera's recorded ranges (3515), save ranges (3516) and current
// frame (3001), read afresh on every call.

namespace {

constexpr int32_t kRecordedRangesParam = SarnV5BlockRanges::kRecordedRangesParam;
constexpr int32_t kSaveRangesParam = SarnV5BlockRanges::kSaveRangesParam;
constexpr int32_t kCurrentFrameParam = 3001;
constexpr int32_t kFrameDataSizeParam = 3508;
constexpr int32_t kChipBlockParam = 1573;
constexpr int32_t kBlockInfoParam = 3015;
constexpr int32_t kRecTriggerModeParam = 3005;
constexpr int32_t kRecModeParam = 3038;
constexpr int32_t kRecEstParam = 3036;
constexpr int32_t kTriggerTimesParam = 3046;
constexpr int32_t kEventTimesParam = 3517;

bool NoRanges(const std::string& text)
{
    return text.empty() || text == "0";
}

} // namespace

int CSarnV5Doc::RangeLink::WriteText(int32_t chip, int32_t id, const std::string& text)
{
    return chip == -1 ? doc_.SetParamText(id, text) : doc_.SetParamAt(chip, id, text);
}

// The first and last recorded positions (3515); (0, 0) without a recording.
BlockFrame CSarnV5Doc::GetStartFrame() const
{
    const BlockRangeList list = ranges_.Read(kRecordedRangesParam);
    if (list.empty())
        return {0, 0};
    const int16_t used = list.FirstUsedBlock();
    if (used < 0)
        return GetFirstFrame();
    const BlockRange record = SarnV5BlockRanges::At(list, used);
    return ranges_.InListMode({record.block, record.start});
}

BlockFrame CSarnV5Doc::GetEndFrame() const
{
    const BlockRangeList list = ranges_.Read(kRecordedRangesParam);
    if (list.empty())
        return {0, 0};
    const int16_t used = list.LastUsedBlock();
    if (used < 0)
        return GetLastFrame();
    const BlockRange record = SarnV5BlockRanges::At(list, used);
    return ranges_.InListMode({record.block, record.end});
}

// The save range (3516), else the download range at the play rate.
BlockFrame CSarnV5Doc::GetSaveStartFrame()
{
    const BlockRangeList list = ranges_.Read(kSaveRangesParam);
    if (!list.empty() && list.FirstUsedBlock() != -1) {
        const BlockRange record = SarnV5BlockRanges::At(list, list.FirstUsedBlock());
        return ranges_.InListMode({record.block, record.start});
    }
    return ranges_.InListMode(TimeToBlockFrame(static_cast<int32_t>(win::ParseLeadingInt(GetPlayFrameRateStr()))));
}

BlockFrame CSarnV5Doc::GetSaveEndFrame()
{
    const BlockRangeList list = ranges_.Read(kSaveRangesParam);
    if (!list.empty() && list.FirstUsedBlock() != -1) {
        const BlockRange record = SarnV5BlockRanges::At(list, list.LastUsedBlock());
        return ranges_.InListMode({record.block, record.end});
    }
    return ranges_.InListMode(TimeToBlockFrameEnd(static_cast<int32_t>(win::ParseLeadingInt(GetPlayFrameRateStr()))));
}

int32_t CSarnV5Doc::GetSaveFrameCount()
{
    int32_t count = 0;
    for (const BlockRange& record : ranges_.Read(kSaveRangesParam)) {
        if (record.start == record.end)
            count += 1;
        else if (record.start < record.end)
            count += record.end - record.start + 1;
        else if (!(record.start == 0 && record.end == -1))
            count += 2;
    }
    return count;
}

int64_t CSarnV5Doc::GetRecordedDataSize()
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return 0;
    BlockFrame first;
    BlockFrame last;
    GetRecordedRange(first, last);
    const int64_t frames = static_cast<int64_t>(last.frame) - first.frame + 1;
    return frames * GetParamLong(kFrameDataSizeParam) + DeviceTypeToSizeFactor(GetDevType(), false);
}

// False without a recording; the outputs stay when no record is used.
bool CSarnV5Doc::GetRecordedRange(BlockFrame& first, BlockFrame& last) const
{
    return ranges_.RecordedRange(first, last);
}

// (first, last) of the record at the position; (0, -1) past the list.
BlockRange CSarnV5Doc::GetRecordedBlockRange(int16_t position) const
{
    const BlockRange record = ranges_.RecordAt(kRecordedRangesParam, position);
    return {0, record.start, record.end};
}

BlockRange CSarnV5Doc::GetSaveBlockRange(int16_t position) const
{
    const BlockRange record = ranges_.RecordAt(kSaveRangesParam, position);
    return {0, record.start, record.end};
}

// Reloads the block list's ranges from 3515; false without a recording.
bool CSarnV5Doc::RefreshBlockList()
{
    const std::string text = GetParamText(kRecordedRangesParam);
    const bool recorded = !NoRanges(text);
    if (recorded) {
        SetLastRecRangeText(text);
        blockList.SetRanges(ParseBlockRangeList(text, trigTextFormat));
        PublishBlockList();
    }
    chipBlock_ = CameraHasHeads() != 0 && !GetParamText(kChipBlockParam).empty();
    return recorded;
}

// Reloads the recording's mode, block list, trigger and event times and
// EST code when the camera reports a changed recording; the block-list
// refresh's answer.
int CSarnV5Doc::RefreshRecordedInfo()
{
    trigMode = TriggerModeFromText(IsPlayDataUnavailable() ? std::string() : GetParamText(kRecTriggerModeParam));
    const std::string modeText = GetParamText(kRecModeParam);
    int16_t listKind = 0;
    if (modeText.find("BURST") != std::string::npos) {
        trigMode = 4;
        listKind = 1;
    } else if (modeText.find("MULTI") != std::string::npos) {
        listKind = 2;
    } else if (modeText == "LINEAR") {
        trigMode = 5;
        listKind = 3;
    }

    bool refreshed = false;
    const std::string info = GetParamText(kBlockInfoParam);
    if (!info.empty()) {
        bool changed = false;
        if (info != appliedBlockInfo_) {
            ParseBlockText(listKind, info);
            appliedBlockInfo_ = info;
            changed = true;
        }
        refreshed = RefreshBlockList();
        if (refreshed || changed)
            BuildBlockMarks(blockList);
    }
    UpdatePlayInfoRecords();
    std::vector<std::string> est;
    SplitString(GetParamText(kRecEstParam), ' ', est);
    SetEstMode(static_cast<uint16_t>(EstModeCode(est.empty() ? std::string() : est.front())));
    return refreshed ? 1 : 0;
}

// The trigger-time (3046) and event-time (3517) lists; the event list's answer.
bool CSarnV5Doc::UpdatePlayInfoRecords()
{
    trigTimeList.Parse(GetParamText(kTriggerTimesParam), trigTextFormat);
    return eventTimeList.Parse(GetParamText(kEventTimesParam), trigTextFormat);
}

// The text of 3001; false, with a trace line, unless it has three fields.
bool CSarnV5Doc::GetCurrentFrameText(std::string& text) const
{
    text = GetParamText(kCurrentFrameParam);
    std::vector<std::string> pieces;
    SplitString(text, ',', pieces);
    if (pieces.size() == 3)
        return true;
    DebugTraceFormat(0, "get:idCurrentFrame format err %s\n", text.c_str());
    return false;
}

BlockFrame CSarnV5Doc::GetCurFrame() const
{
    std::string text;
    GetCurrentFrameText(text);
    if (text.empty())
        return {0, 0};
    int block = 0;
    long frame = 0;
    std::sscanf(text.c_str(), "%d,%ld", &block, &frame);
    if (block < 0)
        block = 0;
    return ranges_.InListMode({static_cast<int16_t>(block), static_cast<int32_t>(frame)});
}

// Moves the camera's current frame (3001); the document's follows once
// the camera took it.
int CSarnV5Doc::SetCameraCurrentFrame(const BlockFrame& position)
{
    if (!IsConnected() || IsPlayDataUnavailable())
        return 0;
    BlockFrame target = position;
    if (blockList.IsBurstMode() && !blockList.IndexToBlockFrame(position.frame, target.block, target.frame))
        return 0;
    const std::string text =
        win::FormatString("%ld %ld", static_cast<long>(target.block), static_cast<long>(target.frame));
    int result = 1;
    if (chipBlock_ || !IsMultiChipSelection()) {
        // A full-resolution transfer that plays moves the camera itself.
        if (!(GetFullResRequest() != 0 && IsPlaying()))
            result = SetParamText(kCurrentFrameParam, text);
    } else {
        // Chips in use: the position goes to the first selected chip, else
        // to the chip the document's title numbers.
        result = SetParamAt(sarnv5chips::SelectedChip(chipSel_, GetTitle()), kCurrentFrameParam, text);
    }
    // Remembered only once the camera took the position, so a position
    // sent later is not skipped as unchanged.
    if (result != 0) {
        positions_.Synced(target);
        CBNLightDoc::SetCurFrame(position);
    }
    return result;
}

// The recording's block-list information (3015).
std::string CSarnV5Doc::GetBlockInfoText() const
{
    return GetParamText(kBlockInfoParam);
}

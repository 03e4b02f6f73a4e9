#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraWordHelpers.h"
#include "camparam/CameraTypeTables.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"

#include <cstdio>

// The camera's recorded ranges (3515), save ranges (3516) and current
// frame (3001), read afresh on every call.

namespace {

constexpr int32_t kRecordedRangesParam = 3515;
constexpr int32_t kSaveRangesParam = 3516;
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

BlockRange RecordAt(const BlockRangeList& list, int16_t position)
{
    if (position < 0 || static_cast<size_t>(position) >= list.size())
        return {};
    return list[static_cast<size_t>(position)];
}

} // namespace

BlockRangeList CSarnV5Doc::ReadRangeList(int32_t id) const
{
    const std::string text = GetParamText(id);
    if (NoRanges(text))
        return {};
    // Items that do not parse are skipped.
    return ParseBlockRangeList(text, trigTextFormat);
}

BlockFrame CSarnV5Doc::InListMode(BlockFrame position) const
{
    if (blockList.IsBurstMode())
        position.block = 0;
    return position;
}

BlockFrame CSarnV5Doc::GetStartFrame() const
{
    const BlockRangeList list = ReadRangeList(kRecordedRangesParam);
    if (list.empty())
        return {0, 0};
    const int16_t used = list.FirstUsedBlock();
    if (used < 0)
        return GetFirstFrame();
    const BlockRange record = RecordAt(list, used);
    return InListMode({record.block, record.start});
}

BlockFrame CSarnV5Doc::GetEndFrame() const
{
    const BlockRangeList list = ReadRangeList(kRecordedRangesParam);
    if (list.empty())
        return {0, 0};
    const int16_t used = list.LastUsedBlock();
    if (used < 0)
        return GetLastFrame();
    const BlockRange record = RecordAt(list, used);
    return InListMode({record.block, record.end});
}

BlockFrame CSarnV5Doc::GetSaveStartFrame()
{
    const BlockRangeList list = ReadRangeList(kSaveRangesParam);
    if (!list.empty() && list.FirstUsedBlock() != -1) {
        const BlockRange record = RecordAt(list, list.FirstUsedBlock());
        return InListMode({record.block, record.start});
    }
    return InListMode(TimeToBlockFrame(static_cast<int32_t>(win::ParseLeadingInt(GetPlayFrameRateStr()))));
}

BlockFrame CSarnV5Doc::GetSaveEndFrame()
{
    const BlockRangeList list = ReadRangeList(kSaveRangesParam);
    if (!list.empty() && list.FirstUsedBlock() != -1) {
        const BlockRange record = RecordAt(list, list.LastUsedBlock());
        return InListMode({record.block, record.end});
    }
    return InListMode(TimeToBlockFrameEnd(static_cast<int32_t>(win::ParseLeadingInt(GetPlayFrameRateStr()))));
}

int32_t CSarnV5Doc::GetSaveFrameCount()
{
    int32_t count = 0;
    for (const BlockRange& record : ReadRangeList(kSaveRangesParam)) {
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

bool CSarnV5Doc::GetRecordedRange(BlockFrame& first, BlockFrame& last) const
{
    // A camera with chip ranges (1573) reports them there, else its
    // recorded blocks (3515) count.
    bool chipRanges = false;
    const BlockRangeList list = ReadChipRangeList(chipRanges);
    const BlockRangeList& ranges = chipRanges ? list : ReadRangeList(kRecordedRangesParam);
    if (ranges.empty())
        return false;
    if (ranges.FirstUsedBlock() != -1) {
        const BlockRange start = RecordAt(ranges, ranges.FirstUsedBlock());
        const BlockRange end = RecordAt(ranges, ranges.LastUsedBlock());
        first = InListMode({start.block, start.start});
        last = InListMode({end.block, end.end});
    }
    return true;
}

BlockRange CSarnV5Doc::GetRecordedBlockRange(int16_t position) const
{
    const BlockRange record = RecordAt(ReadRangeList(kRecordedRangesParam), position);
    return {0, record.start, record.end};
}

BlockRange CSarnV5Doc::GetSaveBlockRange(int16_t position) const
{
    const BlockRange record = RecordAt(ReadRangeList(kSaveRangesParam), position);
    return {0, record.start, record.end};
}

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

bool CSarnV5Doc::UpdatePlayInfoRecords()
{
    trigTimeList.Parse(GetParamText(kTriggerTimesParam), trigTextFormat);
    return eventTimeList.Parse(GetParamText(kEventTimesParam), trigTextFormat);
}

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
    return InListMode({static_cast<int16_t>(block), static_cast<int32_t>(frame)});
}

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
        result = SetParamAt(SelectedChip(), kCurrentFrameParam, text);
    }
    // Remembered only once the camera took the position, so a position
    // sent later is not skipped as unchanged.
    if (result != 0) {
        lastSyncPos_ = target;
        CBNLightDoc::SetCurFrame(position);
    }
    return result;
}

std::string CSarnV5Doc::GetBlockInfoText() const
{
    return GetParamText(kBlockInfoParam);
}

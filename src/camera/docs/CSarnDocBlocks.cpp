#include "camera/docs/CSarnDoc.h"
#include "camera/docs/SlicedWait.h"

#include "camparam/CameraTypeTables.h"
#include "camparam/ParamTextHelpers.h"

#include <algorithm>

namespace {

constexpr int32_t kPlayDataInvalidParam = 3021;
constexpr int32_t kRangeStartParam = 3016;
constexpr int32_t kRangeEndParam = 3017;
constexpr int32_t kModeOneRangeParam = 3037;
constexpr int32_t kBlockListParam = 3039;
constexpr int32_t kBlockRangesParam = 3046;
constexpr int32_t kCurrentSegmentParam = 1070;
constexpr int32_t kWholeSaveFramesParam = 2015;
constexpr int32_t kBitsPerPixel = 10;
constexpr uint32_t kConfirmLimitMs = 60000;

// The selected range of a recording in mode 1, written with the range-busy
// flag up; the camera moves its block ranges with it, so they are taken
// again.
int WriteModeOneRange(CSarnDoc& doc, int32_t first, int32_t last)
{
    doc.SetSettingRange(true);
    const int written = doc.SetParamRange(kModeOneRangeParam, first, last);
    doc.SetSettingRange(false);
    doc.RefreshBlockRanges();
    return written;
}

} // namespace

bool CSarnDoc::IsPlayDataUnavailable() const
{
    return !IsConnected() || GetParamBool(kPlayDataInvalidParam);
}

namespace {

bool ReadBlockRanges(const CSarnDoc& doc, int timeFormat, BlockRangeList& items)
{
    const std::string text = doc.GetParamText(kBlockRangesParam);
    if (text.empty())
        return false;
    try {
        items = ParseBlockRangeList(text, timeFormat);
    } catch (const std::exception&) {
        return false;
    }
    return !items.empty();
}

} // namespace

bool CSarnDoc::GetPlayRangeFromCamera(BlockFrame& start, BlockFrame& end) const
{
    if (blockList.mode == 1) {
        int32_t first = 0;
        int32_t last = 0;
        access_.Range(kModeOneRangeParam, first, last);
        start = {0, first};
        end = {0, last};
        return true;
    }
    BlockRangeList items;
    if (!ReadBlockRanges(*this, blockList.timeFormat, items))
        return false;
    // The used items' block numbers index the item list.
    const int16_t first = items.FirstUsedBlock();
    const int16_t last = items.LastUsedBlock();
    if (first < 0 || last < 0 || static_cast<size_t>(first) >= items.size() ||
        static_cast<size_t>(last) >= items.size())
        return false;
    start = {items[static_cast<size_t>(first)].block, items[static_cast<size_t>(first)].start};
    end = {items[static_cast<size_t>(last)].block, items[static_cast<size_t>(last)].end};
    return true;
}

BlockFrame CSarnDoc::GetStartFrame() const
{
    if (blockList.mode == 1)
        return {0, GetParamLong(kRangeStartParam)};
    BlockFrame start;
    BlockFrame end;
    return GetPlayRangeFromCamera(start, end) ? start : BlockFrame{0, 0};
}

BlockFrame CSarnDoc::GetEndFrame() const
{
    if (blockList.mode == 1)
        return {0, GetParamLong(kRangeEndParam)};
    BlockFrame start;
    BlockFrame end;
    return GetPlayRangeFromCamera(start, end) ? end : BlockFrame{0, 0};
}

int CSarnDoc::SetRangeStartOnCamera(const BlockFrame& position, bool redraw)
{
    if (IsPlayDataUnavailable())
        return 0;
    if (blockList.mode == 1) {
        int32_t first = 0;
        int32_t last = 0;
        access_.Range(kModeOneRangeParam, first, last);
        if (position.frame == first)
            return 1;
        return WriteModeOneRange(*this, position.frame, std::max(last, position.frame));
    }
    const BlockFrame current = GetCurFrame();
    BlockFrame start;
    BlockFrame end;
    GetPlayRangeFromCamera(start, end);
    if (position > end)
        SetRangeEndOnCamera(position, redraw);
    const bool set = blockList.SetRangeStart(static_cast<int16_t>(node_), position.block, position.frame);
    if (set)
        CBNLightDoc::SetStartFrame(position);
    if (blockList.mode == 2 && redraw)
        SetCurFrame(current);
    return set ? 1 : 0;
}

int CSarnDoc::SetRangeEndOnCamera(const BlockFrame& position, bool redraw)
{
    if (IsPlayDataUnavailable())
        return 0;
    if (blockList.mode == 1) {
        int32_t first = 0;
        int32_t last = 0;
        access_.Range(kModeOneRangeParam, first, last);
        if (position.frame == last)
            return 1;
        return WriteModeOneRange(*this, std::min(first, position.frame), position.frame);
    }
    const BlockFrame current = GetCurFrame();
    BlockFrame start;
    BlockFrame end;
    GetPlayRangeFromCamera(start, end);
    if (position < start)
        SetRangeStartOnCamera(position, redraw);
    const bool set = blockList.SetRangeEnd(static_cast<int16_t>(node_), position.block, position.frame);
    if (set)
        CBNLightDoc::SetEndFrame(position);
    if (blockList.mode == 2 && redraw)
        SetCurFrame(current);
    return set ? 1 : 0;
}

int CSarnDoc::SetRangeOnCamera(const BlockFrame& start, const BlockFrame& end, bool redraw)
{
    if (IsPlayDataUnavailable())
        return 0;
    if (blockList.mode == 1) {
        int32_t first = 0;
        int32_t last = 0;
        access_.Range(kModeOneRangeParam, first, last);
        bool written = true;
        SetSettingRange(true);
        if (start.frame != first) {
            first = start.frame;
            last = std::max(last, start.frame);
            written = SetParamRange(kModeOneRangeParam, first, last) == 1;
        }
        if (end.frame != last) {
            first = std::min(first, end.frame);
            last = end.frame;
            written = SetParamRange(kModeOneRangeParam, first, last) == 1 && written;
        }
        SetSettingRange(false);
        RefreshBlockRanges();
        return written ? 1 : 0;
    }
    const BlockFrame current = GetCurFrame();
    // Every block is written even after a refused one; the answer says
    // whether the camera took them all.
    bool written = true;
    for (const SbiBlock& block : blockList.blocks) {
        if (SetParamLong(3044, block.number) != 1) {
            written = false;
            continue;
        }
        if (SetParamRange(kModeOneRangeParam, std::clamp(start.frame, block.first, std::max(block.first, block.last)),
                          std::clamp(end.frame, block.first, std::max(block.first, block.last))) != 1)
            written = false;
    }
    if (blockList.mode == 2 && redraw)
        SetCurFrame(current);
    return written ? 1 : 0;
}

int64_t CSarnDoc::GetRecordedFrameTotal() const
{
    const std::string text = GetParamText(kBlockListParam);
    if (text.empty() || text == "0")
        return 0;
    BlockRangeList items;
    try {
        items = ParseBlockRangeList(text, blockList.timeFormat);
    } catch (const std::exception&) {
        return 0;
    }
    int64_t total = 0;
    for (const BlockRange& item : items) {
        if (item.start == item.end)
            total += 1;
        else if (item.start < item.end)
            total += static_cast<int64_t>(item.end) - item.start + 1;
        else
            total += 2;
    }
    return total;
}

int CSarnDoc::RefreshBlockRanges()
{
    const std::string text = GetParamText(kBlockRangesParam);
    if (text.empty() || text == keptBlockRangeText_)
        return 0;
    keptBlockRangeText_ = text;
    BlockRangeList items;
    try {
        items = ParseBlockRangeList(text, blockList.timeFormat);
    } catch (const std::exception&) {
        return 0;
    }
    blockList.SetRanges(items);
    return 1;
}

int64_t CSarnDoc::GetSaveFrameCount(bool all)
{
    if (IsPlayDataUnavailable())
        return 0;
    if (all)
        return GetParamLong(kWholeSaveFramesParam);
    BlockFrame start;
    BlockFrame end;
    GetPlayRangeFromCamera(start, end);
    return static_cast<int64_t>(end.frame) - start.frame + 1;
}

int64_t CSarnDoc::GetPlayRangeByteSize()
{
    if (IsPlayDataUnavailable())
        return 0;
    return GetSaveFrameCount(false) * GetPlayFrameBytes() + DeviceTypeToSizeFactor(GetDevType(), false);
}

int64_t CSarnDoc::GetRecFrameBytes() { return FrameBytesFromSizeText(GetRecFrameSizeStr(), kBitsPerPixel); }

int64_t CSarnDoc::GetPlayFrameBytes() { return FrameBytesFromSizeText(GetPlayFrameSizeStr(), kBitsPerPixel); }

int CSarnDoc::SetAndConfirm(int32_t id, int32_t value)
{
    confirmPending_ = true;
    commandEndEvent_.Reset();
    if (SetParamLong(id, value) != 1) {
        confirmPending_ = false;
        return 0;
    }
    const bool confirmed = WaitInSlices(GetWaitContext(), [this] { return commandEndEvent_.IsSet(); }, kConfirmLimitMs);
    confirmPending_ = false;
    return confirmed ? 1 : 0;
}

bool CSarnDoc::SelectSegment(int32_t segment)
{
    if (!IsReady())
        return false;
    const int32_t current = GetCurrentSegment();
    if (segment == current || !facts_.Has(SarnV3CameraFacts::kCapSegments))
        return true;
    if (GetSegmentCount() < segment)
        return false;
    segmentChanging_ = true;
    SetSavedSegmentState(IsPlayDataUnavailable() ? 1 : 0, current);
    const int result = SetAndConfirm(kCurrentSegmentParam, segment);
    if (result == 1) {
        SelectSegInfo(current);
        SetSavedSegmentState(IsPlayDataUnavailable() ? 1 : 0, GetCurrentSegment());
        // Both segments changed; the camera's list says how.
        RefreshSegmentStatus({{current, 1}, {segment, 1}});
        UpdateCurSegInfo();
    }
    // The live setting follows the segment now shown (or the one kept, when
    // the camera did not confirm): its frame size may differ.
    WriteLiveSetting(GetLiveSettingText(-1));
    segmentChanging_ = false;
    return result == 1;
}

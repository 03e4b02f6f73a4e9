// The block lists of a recorded-data document as the converter's block
// information gives them, the trigger and event time lists, saved block
// ranges, frame marks seeded from trigger frames, and the recording texts
// that depend on the block list.

#include "recdoc/TvrsDoc.h"

#include "docview/InfoSections.h"
#include "recfile/ConverterGuard.h"
#include "recfile/TvrsConverter.h"
#include "recfile/TvrsFileData.h"

#include <algorithm>

bool BlockTimesValid(const SBILIST& list)
{
    if (!list.IsValid())
        return false;
    return std::all_of(list.blocks.begin(), list.blocks.end(), [](const SbiBlock& b) { return b.time.IsValid(); });
}

int32_t CTvrsDoc::RecordingModeCode()
{
    if (IsBurstRecording())
        return 1;
    if (IsMultiRecording())
        return 2;
    if (IsLinearRecording())
        return 3;
    return 0;
}

SBILIST CTvrsDoc::FileBlockList()
{
    std::lock_guard lock(converterLock_);
    SBILIST list;
    CTvrsConverter* current = fileSet_.GetCurrentConverter();
    if (!current)
        return list;
    std::string text = fileSet_.GetBlockInfoTextAlt();
    if (text.empty())
        text = fileSet_.GetBlockInfoText();
    list.Parse(fileSet_.CombinedBlocks().mode, text, TvrsFileData::GetBlockTimeFormat(*current));
    return list;
}

bool CTvrsDoc::ReloadBlockInfo()
{
    const int32_t code = RecordingModeCode();
    std::string text;
    SBILIST whole;
    {
        std::lock_guard lock(converterLock_);
        text = fileSet_.GetRangeSummaryTextFull();
        whole = WholeRecording(fileSet_.CombinedBlocks());
    }
    if (!text.empty())
        LoadBlockInformation(code, text);
    // The merged list of the parts is the main list: the frames of every
    // part, read without a round trip through its text.
    if (!whole.IsValid()) {
        int32_t first = 0, last = -1;
        std::string start;
        {
            std::lock_guard lock(converterLock_);
            first = fileSet_.GetStartFrame();
            last = fileSet_.GetEndFrame();
            if (CTvrsConverter* c = fileSet_.GetCurrentConverter())
                GuardConverterCall(ConverterCatch::E5, "GetText13", [&] { start = c->GetText13(); });
        }
        whole.SetSingleBlock(first, last, start, family_.timeTextForm ? 2 : 1);
    }
    SetBlockList(whole);
    return true;
}

void CTvrsDoc::LoadBlockInformation(int32_t mode, const std::string&)
{
    std::string trig = GetTrigTimeListText();
    if (trig.empty())
        trig = GetTrigTimeListTextAlt();
    std::string events = GetEventTimeListText();
    if (events.empty())
        events = GetEventTimeListTextAlt();
    SBILIST second = FileBlockList();
    if (second.IsValid())
        second.mode = mode;
    fileBlocks_ = second;
    trigTextFormat = family_.timeTextForm;
    trigTimeList.Parse(trig, family_.timeTextForm);
    eventTimeList.Parse(events, family_.timeTextForm);
}

bool CTvrsDoc::AreBlockTimesValid() const { return BlockTimesValid(fileBlocks_); }

BlockFrame CTvrsDoc::FrameToBlockOffset(int32_t frame) const
{
    for (const SbiBlock& b : fileBlocks_.blocks)
        if (frame >= b.first && frame <= b.last)
            return {b.number, frame - b.first};
    return {0, 0};
}

bool CTvrsDoc::InitFrameMarks(const SBILIST& list)
{
    if (!list.IsValid() || list.mode != 2)
        return false;
    frameMarks.Clear();
    for (const SbiBlock& b : list.blocks) {
        if (!b.IsValid())
            continue;
        // T=0, and the recorded trigger where T=0 moved away from it: the
        // block counts from T=0, so the recorded trigger lies at minus the
        // stored trigger frame.
        int32_t trigger = 0;
        if (ReadTrigFrame(b.number, trigger) && trigger != 0 && trigger != INT32_MIN)
            frameMarks.Insert({b.number, -trigger});
        frameMarks.Insert({b.number, 0});
    }
    PublishFrameMarks();
    if (frameMarks.IsEmpty())
        return false;
    frameMarkState = 0;
    return true;
}

bool CTvrsDoc::ApplyBlockRanges(const std::map<int16_t, std::pair<int32_t, int32_t>>& frameRanges,
                                const std::map<int16_t, std::pair<double, double>>& timeRanges,
                                BlockFrame* firstStart, BlockFrame* position)
{
    const int blocks = blockList.mode == 2 ? 64 : 1;
    const int32_t rate = GetRecordRate();
    bool any = false;
    BlockFrame start, end;
    for (int i = 0; i < blocks; ++i) {
        const auto block = static_cast<int16_t>(i);
        int32_t first = 0, last = 0;
        if (!blockList.GetFrameRange(block, first, last))
            continue;
        int32_t s = 0, e = -1;
        bool have = false;
        if (!frameRanges.empty()) {
            if (auto it = frameRanges.find(block); it != frameRanges.end()) {
                s = it->second.first;
                e = it->second.second;
                have = s <= e;
            }
        } else if (auto it = timeRanges.find(block); it != timeRanges.end()) {
            have = blockList.GetFramesInTimeRange(rate, block, it->second.first, it->second.second, s, e) && s <= e;
        }
        if (have) {
            s = std::clamp(s, first, last);
            e = std::clamp(e, first, last);
        }
        if (!have || s > e) {
            blockList.SetBlockRangeStart(0, block, 0);
            blockList.SetBlockRangeEnd(0, block, -1);
            continue;
        }
        blockList.SetBlockRangeStart(0, block, s);
        blockList.SetBlockRangeEnd(0, block, e);
        if (!any)
            start = {block, s};
        end = {block, e};
        any = true;
    }
    if (!any) {
        start = {blockList.firstBlock, 0};
        end = {blockList.firstBlock, -1};
    } else {
        blockList.firstBlock = start.block;
        blockList.lastBlock = end.block;
    }
    CAviDoc::SetStartFrame(start);
    CAviDoc::SetEndFrame(end);
    if (firstStart)
        *firstStart = start;
    if (position)
        *position = end;
    return any;
}

int CTvrsDoc::RefreshBlockOffsets(int notify)
{
    const BlockFrame previous = ApplyBlockOffsets();
    if (!infoLines.empty())
        RebuildInfoText();
    RefreshPositions(previous.block, previous.frame, notify != 0);
    return 1;
}

void CTvrsDoc::ApplyBlockListHelper()
{
    RewriteRangeTableLines(infoLines, BuildRecordingInfoText(blockList, 0), "Recording Information");
}

void CTvrsDoc::RefreshRecordingInformation()
{
    if (!filesOpen_)
        return;
    int32_t rate = 0;
    std::string numbers;
    {
        std::lock_guard lock(converterLock_);
        rate = fileSet_.GetRecordRateInt();
        if (CTvrsConverter* c = fileSet_.GetCurrentConverter())
            GuardConverterCall(ConverterCatch::E5, "GetText73", [&] { numbers = c->GetText73(); });
    }
    SetRecordRate(rate);
    if (blockList.mode != 2)
        // Block 0's T=0, where the converter's numbers start from.
        frameNumberText_ = MergeFrameNumberText(numbers, 0);
}

std::string CTvrsDoc::GetRecordTimeText()
{
    if (IsBurstRecording() || IsLinearRecording())
        return CBNLightDoc::GetTimeText();
    std::lock_guard lock(converterLock_);
    std::string text;
    if (CTvrsConverter* c = fileSet_.GetCurrentConverter())
        GuardConverterCall(ConverterCatch::E5, "GetText73", [&] { text = c->GetText73(); });
    return text;
}

// What a conversion of a recording asks of its document: the selected
// frames, the event frames, the rate-switch mapping, the scene ranges and
// the file information text written beside the output.

#include "recdoc/TvrsDoc.h"

#include "common/AbsTime.h"
#include "recdoc/TvrsOpenRules.h"
#include "recdoc/TvrsTimingDocument.h"
#include "recfile/ConverterGuard.h"
#include "recfile/FileInformationText.h"
#include "recfile/FrameTimeTable.h"
#include "recfile/TvrsConverter.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recfile/TvrsFileData.h"
#include "strings/StringIds.h"

#include <cstdlib>
#include <sstream>

SBILIST CTvrsDoc::GetConversionBlockList()
{
    std::string text, timeText;
    int32_t first = 0, last = -1;
    {
        std::lock_guard lock(converterLock_);
        text = family_.pz ? fileSet_.GetBlockInfoTextAlt() : fileSet_.GetBlockInfoText();
        if (text.empty() || text == "0") {
            first = fileSet_.GetStartFrame();
            last = fileSet_.GetEndFrame();
            if (CTvrsConverter* c = fileSet_.GetCurrentConverter()) {
                if (family_.pz)
                    GuardConverterCall(ConverterCatch::E5, "GetText198", [&] { timeText = c->GetText198(); });
                if (timeText.empty())
                    GuardConverterCall(ConverterCatch::E5, "GetText13", [&] { timeText = c->GetText13(); });
            }
        }
    }
    if (text.empty() || text == "0") {
        const int layout = family_.timeTextForm == 1 ? 2 : 1;
        std::string formatted;
        bool valid = false;
        try {
            const AbsTime time(timeText, 1, layout, family_.timeTextForm == 1);
            valid = time.IsSet();
            formatted = time.Format(layout);
        } catch (...) {
            valid = false;
        }
        if (!valid)
            throw InvalidBlockTime(
                win::FormatString(win::LoadStringText(IDS_INVALID_ABS_TIME).c_str(), timeText.c_str()));
        if (formatted.size() == 25)
            formatted[21] = ' ';
        if (formatted.size() != 24 && formatted.size() != 25)
            formatted.clear();
        SBILIST single;
        single.SetSingleBlock(first, last, formatted, 0);
        text = single.GetBlockSummaryText();
    }
    const std::string mode = GetRecModeText();
    const auto has = [&mode](const char* part) { return mode.find(part) != std::string::npos; };
    const int32_t code = has("BURST") ? 1 : has("MULTI") ? 2 : has("LINEAR") ? 3 : 0;
    SBILIST list;
    list.Parse(code, text, converterModeFlag_);
    return list;
}

int64_t CTvrsDoc::GetSelectedFrames(BlockRangeList& out) const
{
    const SBILIST list = GetBlockList();
    if (list.IsBurstMode()) {
        const int32_t start = GetStartFrame().frame, end = GetEndFrame().frame;
        out.push_back({0, start, end});
        return static_cast<int64_t>(end) - start + 1;
    }
    int64_t count = 0;
    for (int32_t number = list.firstBlock; number >= 0 && number <= list.lastBlock; ++number) {
        SbiBlock block;
        if (!list.FindBlock(static_cast<int16_t>(number), block) || !block.IsRangeValid())
            continue;
        out.push_back({block.number, block.rangeStart, block.rangeEnd});
        count += static_cast<int64_t>(block.rangeEnd) - block.rangeStart + 1;
    }
    return count;
}

void CTvrsDoc::GetFrameNumberList(std::vector<int32_t>& out)
{
    std::string text;
    {
        std::lock_guard lock(converterLock_);
        if (filesOpen_)
            if (CTvrsConverter* c = fileSet_.GetCurrentConverter())
                GuardConverterCall(ConverterCatch::E5, "GetText73", [&] { text = c->GetText73(); });
    }
    for (int32_t frame : ReadFrameNumbers(text))
        out.push_back(frame);
}

int32_t MapFrameByRateSwitchText(const std::string& text, int32_t frame)
{
    const RateSwitch rateSwitch = ParseRateSwitch(text);
    // A switch without a divisor has no factor: the frame stays.
    if (!rateSwitch.on || rateSwitch.factor == 0)
        return frame;
    return static_cast<int32_t>(MapFrameBySwitch(frame, rateSwitch.factor, rateSwitch.switchFrame));
}

std::string CTvrsDoc::FormatSceneRanges(const SBILIST& scenes)
{
    std::string text = win::FormatString("%d", scenes.GetBlockCount());
    for (int i = 0; i < scenes.GetBlockCount(); ++i) {
        const SbiBlock& scene = scenes.GetBlock(i);
        text += win::FormatString("/%d %d..%d", i, static_cast<int>(scene.first), static_cast<int>(scene.last));
    }
    return text;
}

std::string CTvrsDoc::GetFileInformationText(const SBILIST& blocks, const SBILIST& sourceBlocks,
                                             const std::string& eventOutputFrames,
                                             const std::string& eventSourceFrames,
                                             const std::vector<ConvBlockPlan>& plan, const std::string& fileType,
                                             const std::string& codecName, int32_t fourCC, uint32_t quality,
                                             int flag, int32_t awbFrame)
{
    TvrsTimingDocument timing(*this);
    const SBILIST docBlocks = GetBlockList();
    const int32_t rate = GetRecordRate();
    CTrigTimeList triggers;
    triggers.Parse(GetTrigTimeListText(), docBlocks.timeFormat);

    FileInformationInput info;
    info.blocks = blocks;
    info.fileType = fileType;
    info.effectiveRate = GetEffectiveRecordRate();
    info.sceneRanges = FormatSceneRanges(blocks);
    info.recModeText = GetRecModeText();
    info.codecName = codecName;
    info.fourCC = fourCC;
    info.quality = quality;
    info.flag = flag;
    info.awbFrame = awbFrame;
    info.shutterText = GetShutterText();
    if (flag != 0) {
        if (blocks.mode != 0) {
            BlockTimeTableInput in;
            in.document = &timing;
            in.estMode = GetEstMode();
            in.rate = rate;
            in.triggers = triggers;
            // Every block counts from its T=0, where its trigger frame lies:
            // the table's default of 0.
            ConvBlockTableInput conv;
            conv.blocks = blocks;
            conv.docBlocks = docBlocks;
            std::string blockInfo;
            {
                std::lock_guard lock(converterLock_);
                if (filesOpen_)
                    blockInfo = fileSet_.GetBlockInfoText();
            }
            conv.infoList = SBILIST(1, blockInfo, docBlocks.timeFormat);
            conv.plan = plan;
            conv.selStart = GetStartFrame().frame;
            conv.selEnd = GetEndFrame().frame;
            info.body = GetConvBlockTimeTable(in, conv);
        } else {
            FrameTimeTableInput in;
            in.document = &timing;
            in.estMode = GetEstMode();
            in.rate = rate;
            in.recModeText = info.recModeText;
            in.list = sourceBlocks;
            // Block 0's trigger frame lies at its T=0: the table's default of 0.
            in.triggers = triggers;
            in.events.Parse(GetEventTimeListText(), docBlocks.timeFormat);
            in.eventFrames = GetFrameNumberText();
            ConvFrameEnds ends;
            for (const ConvBlockPlan& block : plan) {
                if (block.blockNo != 0 || block.frames.empty())
                    continue;
                ends = {block.frames.front().output, block.frames.front().source, block.frames.back().output,
                        block.frames.back().source};
                break;
            }
            info.body = GetConvFrameTimeTable(in, ends, sourceBlocks, eventOutputFrames, eventSourceFrames);
        }
    }
    return FileInformationText(info);
}

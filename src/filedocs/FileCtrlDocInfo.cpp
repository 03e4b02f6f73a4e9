// The recording information lines a stored file brought, applied to the
// document: the display settings, the recording's state (trigger mode, time
// formats, block list with its conversion ranges, trigger and event times,
// trigger frames and marks, T=0 settings) and the information text.

#include "filedocs/FileCtrlDoc.h"

#include "docview/InfoRestore.h"
#include "filedocs/InfoText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <cstdlib>

namespace {

bool HasValidBlock(const SBILIST& list)
{
    for (const SbiBlock& block : list.blocks)
        if (block.IsValid())
            return true;
    return false;
}

} // namespace

void CFileCtrlDoc::ApplyInfoText()
{
    infoFlag = infoLines.empty() ? 0 : 1;
    if (const int rate = PositiveInfoNumber(FindInfoValue(infoLines, "Frame_Rate:")))
        SetRecordRate(rate);
    cameraType = FindInfoValue(infoLines, "Type: ");
    if (const int rate = PositiveInfoNumber(FindInfoValue(infoLines, "FRAME_RATE=")))
        SetRecordRate(rate);
    trigModeText = FindInfoValue(infoLines, "Rec Trigger Mode: ");
    if (trigModeText.empty())
        trigModeText = "NORMAL";
    recTimeText = FindInfoValue(infoLines, "Rec_Time_NS:");
    if (recTimeText.empty())
        recTimeText = FindInfoValue(infoLines, "Rec_Time:");
    const std::string est = FindInfoValue(infoLines, "ESTMode:");
    if (!est.empty())
        SetEstMode(EstModeCodeFromText(est));
    if (infoFlag)
        BuildInfoLines();
    else
        ResetBlockList();
    infoLineText.clear();
    BuildBlockInfoLines(infoLineText);
    sensorFilterText = FindInfoValue(infoLines, "Sensor Filter: ");
    if (sensorFilterText == "BW")
        colorTypeText = win::LoadStringText(IDS_BLACK_WHITE);
    else if (!sensorFilterText.empty())
        colorTypeText = win::LoadStringText(IDS_COLOR);
}

void CFileCtrlDoc::BuildInfoLines()
{
    const int32_t listType = RestoreListType();
    ApplyDisplayLines();
    const SBILIST restored = RestoreBlockList(listType);
    LoadFileT0();
    RestoreTriggerTimes();
    if (listType == 1 || listType == 3) {
        const std::string blocks = FindInfoValue(infoLines, "ConversionBlockInfo :");
        if (!blocks.empty()) {
            ApplyConversionBlockInfo(blockList, blocks);
            SetBlockList(blockList);
        }
    }
    FinishRestore(restored);
}

void CFileCtrlDoc::LoadInfoLines(int32_t frameOffset)
{
    RestoreListType();
    ApplyDisplayLines();
    ResetBlockListShifted(frameOffset);
    const SBILIST restored = blockList;
    LoadFileT0();
    RestoreTriggerTimes();
    FinishRestore(restored);
}

int32_t CFileCtrlDoc::RestoreListType()
{
    const std::string trigger = FindInfoValue(infoLines, "TriggerSelect:");
    if (!trigger.empty())
        trigMode = TriggerModeFromText(trigger);
    const int32_t listType = InfoListType(trigMode, std::atoi(FindInfoValue(infoLines, "Blocks :").c_str()));
    trigTextFormat = UsesFineListTimes(infoLines);
    blockTextFormat = UsesFineBlockTimes(infoLines, listType);
    return listType;
}

void CFileCtrlDoc::ApplyDisplayLines()
{
    const std::string topBottom = FindInfoValue(infoLines, "TB_REVERS=");
    const std::string leftRight = FindInfoValue(infoLines, "LR_REVERS=");
    const std::string angle = FindInfoValue(infoLines, "CONVERT_ANGLE=");
    {
        std::lock_guard lock(pipelineLock);
        if (!topBottom.empty())
            CBNLightDoc::SetFlipTopBottom(topBottom == "1");
        if (!leftRight.empty())
            CBNLightDoc::SetFlipLeftRight(leftRight == "1");
        if (!angle.empty()) {
            // Written at that angle and shown as written.
            convertRotation = ConvertAngleFromText(angle);
            CBNLightDoc::SetRotation(convertRotation);
        }
        ++settingsVersion;
    }
    RefreshDisplay();
}

SBILIST CFileCtrlDoc::RestoreBlockList(int32_t listType)
{
    // The kinds' copies of the list are dropped with it.
    ResetBlockList();
    const std::string blockText = SelectBlockText(infoLines, blockTextFormat);
    if (listType == 2) {
        const SBILIST parsed(2, blockText, blockTextFormat);
        const SBILIST list = RestoreMultiTriggerList(parsed, infoLines);
        // Lines that name no converted block cannot say where the file's
        // frames belong: they stay one block over the file.
        if (!HasValidBlock(list))
            return blockList;
        SetBlockList(list);
        blockTrigFrames = TriggerFramesFromLines(infoLines);
        return parsed;
    }
    int32_t start = 0;
    int32_t end = -1;
    const std::string range = FindInfoValue(infoLines, "Conversion Range :");
    // A range that does not read cannot say which frames the file holds: it
    // keeps its own.
    if (range.empty() || !ParseRangeValue(range, start, end))
        return blockList;
    SBILIST restored;
    const SBILIST parsed(listType, blockText, blockTextFormat);
    if ((listType == 1 || listType == 3) && !blockText.empty()) {
        restored = parsed;
        SBILIST clipped = parsed;
        ClipBlocksToRange(clipped, start, end, GetRecordRate());
        SetBlockList(clipped);
        SetStartFrame(BlockFrame(0, start));
        SetEndFrame(BlockFrame(0, end));
    } else if (listType == 0 && parsed.IsValid() && !parsed.blocks.empty()) {
        restored = parsed;
        SetBlockList(SingleRangeList(parsed, start, end));
    } else {
        SBILIST list;
        try {
            list.SetSingleBlock(start, end, GetTimeText(), 1);
        } catch (const std::exception&) {
            // A recording time that does not read leaves the block without one.
            list.SetSingleBlock(start, end, std::string(), 1);
        }
        SetBlockList(list);
        SetBlockFrameOffset(0, 0, true);
        restored = blockList;
    }
    // The marks of a recording converted over a range.
    const int32_t refFrame = blockList.blocks.empty() ? 0 : blockList.GetBlock(0).refFrame;
    LoadFrameMarkText(FrameMarkTextFromLines(infoLines, refFrame, start));
    blockTrigFrames = TriggerFramesFromLines(infoLines);
    std::string events = FindInfoValue(infoLines, "Event AbsTime List_NS:");
    if (events.empty())
        events = FindInfoValue(infoLines, "Event AbsTime List:");
    if (!events.empty())
        eventTimeList.Parse(events, trigTextFormat);
    return restored;
}

void CFileCtrlDoc::RestoreTriggerTimes()
{
    std::string times = FindInfoValue(infoLines, "TriggerTimeList_NS : ");
    if (times.empty())
        times = FindInfoValue(infoLines, "TriggerTimeList : ");
    if (!times.empty())
        trigTimeList.Parse(times, trigTextFormat);
}

void CFileCtrlDoc::FinishRestore(const SBILIST& restored)
{
    ApplyBlockOffsets();
    // Frames are read through the published list: it must carry the T=0
    // settings the lines gave.
    PublishBlockList();
    // Only a file that brought lines keeps them, completed, beside it.
    if (infoFlag)
        CompleteInfoLines(restored);
    conversionBlockList = SBILIST();
    restored.CopyValidBlocks(conversionBlockList);
}

#include "recdoc/TvrsTimingDocument.h"

#include "recdoc/TvrsDoc.h"

bool TvrsTimingDocument::IsModelFrameSizeOk() { return doc_.IsModelFrameSizeOk(); }

bool TvrsTimingDocument::GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text)
{
    int32_t numerator = 0, denominator = 0;
    return doc_.GetValidFrameTimeText(block, frame, text, numerator, denominator);
}

std::pair<int16_t, int32_t> TvrsTimingDocument::FrameToBlockOffset(int32_t frame)
{
    const BlockFrame at = doc_.FrameToBlockOffset(frame);
    return {at.block, at.frame};
}

int32_t TvrsTimingDocument::MapFrameForRateSwitch(int32_t frame) { return doc_.MapFrameForRateSwitch(frame); }

bool TvrsTimingDocument::TimeUnitMicroseconds() { return doc_.PropertyListTimeFormat() == 1; }

bool WriteRecordingTimingTable(CTvrsDoc& doc, int32_t rangeKind, std::string& out)
{
    TvrsTimingDocument timing(doc);
    TimingTableInput in;
    in.rate = doc.GetRecordRate();
    in.eventFrames = doc.GetFrameNumberText();
    in.list = doc.GetBlockList();
    in.estSync = IsEstSyncOn(doc.GetEstMode());
    in.triggers.Parse(doc.GetTrigTimeListText(), in.list.timeFormat);
    in.events.Parse(doc.GetEventTimeListText(), in.list.timeFormat);
    in.rangeKind = rangeKind;
    const std::string mode = doc.GetRecModeText();
    in.normal = mode == "NORMAL" || mode == "NORMAL(A)" || mode == "NORMAL(L)";
    in.document = &timing;
    in.selStart = doc.GetStartFrame().frame;
    in.selEnd = doc.GetEndFrame().frame;
    return WriteTimingTable(in, out);
}

#include "foundation/DocPositionHelpers.h"

#include <algorithm>
#include <limits>

namespace {

int32_t AddFrames(int32_t frame, int64_t offset)
{
    return static_cast<int32_t>(std::clamp<int64_t>(frame + offset, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool StepDocFrame(PositionDocument* document, int step)
{
    if (!document)
        return false;
    BlockFrame wanted = document->GetCurFrame();
    const int32_t next = AddFrames(wanted.frame, step);
    if (next == wanted.frame)
        return false; // at the end of the number range
    wanted.frame = next;
    return document->SetCurFrame(wanted) != win::FALSE && document->GetCurFrame() == wanted;
}

} // namespace

int CompareDocPosition(const PositionDocument* document, BlockFrame position)
{
    if (!document)
        return 1;
    if (position < document->GetFirstFrame())
        return -1;
    if (document->GetLastFrame() < position)
        return 1;
    return 0;
}

bool StepDocFrameForward(PositionDocument* document)
{
    return StepDocFrame(document, 1);
}

bool StepDocFrameBack(PositionDocument* document)
{
    return StepDocFrame(document, -1);
}

bool SetDocFrame(PositionDocument* document, BlockFrame position)
{
    if (document)
        document->SetCurFrame(position);
    return true;
}

bool SetDocFrameFromFirst(PositionDocument* document, int32_t offset)
{
    if (document) {
        BlockFrame position = document->GetFirstFrame();
        position.frame = AddFrames(position.frame, offset);
        SetDocFrame(document, position);
    }
    return true;
}

void GetDocFrameOffsetAndTime(const PositionDocument* document, int32_t& offset, std::string& timeText)
{
    if (!document)
        return;
    BlockFrame first, last;
    document->GetBlockRange(first, last);
    const BlockFrame current = document->GetCurFrame();
    offset = AddFrames(current.frame, -static_cast<int64_t>(first.frame));
    timeText = document->GetFrameTimeText(current, document->GetRecordRate(), 6);
}

uint32_t GetDocFrameCount(const PositionDocument* document)
{
    if (!document)
        return 0;
    BlockFrame first, last;
    document->GetBlockRange(first, last);
    if (last.frame < first.frame)
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(last.frame) - first.frame + 1);
}

// Where the third-generation camera stands in its recording, and the moves
// there.

#include "camera/docs/CSarnDoc.h"

#include "camera/docs/CameraDocHost.h"

int CSarnDoc::PositionLink::WriteLong(int32_t id, int32_t value)
{
    return doc_.access_.Control() ? doc_.access_.Control()->SetLong(doc_.access_.Node(), id, value) : 0;
}

int CSarnDoc::PositionLink::WriteDirect(int32_t id, int32_t value)
{
    return doc_.access_.Control() ? doc_.access_.Control()->CallMethod147(doc_.access_.Node(), id, value) : 0;
}

void CSarnDoc::PositionLink::RefreshPositionDisplay()
{
    doc_.Host().ShowPlayPosition(doc_.CBNLightDoc::GetCurFrame());
}

BlockFrame CSarnDoc::GetCurFrame() const
{
    return positions_.Current();
}

BlockFrame CSarnDoc::GetFirstFrame() const
{
    return positions_.First();
}

BlockFrame CSarnDoc::GetLastFrame() const
{
    return positions_.Last();
}

win::BOOL CSarnDoc::SetCurFrame(const BlockFrame& position)
{
    samePositionAsked_ = position == requestedPosition_;
    requestedPosition_ = position;
    return MoveToPosition(position) == 1 ? win::TRUE : win::FALSE;
}

int CSarnDoc::SetCurFramePosition(const BlockFrame& position)
{
    samePositionAsked_ = position == requestedPosition_;
    requestedPosition_ = position;
    return SetPlayPosition(position);
}

int CSarnDoc::SetPlayPosition(const BlockFrame& position)
{
    return positions_.SetPlay(position);
}

int CSarnDoc::ReapplyPlayPosition()
{
    return IsPlayDataUnavailable() ? 0 : SetPlayPosition(GetCurFrame());
}

#include "camera/docs/SarnV3RangeCheck.h"

int SetRangeAndCheck(const SarnV3RangeEnds& camera, const BlockFrame& start, const BlockFrame& end)
{
    camera.setStart(start);
    camera.setEnd(end);
    BlockFrame readStart(0, 0);
    BlockFrame readEnd(0, 0);
    camera.read(readStart, readEnd);
    return readStart == start && readEnd == end ? 1 : 0;
}

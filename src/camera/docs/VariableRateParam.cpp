#include "camera/docs/VariableRateParam.h"

#include "camera/docs/CBZ8Doc.h"

int32_t VariableRateParam::MostHighSpeedFrames(int32_t memoryFrames, int32_t trigPos)
{
    return trigPos >= 0 ? memoryFrames - trigPos : memoryFrames;
}

int32_t VariableRateParam::ClampToLimit(int32_t count, int32_t most)
{
    if (count >= most)
        count = most;
    return count < 3 ? 2 : count;
}

int32_t VariableRateParam::ClampCount(CBZ8Doc& doc, int32_t count)
{
    return ClampToLimit(count, MostHighSpeedFrames(doc.GetRecParam2015(), doc.GetRecParam2081(false)));
}

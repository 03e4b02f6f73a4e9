#include "camera/docs/PzFrameUnits.h"

#include "camparam/PzCalcFszParam.h"

#include <algorithm>

void PzBitDepthUnits(int32_t& width, int32_t& height, int32_t depth, bool binned, bool wide)
{
    switch (depth) {
    case 8:
        width = 64;
        height = wide ? 64 : 8;
        break;
    case 10:
        width = wide ? 128 : 64;
        height = wide ? 128 : 16;
        break;
    case 12:
        width = wide ? 128 : 64;
        height = wide ? 64 : 8;
        break;
    default: break;
    }
    width = std::max(width, binned ? 128 : 64);
    height = std::max(height, binned ? 16 : 8);
}

int32_t PzFrameAreaUnit(int32_t depth, bool wide)
{
    switch (depth) {
    case 8: return wide ? 4096 : 512;
    case 10: return wide ? 16384 : 1024;
    case 12: return wide ? 8192 : 512;
    default: return 0;
    }
}

void PzFrameSizeUnits(int32_t& width, int32_t& height, bool binned, int32_t model)
{
    width = binned ? 128 : 64;
    height = MinHeightOf(binned, model);
}

void PzRaiseToDepthUnits(int32_t& width, int32_t& height, int32_t depth, bool binned, bool wide)
{
    int32_t depthWidth = width;
    int32_t depthHeight = height;
    PzBitDepthUnits(depthWidth, depthHeight, depth, binned, wide);
    width = std::max(width, depthWidth);
    height = std::max(height, depthHeight);
}

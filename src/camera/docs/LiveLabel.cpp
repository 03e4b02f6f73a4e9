#include "camera/docs/LiveLabel.h"

win::RECT ZoomLabelBox(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return {x, y, w < 64 ? x + w + 1 : x + 64, h < 30 ? y + h + 1 : y + 30};
}

win::RECT TextLabelBox(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return {x - 192, y, w < 175 ? x + w - 191 : x - 17, h < 24 ? y + h + 1 : y + 24};
}

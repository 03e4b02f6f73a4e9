#include "camera/docs/CDazeDoc.h"

int CLCamBaseDoc::SetImageRotation(const std::string& text)
{
    int32_t angle = 0;
    bool topBottom = false;
    bool leftRight = false;
    if (!ParseOrientationText(text, angle, topBottom, leftRight))
        return 0;
    int result = SendImageOrientation(angle, topBottom, leftRight) != 0 ? 1 : 0;
    if (IsPlay() && SendPlayImageOrientation(angle, topBottom, leftRight) != 0)
        result = 1;
    SetRotation(static_cast<uint16_t>(angle));
    int32_t display = angle;
    if (topBottom != leftRight && (angle == 90 || angle == 270))
        display = angle == 90 ? 270 : 90;
    SetRotationAngle(display);
    Views().UpdateAllViews();
    return result;
}

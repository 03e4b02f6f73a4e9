#include "camera/docs/LiveRedrawWait.h"

win::BOOL AwaitLiveRedraw(camsdk::CCamCtlBase& control, int16_t node, int16_t block, int32_t frame,
                          uint32_t limitMs)
{
    if (!control.AddLiveRedrawWait(node, block, frame, static_cast<int32_t>(limitMs))) {
        control.SignalLiveRedraw(node, block, frame);
        return win::FALSE;
    }
    return control.WaitLiveRedraw(node, block, frame, 1);
}

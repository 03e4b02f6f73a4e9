#include "camera/docs/ui/CPZWndMoveChildFrame.h"

void CPZWndMoveChildFrame::BuildControlUpdateMap()
{
    CPZ1ChildFrame::BuildControlUpdateMap();
    ControlMap()->Insert(kWindowSetting, nullptr, [this](CDevCtlDoc& doc) { return UpdRateAndSizeCombos(doc); });
}

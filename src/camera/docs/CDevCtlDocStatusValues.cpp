// The five values a camera document shows its status with, as the
// application keeps them per status text.

#include "camera/docs/CDevCtlDoc.h"

#include "camera/docs/CameraDocHost.h"

void CDevCtlDoc::TakeStatusPlacement()
{
    placements_.current = Host().FindWindowPlacement(GetStatusText()).value_or(placements_.defaults);
}

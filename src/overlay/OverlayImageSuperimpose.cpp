#include "overlay/OverlayImageSuperimpose.h"

#include <utility>

COverlayImageSuperimpose::COverlayImageSuperimpose(std::string name) : COverlayRect(std::move(name))
{
    interactive = 0;
    selected = 0;
    visible = 0;
    deletable = 0;
    hasContextMenu = 0;
    imageBound = 1;
}

int COverlayImageSuperimpose::HitTest(int pane, const win::POINT& p) const
{
    return HitTestOffering(pane, p, selected != 0 || showFrame != 0);
}

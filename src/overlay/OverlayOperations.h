#pragma once

// Operations over all overlay lists of the application, in this order: the
// lists of the test list's documents, then the four pane lists of the
// thumbnail layout when it is open (missing documents and lists skipped).
// Without an installed host there are no lists.

#include "overlay/OverlayObject.h"
#include "platform/win/Types.h"

#include <memory>

// A mouse action over a pane: the list of the document shown there, then
// the layout's list of every shown pane. True when any list wants a repaint.
bool OverlayMouseAction(int pane, int action, const win::POINT& p, int aspectKey);
// The first selected object, test documents' lists first.
COverlayObject* GetSelectedOverlay();
bool DeselectAllOverlays();
// Takes the object out of whichever list holds it; hands it back unless
// deleteIt is set.
std::unique_ptr<COverlayObject> RemoveOverlayEverywhere(const COverlayObject* obj, int deleteIt);
void RemoveAllOverlays();

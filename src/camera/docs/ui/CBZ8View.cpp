#include "camera/docs/ui/CBZ8View.h"

#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CameraViewMenu.h"

#include <QAction>
#include <QMenu>

int CBZ8View::GetContextMenuIndex() { return kBz8LiveImagePopup; }

void CBZ8View::AdjustContextMenu(QMenu& popup)
{
    CSarnV5View::AdjustContextMenu(popup);
    const auto* doc = dynamic_cast<CBZ8Doc*>(GetCameraDocument());
    const bool first = !doc || doc->IsImage1stSelected();
    for (QAction* action : popup.actions()) {
        const uint32_t id = action->data().toUInt();
        if (id == kCmdImage1st)
            action->setChecked(first);
        else if (id == kCmdImage2nd)
            action->setChecked(!first);
    }
}

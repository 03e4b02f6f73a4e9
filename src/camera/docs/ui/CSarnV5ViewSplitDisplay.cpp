#include "camera/docs/ui/CSarnV5View.h"

#include "camera/docs/CBZ5Doc.h"
#include "camera/docs/CameraViewMenu.h"
#include "camera/docs/SplitDisplayMenu.h"
#include "docview/CameraMenuCommandIds.h"

#include <QAction>
#include <QMenu>

namespace {

void ApplySplitDisplayMenu(QMenu& submenu, const SplitDisplayMenu& menu)
{
    for (QAction* action : submenu.actions()) {
        const uint32_t id = action->data().toUInt();
        const bool remove = (id == kCmdSplitDisplay1To4 && menu.removeFirst) ||
                            (id == kCmdSplitDisplay5To8 && menu.removeSecond) ||
                            (id == kCmdSplitDisplayAll && menu.removeAll);
        if (remove) {
            submenu.removeAction(action);
            delete action; // owned by the submenu
        } else if (id == kCmdSplitDisplay1To4) {
            action->setText(QString::fromStdString(menu.firstLabel));
        } else if (id == kCmdSplitDisplay5To8) {
            action->setText(QString::fromStdString(menu.secondLabel));
        }
    }
    const QList<QAction*> kept = submenu.actions();
    for (int position = 0; position < kept.size(); ++position) {
        kept[position]->setCheckable(true);
        kept[position]->setChecked(position == menu.checkPosition);
    }
}

} // namespace

int CSarnV5View::GetContextMenuIndex()
{
    const auto* doc = dynamic_cast<CBZ5Doc*>(GetV5Document());
    return doc != nullptr && doc->HasExtraDisplayText() ? kBz5LiveImagePopup : kCameraImagePopup;
}

void CSarnV5View::AdjustContextMenu(QMenu& popup)
{
    auto* doc = dynamic_cast<CBZ5Doc*>(GetV5Document());
    if (doc == nullptr || !doc->HasExtraDisplayText())
        return;
    const QList<QAction*> items = popup.actions();
    if (items.size() <= kSplitDisplaySubmenuPos || items[kSplitDisplaySubmenuPos]->menu() == nullptr)
        return;
    const SplitDisplayMenu menu = DescribeSplitDisplayMenu(SplitDisplayChipsOf(*doc));
    ApplySplitDisplayMenu(*items[kSplitDisplaySubmenuPos]->menu(), menu);
    items[kSplitDisplaySubmenuPos]->setEnabled(!menu.greyed);
}

#include "camera/docs/ui/SegmentMenu.h"

#include "docview/CameraMenuCommandIds.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QMenu>

namespace {

constexpr int kControlPopup = 2;

} // namespace

void ReplaceWithSegmentPopup(QWidget* frame, int position, const std::vector<std::string>& choices,
                             uint32_t trailingId, const std::string& trailingText)
{
    auto* main = frame ? qobject_cast<ui::MainFrameBase*>(frame->window()) : nullptr;
    if (!main || main->ShownMenus().size() <= kControlPopup)
        return;
    QMenu* popup = main->ShownMenus().at(kControlPopup);
    const QList<QAction*> actions = popup->actions();
    if (position < 0 || position >= actions.size())
        return;
    QAction* item = actions.at(position);
    if (choices.empty()) {
        item->setEnabled(false);
        return;
    }
    auto* segments = new QMenu(QString::fromStdString(win::LoadStringText(camera::IDS_MEMORY_SEGMENT_MENU)), popup);
    uint32_t id = kCmdSegmentFirst;
    for (const std::string& choice : choices)
        main->Router().AddMenuItem(segments, id++)->setText(QString::fromStdString(choice));
    if (trailingId != 0)
        main->Router().AddMenuItem(segments, trailingId)->setText(QString::fromStdString(trailingText));
    popup->insertMenu(item, segments);
    popup->removeAction(item);
}

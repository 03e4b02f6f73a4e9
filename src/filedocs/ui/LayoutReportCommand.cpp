#include "filedocs/ui/LayoutReportCommand.h"

#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "platform/app/CommandUpdate.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

LayoutReportDialogMaker& Maker()
{
    static LayoutReportDialogMaker maker;
    return maker;
}

} // namespace

void SetLayoutReportDialogMaker(LayoutReportDialogMaker maker) { Maker() = std::move(maker); }

void MapLayoutReportCommand(ui::CommandTarget& frame, CThumbnailDoc& layout, QWidget* parent)
{
    auto dialog = std::make_shared<QPointer<QWidget>>();
    frame.MapCommand(kCmdCreateReport, [&layout, parent, dialog] {
        if (!*dialog && Maker())
            *dialog = Maker()(layout, parent);
        if (QWidget* shown = *dialog) {
            shown->show();
            shown->raise();
            shown->activateWindow();
        }
    });
    frame.MapUpdate(kCmdCreateReport, [&layout](ui::CommandUpdate& cmd) {
        cmd.Enable(Maker() != nullptr && layout.PanesPort().CountPaneDocs() > 0);
    });
}

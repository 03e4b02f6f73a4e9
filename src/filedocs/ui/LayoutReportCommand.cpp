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

LayoutReportRun MapLayoutReportCommand(ui::CommandTarget& frame, CThumbnailDoc& layout, QWidget* parent)
{
    auto dialog = std::make_shared<QPointer<QWidget>>();
    for (uint32_t id : {kCmdCreateReport, kCmdReportButton}) {
        frame.MapCommand(id, [&layout, parent, dialog] {
            if (!*dialog && Maker())
                *dialog = Maker()(layout, parent);
            if (QWidget* shown = *dialog) {
                shown->show();
                shown->raise();
                shown->activateWindow();
            }
        });
        frame.MapUpdate(id, [&layout](ui::CommandUpdate& cmd) {
            cmd.Enable(Maker() != nullptr && layout.PanesPort().CountPaneDocs() > 0);
        });
    }
    const auto report = [dialog] { return dynamic_cast<LayoutReportDialog*>(dialog->data()); };
    return {[report] { return report() && report()->StopRunningExport(); },
            [dialog] {
                if (QWidget* shown = *dialog; shown && shown->isVisible())
                    shown->hide();
            }};
}

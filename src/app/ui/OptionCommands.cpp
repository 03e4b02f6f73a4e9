#include "app/ui/OptionCommands.h"

#include "app/ui/AppAnnotationSettings.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TestCommands.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ui/LayoutReportCommand.h"
#include "options/ui/OptionDialog.h"
#include "options/ui/ReportExportDlg.h"
#include "platform/app/CommandUpdate.h"

#include <QDialog>

namespace {

ReportTestTexts TestTexts(CDuVozeApp& app)
{
    const TestInformation& info = app.Tests().Information();
    return {info.date, info.testNo, info.testName, info.testType, app.GetTestProject(), app.GetTestComment()};
}

} // namespace

void MapOptionCommands(CDuVozeApp& app)
{
    app.MapCommand(kCmdOptions, [&app] {
        COptionDialog dialog(&app.OptionStore(), app.GetMainFrame());
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The annotations' workers read their own copy of the store's values.
        if (auto* annotations = dynamic_cast<AppAnnotationSettings*>(&AnnotationSettings()))
            annotations->Refresh();
    });
    app.MapUpdate(kCmdOptions, [](ui::CommandUpdate& cmd) { cmd.Enable(true); });
    SetLayoutReportDialogMaker([&app](CThumbnailDoc& layout, QWidget* parent) -> QWidget* {
        auto* dialog = new CReportExportDlg(layout, app.OptionStore(), TestTexts(app), parent);
        dialog->setWindowFlag(Qt::Window);
        return dialog;
    });
}

void UnmapOptionCommands() { SetLayoutReportDialogMaker(nullptr); }

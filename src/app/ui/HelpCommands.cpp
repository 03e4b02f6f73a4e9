#include "app/ui/HelpCommands.h"

#include "app/AppMenus.h"
#include "app/Menu120CommandIds.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "docview/BNLightDoc.h"
#include "foundation/PathHelpers.h"
#include "foundation/VersionInfo.h"
#include "options/AppSettingsStore.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/DesktopViewers.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

namespace {

bool ActiveDocPlays(CDuVozeApp& app)
{
    CMainFrame* frame = app.GetMainFrame();
    ui::ChildFrameBase* child = frame ? frame->ActiveFrame() : nullptr;
    auto* doc = child ? dynamic_cast<CBNLightDoc*>(&child->GetDocument()) : nullptr;
    return doc && doc->IsPlaying();
}

} // namespace

std::string AboutVersionText(const std::string& version)
{
    int major = 0, minor = 0, third = 0;
    if (std::sscanf(version.c_str(), "%d.%d.%d", &major, &minor, &third) != 3)
        return {};
    return win::FormatString("VARIR Version %d.%d%d", major, minor, third);
}

bool ShowManual(const std::string& path)
{
    if (!IsExistingFile(path)) {
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_MANUAL_MISSING).c_str(), path.c_str()),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    // The manual is a PDF file, as the box that tells of no viewer says.
    if (!ui::DesktopHasViewerFor("application/pdf") ||
        !QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) {
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_MANUAL_NOT_SHOWN).c_str(), path.c_str()),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void MapHelpCommands(CDuVozeApp& app)
{
    // The manual the options name (by default the guide beside the program);
    // one that cannot be shown is told in a box.
    app.MapCommand(kCmdManual, [&app] { ShowManual(app.OptionStore().GetManualFilePath()); });
    app.MapCommand(kCmdAbout, [] {
        std::string text = AboutVersionText(OwnVersionText());
        if (text.empty())
            text = "VARIR";
        ui::MessageBox(text, ui::MB_OK | ui::MB_ICONINFORMATION, win::LoadStringText(uitext::AboutCaption));
    });
    app.MapUpdate(kCmdExit, [&app](ui::CommandUpdate& cmd) { cmd.Enable(!ActiveDocPlays(app)); });
    app.MapCommandRange(kCmdConnectTcp, kCmdConnectGbit, [&app](uint32_t id) {
        app.Settings().option.connectKtType = static_cast<int>(id - kCmdConnectTcp);
    });
    for (uint32_t id = kCmdConnectTcp; id <= kCmdConnectGbit; ++id)
        app.MapUpdate(id, [&app, id](ui::CommandUpdate& cmd) {
            PruneMenus(cmd, app.Settings().program.ktGuiCompati != 0);
            if (app.GetMainFrame())
                cmd.Enable(true);
            cmd.SetCheck(app.Settings().option.connectKtType == static_cast<int>(id - kCmdConnectTcp) ? 1 : 0);
        });
}

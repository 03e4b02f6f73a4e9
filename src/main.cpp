#include "foundation/IniFile.h"
#include "platform/app/CommandTable.h"
#include "platform/app/StartupLanguage.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/ui/QtMessageBoxPresenter.h"
#include "platform/ui/QtModalWaiter.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/StringLanguage.h"
#include "platform/win/Module.h"
#include "platform/win/Profile.h"

#include <QApplication>
#include <QLocale>

#include <clocale>

namespace {

// The executable's name, again, "multi" and its extension (none here).
std::string SingleInstanceName()
{
    const std::string name = win::ProgramPath().stem().string();
    return name + name + "multi";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    // Qt takes LC_NUMERIC from the environment; numbers in files and texts are
    // always written with a point.
    std::setlocale(LC_NUMERIC, "C");

    ui::SingleInstance instance(SingleInstanceName());
    if (instance.Acquire() == ui::SingleInstance::Start::Second) {
        instance.AskFirstToRaise();
        return 0;
    }

    ui::InstallQtModalWaiter();
    ui::InstallQtMessageBoxPresenter();
    const int localization =
        win::GetPrivateProfileInt("PROGRAM", "LocalizationUS", 0, DefaultIniPath().c_str());
    ui::InstallStringLanguage(
        ui::StartupLanguage(localization, QLocale::system().language() == QLocale::Japanese));

    ui::AppBase app;
    const ui::CommandTable commands;
    ui::MainFrameBase frame(app, commands, {});
    frame.setWindowTitle(QStringLiteral("VARIR"));
    frame.Router().StartIdleUpdates();
    frame.showMaximized();
    QObject::connect(&instance, &ui::SingleInstance::RaiseRequested, &frame, [&frame] { ui::RaiseWindow(&frame); });
    instance.Listen();
    return qapp.exec();
}

#include "app/ui/AppAnnotationSettings.h"
#include "app/ui/AppFileDocSettings.h"
#include "app/ui/AppVideoExportSettings.h"
#include "app/ui/DocumentLayer.h"
#include "app/ui/DuVozeApp.h"
#include "options/MeasurementStore.h"
#include "outside/OutsideClasses.h"
#include "platform/ui/QtMessageBoxPresenter.h"
#include "platform/ui/QtModalWaiter.h"
#include "platform/ui/QtPoolThreads.h"
#include "platform/win/Executor.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// A call of a pure virtual function (or any other fatal error) ends the
// program with a failure code, not as a normal exit.
[[noreturn]] void FatalErrorHandler()
{
    std::fputs("In _purecall_handler.\npure virtual function call. (R6025)\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv)
{
    std::set_terminate(FatalErrorHandler);
    QApplication qapp(argc, argv);
    // Qt takes LC_NUMERIC from the environment; numbers in files and texts are
    // always written with a point.
    std::setlocale(LC_NUMERIC, "C");
    ui::InstallQtModalWaiter();
    ui::InstallQtMessageBoxPresenter();
    if (const std::error_code error = ui::KeepQtPoolThreads()) {
        std::fprintf(stderr, "VARIR cannot start: %s\n", error.message().c_str());
        std::_Exit(EXIT_FAILURE);
    }
    // The movie documents reach their decoders through these classes.
    outside::RegisterOutsideClasses();

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    StartupEnvironment environment = StartupEnvironment::ForProgram(arguments);
    environment.desktopLocale = QLocale::system().language() == QLocale::Japanese ? 1041 : 1033;
    DocumentLayer documents;
    environment.documents = &documents;

    CDuVozeApp app(std::move(environment));
    AppFileDocSettings fileDocSettings(app.Settings());
    SetFileDocSettings(&fileDocSettings);
    AppAnnotationSettings annotationSettings(app.OptionStore());
    SetAnnotationSettings(&annotationSettings);
    MeasurementStore measurementStore(app.OptionStore());
    SetMeasurementSettings(&measurementStore);
    AppVideoExportSettings videoExportSettings(app.OptionStore());
    SetVideoExportPort(&videoExportSettings);
    int code = 0;
    if (app.InitInstance()) {
        annotationSettings.Refresh(); // the store is loaded now
        code = qapp.exec();
    }
    // No player may step a document while the windows go.
    documents.StopAllPlayers();
    app.ExitInstance();
    // The background threads end now (those kept for the next conversion
    // with their fonts), while the application those are made from is
    // still there.
    win::Executor::Shared().Shutdown();
    SetFileDocSettings(nullptr);
    SetAnnotationSettings(nullptr);
    SetMeasurementSettings(nullptr);
    SetVideoExportPort(nullptr);
    return code;
}

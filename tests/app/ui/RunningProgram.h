#pragma once

// The whole program in a test: the application started against a program
// folder of the test's with the document layer installed, as main() starts
// it; the folder is the test's to write recordings into. With
// VARIR_SCREENSHOT_DIR set, Screenshot saves the main window there as PNGs.

#include "app/FakeComponentVersions.h"
#include "app/FakeDioDriver.h"
#include "app/Menu120CommandIds.h"
#include "app/SettingsTestSupport.h"
#include "app/ui/AppAnnotationSettings.h"
#include "app/ui/AppFileDocSettings.h"
#include "app/ui/AppVideoExportSettings.h"
#include "app/ui/DocChildFrame.h"
#include "app/ui/DocumentLayer.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/TestCommands.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/BNLightView.h"
#include "filedocs/AnnotationSettings.h"
#include "filedocs/FileDocSettings.h"
#include "outside/OutsideClasses.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/StringLanguage.h"
#include "platform/win/StringTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <filesystem>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace program_test {

using testing_support::TempDir;

inline std::string UniqueProgramName()
{
    static std::atomic<int> counter{0};
    return "VARIRO" + std::to_string(getpid()) + "x" + std::to_string(counter++);
}

// The application running with the document layer against a program
// folder of its own, with the recordings written into that folder.
class RunningProgram {
public:
    // `ini`: the settings file the program finds on its start (none when empty);
    // `prepare` puts what else the program shall find into its folder.
    explicit RunningProgram(const std::string& ini = {}, const std::function<void(const TempDir&)>& prepare = {})
        : registry_("[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V5]\n"
                    "\"ActLogPath\"=\"/nonexistent/v5\"\n\"TtCmdDb\"=\"c\"\n\"TtPrmDb\"=\"p\"\n"
                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\zev\\SARN_V3]\n"
                    "\"ActLogPath\"=\"/nonexistent/v3\"\n\"TtCmdDb\"=\"c\"\n\"TtPrmDb\"=\"p\"\n")
    {
        outside::RegisterOutsideClasses();
        StartupEnvironment env;
        env.programFolder = dir_.path().string() + "/";
        env.programName = UniqueProgramName();
        if (!ini.empty())
            dir_.write(env.programName + ".ini", ini);
        if (prepare)
            prepare(dir_);
        env.versions = &versions_;
        env.adapters = [](std::vector<NetworkAdapter>& list) {
            list.push_back(NetworkAdapter{});
            return true;
        };
        env.dioDriver = [this](const std::string&) { return std::make_unique<FakeDioDriver>(dio_, card_); };
        env.documents = &documents_;
        app_ = std::make_unique<CDuVozeApp>(std::move(env));
        fileDocSettings_ = std::make_unique<AppFileDocSettings>(app_->Settings());
        SetFileDocSettings(fileDocSettings_.get());
        annotationSettings_ = std::make_unique<AppAnnotationSettings>(app_->OptionStore());
        SetAnnotationSettings(annotationSettings_.get());
        videoExportSettings_ = std::make_unique<AppVideoExportSettings>(app_->OptionStore());
        SetVideoExportPort(videoExportSettings_.get());
        started_ = app_->InitInstance();
        if (started_)
            annotationSettings_->Refresh(); // the store is loaded now
    }
    ~RunningProgram()
    {
        documents_.StopAllPlayers();
        app_->ExitInstance();
        app_.reset();
        SetFileDocSettings(nullptr);
        SetAnnotationSettings(nullptr);
        SetVideoExportPort(nullptr);
        // The next program in the process starts in English again.
        ui::InstallStringLanguage(win::LANG_ENGLISH_US);
    }

    bool Started() const { return started_; }
    AppSettings& Settings() { return app_->Settings(); }
    CDuVozeApp& App() { return *app_; }
    DocumentLayer& Documents() { return documents_; }
    AppTestCommands& Tests() { return app_->Tests(); }
    // After a change of the store's annotation options.
    AppAnnotationSettings& AnnotationOptions() { return *annotationSettings_; }
    CMainFrame& MainFrame() const { return *app_->GetMainFrame(); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    const TempDir& Folder() const { return dir_; }

    bool Command(uint32_t id) { return MainFrame().Router().Execute(id); }

    DocChildFrame* ActiveFrame() const
    {
        return dynamic_cast<DocChildFrame*>(MainFrame().MdiArea()->activeSubWindow());
    }
    CBNLightView* ActiveView() const
    {
        DocChildFrame* frame = ActiveFrame();
        return frame ? dynamic_cast<CBNLightView*>(frame->ActiveView()) : nullptr;
    }

    // The main window as the user sees it, when screenshots are asked for.
    void Screenshot(const std::string& name) const { Screenshot(MainFrame(), name); }
    // A window of its own (a dialog) the same way.
    static void Screenshot(QWidget& window, const std::string& name)
    {
        const char* folder = std::getenv("VARIR_SCREENSHOT_DIR");
        if (!folder || !*folder)
            return;
        QCoreApplication::processEvents();
        const std::string path = std::string(folder) + "/" + name + ".png";
        EXPECT_TRUE(window.grab().save(QString::fromStdString(path))) << path;
    }

private:
    TempDir dir_;
    settings_test::RegistryContent registry_;
    FakeComponentVersions versions_ = FakeComponentVersions::Installed({4, 0, 7, 63}, {1, 3, 2, 0});
    std::shared_ptr<FakeDioLog> dio_ = std::make_shared<FakeDioLog>();
    std::array<uint8_t, 2> card_{0, 0};
    DocumentLayer documents_;
    std::unique_ptr<CDuVozeApp> app_;
    std::unique_ptr<AppFileDocSettings> fileDocSettings_;
    std::unique_ptr<AppAnnotationSettings> annotationSettings_;
    std::unique_ptr<AppVideoExportSettings> videoExportSettings_;
    bool started_ = false;
};

// Answers the next folder chooser with the folder (empty: cancels it).
inline void AnswerFolderChooser(QTimer& poll, const std::string& folder)
{
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&poll, folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        if (folder.empty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QString::fromStdString(std::filesystem::path(folder).parent_path().string()));
        dialog->selectFile(QString::fromStdString(folder));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll.start();
}

// Opens the file through the Open Other command, the chooser answered with it.
inline void OpenThroughOpenOther(RunningProgram& program, const std::string& path)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        dialog->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(dialog)->accept();
    });
    poll.start();
    program.Command(kCmdOpenOther);
}

// Drops the paths on the main window at a point of it, as the desktop does;
// false when the window refused the drag or the drop.
inline bool DropOnTheMainWindow(RunningProgram& program, const std::vector<std::string>& paths, QPoint at = {10, 10})
{
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
    data.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&program.MainFrame(), &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&program.MainFrame(), &dropped);
    return enter.isAccepted() && dropped.isAccepted();
}

} // namespace program_test

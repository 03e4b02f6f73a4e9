#include "app/ui/DuVozeApp.h"

#include "app/AppMenus.h"
#include "app/CameraSdkRegistry.h"
#include "app/ConverterServerLoader.h"
#include "app/DownloadStateTexts.h"
#include "app/Menu120CommandIds.h"
#include "app/PacDio.h"
#include "app/SettingsValues.h"
#include "app/ui/AddinsReadyFactory.h"
#include "app/ui/AppConvParamFile.h"
#include "app/ui/AppDocSettings.h"
#include "app/ui/BarCameraDocServices.h"
#include "app/ui/ConvParamFileCommands.h"
#include "app/ui/FileDropFilter.h"
#include "app/ui/HelpCommands.h"
#include "app/ui/MainFrameServices.h"
#include "app/ui/TestCommands.h"
#include "app/ui/MainFrame.h"
#include "app/ui/OptionCommands.h"
#include "docview/BNLightDoc.h"
#include "app/SystemNetworkAdapters.h"
#include "app/ui/StartupSettingsPorts.h"
#include "camera/bar/CSarnBar.h"
#include "camera/docs/CDazeModels.h"
#include "camparam/VeltranoKttblParam.h"
#include "foundation/AppLog.h"
#include "foundation/DebugTrace.h"
#include "foundation/FileHelpers.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/app/StartupLanguage.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/StringLanguage.h"
#include "recdoc/ui/ImageQualityCommandIds.h"
#include "strings/StringIds.h"
#include "wave/WaveAddinHost.h"
#include "docview/ui/BNLightChildFrame.h"
#include "wave/ui/GraphDisplaySettings.h"
#include "wave/ui/WaveLoadDialog.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "platform/win/Tick.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {


// The application's menu pruning: items the program does not offer leave a
// menu that shows them, unless an earlier target of the route answers them.
constexpr uint32_t kPrunedIds[] = {kCmdFileOpen,    kCmdFileClose,        kCmdRecentFile,
                                   kCmdMeasurement, kCmdOpenCamera,       kCmdOpenDataCartridge,
                                   kCmdIrigView,    kCmdEventMarkDisplay, kCmdConnectSettings};

CDuVozeApp* theApp = nullptr;

} // namespace

CDuVozeApp* TheApp()
{
    return theApp;
}

CMainFrame* GetMainFrame()
{
    return theApp ? theApp->GetMainFrame() : nullptr;
}

StartupEnvironment StartupEnvironment::ForProgram(const std::vector<std::string>& arguments)
{
    StartupEnvironment env;
    env.programFolder = GetExeFolder();
    char path[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n > 0)
        env.programName = std::filesystem::path(std::string(path, static_cast<size_t>(n))).stem().string();
    env.arguments = arguments;
    return env;
}

CDuVozeApp::CDuVozeApp(StartupEnvironment environment)
    : env_(std::move(environment)), settingsPorts_(std::make_unique<StartupSettingsPorts>(
                                         [this](const std::string& text) {
                                             if (appLog_)
                                                 appLog_->WriteLine(text);
                                         },
                                         [this](int priority) { SetRateSizePriority(priority); },
                                         env_.programFolder.empty() ? GetExeFolder() : env_.programFolder,
                                         DefaultImageFolder())),
      versions_(env_.versions ? env_.versions : &installedVersions_),
      documents_(env_.documents ? env_.documents : &noDocuments_)
{
    if (env_.programFolder.empty())
        env_.programFolder = GetExeFolder();
    if (!env_.programFolder.empty() && env_.programFolder.back() != '/')
        env_.programFolder += '/';
    if (!env_.adapters)
        env_.adapters = ReadSystemNetworkAdapters;
    settingsPorts_->SetConvParamLoader([this](const std::string& path) { LoadConvParamFile(path); });
    AddAppCommands(commands_);
    // The recording window's "Convert Image Format..." shows the conversion's key.
    commands_.Add({kCmdConvertImageFormat, 0, 0, {}, "Ctrl+Shift+F"});
    MapAppCommands();
    tests_ = std::make_unique<AppTestCommands>(*this, *documents_);
    tests_->MapCommands();
    MapHelpCommands(*this);
    MapConvParamFileCommands(*this);
    MapOptionCommands(*this);
    docSettings_ = std::make_unique<AppDocSettings>(settings_, &OptionStore());
    CBNLightDoc::SetAppSettings(docSettings_.get());
    SetCutOutSettingsPort(docSettings_.get());
    theApp = this;
}

CDuVozeApp::~CDuVozeApp()
{
    frame_.reset();
    // Without ExitInstance (a failed start) the documents' wave services go
    // with the application.
    if (waveLoads_) {
        CBNLightChildFrame::SetGraphSettingsRunner({});
        CBNLightDoc::SetWaveLoadRunner(nullptr);
    }
    if (waveHost_)
        CBNLightDoc::SetWaveDataFactory(nullptr);
    UnmapOptionCommands();
    if (&CBNLightDoc::AppSettings() == docSettings_.get())
        CBNLightDoc::SetAppSettings(nullptr);
    if (&CutOutSettings() == docSettings_.get())
        SetCutOutSettingsPort(nullptr);
    if (theApp == this)
        theApp = nullptr;
}

_APP_SETTINGS& CDuVozeApp::OptionStore() { return settingsPorts_->Store(); }

std::string CDuVozeApp::GetTestProject() const { return tests_->Information().project; }

std::string CDuVozeApp::GetTestComment() const { return tests_->Information().comments; }

CMainFrame* CDuVozeApp::GetMainFrame() const
{
    return frame_.get();
}

void CDuVozeApp::MapAppCommands()
{
    for (uint32_t id : kPrunedIds) {
        MapUpdate(id, [](ui::CommandUpdate& update) {
            if (update.FromMenu())
                update.Remove();
            else
                update.Enable(false);
        });
    }
    MapCommand(kCmdExit, [this] {
        if (frame_)
            frame_->close();
    });
}

void CDuVozeApp::OnCloseAll()
{
    tests_->OnCloseAll();
}

bool CDuVozeApp::InitInstance()
{
    singleInstanceName_ = env_.programName + env_.programName + "multi";
    instance_ = std::make_unique<ui::SingleInstance>(singleInstanceName_);
    if (instance_->Acquire() == ui::SingleInstance::Start::Second) {
        raisedFirst_ = instance_->AskFirstToRaise(1000);
        secondInstance_ = true;
        return false;
    }

    exeFolder_ = env_.programFolder;
    if (!exeFolder_.empty() && chdir(exeFolder_.c_str()) != 0)
        std::perror("VARIR: program folder");

    // The log of the previous run goes; this run's starts with the machine.
    const std::string logName = env_.programName + "Info";
    appLog_ = std::make_unique<CAppLog>(logName.c_str(), "ALOG");
    std::error_code ignored;
    std::filesystem::remove(appLog_->GetFolder() + logName + ".log", ignored);
    appLog_->Open(appLog_->GetFolder().c_str());
    WriteReportBlock1(*appLog_, ReadOsDescription(), env_.desktopLocale, *versions_);

    SettingsLocation where{exeFolder_ + env_.programName + ".ini", exeFolder_};
    settings_.LoadSettings(where, *settingsPorts_);
    // [CONVERSION] is read after OPTION/DEF_AUTO_CONV_FILE: the file's
    // superimpose choices are taken over again so that they hold.
    if (convParam_.Loaded())
        TakeOverConvParamSuperimpose(convParam_, settings_, SpiCustom());
    // The file dialogs start in the image folder: the program's own one is
    // made on the first start (a folder the settings name is left alone).
    if (const std::string imageFolder = OptionStore().DefaultImageInputFolder(); imageFolder == DefaultImageFolder()) {
        std::error_code notMade;
        std::filesystem::create_directories(imageFolder, notMade);
    }
    camCtrlLayout_ = BuildCamCtrlLayoutTable(settings_.program.ktGuiCompati != 0);
    SetDazeSensorGainEnabled(settings_.program.dazeSensorGainEnable != 0);
    autoConnectList_.clear();
    WriteReportBlock2(*appLog_, RegistryOptions::GetDAzeParamPath(), exeFolder_);
    settings_.registry.ReadOutputSaveTime();
    settings_.registry.ReadHumanErrorEnable();
    if (settings_.option.imgProtect != 0 || settings_.registry.humanErrorEnable != 0)
        imgProtect_ = 1;

    ui::InstallStringLanguage(ui::StartupLanguage(settings_.program.localizationUS, env_.desktopLocale == 1041));
    LoadDownloadStateTexts();
    CleanSdkLogFolders(settings_.sarn.logSaveDays);
    LoadDebugTraceMask();
    documents_->RegisterDocTemplates();

    if (!CreateMainFrame())
        return false;
    StartWaveAddins();
    if (!ReadSdkV5Registry() || !ReadSdkV3Registry())
        return false;
    const std::string v5 = CameraBar().GetV5SdkVersion();
    if (!v5.empty() && !IsVersionAtLeast(v5, settings_.sarn.sarnV5CorrespondVer))
        ui::MessageBox(IDS_OLD_SARN_V5_INSTALLED, ui::MB_OK | ui::MB_ICONERROR);
    frame_->ReloadBarState(false);
    const std::string& spiPath = settings_.conversion.spiImgFileName;
    if (!spiPath.empty() && IsExistingFile(spiPath) && IsSpiImageFileName(spiPath))
        spiImage_.LoadSpiImage(spiPath, false, settings_);

    // A file named on the command line is not opened, and no empty document
    // is made either.
    commandLine_ = ParseCommandLine(env_.arguments);
    commandLine_.shellCommand = CommandLineInfo::ShellCommand::FileNothing;

    // Without a window manager a maximised window keeps its size: give it
    // the screen's room first.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        frame_->setGeometry(screen->availableGeometry());
    frame_->showMaximized();
    shownAt_ = std::chrono::steady_clock::now();
    // Tried only once the window is on its way: the add-ins' trial starts
    // take as long as the slowest, and nothing of the window needs them.
    QTimer::singleShot(0, addinsContext_.get(), [this] { ProbeWaveAddins(); });
    QObject::connect(instance_.get(), &ui::SingleInstance::RaiseRequested, frame_.get(),
                     [this] { ui::RaiseWindow(frame_.get()); });
    instance_->Listen();
    settingsPorts_->ShowErrors();

    LogNetworkAdapters(*appLog_, env_.adapters);
    appLog_->close();
    appLog_->Open(appLog_->GetFolder().c_str());

    // The converter server registers its class and version blocks as it
    // loads; the version gates read them.
    LoadConverterServer(versions_->ConverterServerPath());
    versionGates_ = ApplyVersionGates(settings_.option.convertType, *versions_);
    if (!versionGates_.text.empty())
        ui::MessageBox(versionGates_.text, ui::MB_OK, "VARIR");

    if (!ProcessShellCommand(commandLine_, *documents_))
        return false;
    if (settings_.sarn.autoSeq != 0) {
        // The connection takes the camera add-ins along.
        FinishWaveAddins();
        AutoConnectCameras();
    }
    startupComplete_ = true;
    frame_->activateWindow();
    frame_->Router().StartIdleUpdates();
    return true;
}

namespace {

// The camera layer as this program has it: no camera template is
// registered, so nothing opens, and the multi-camera bar, holding no
// camera, reports that the connection failed.
class DormantCameraConnect : public CameraConnectPort {
public:
    explicit DormantCameraConnect(CDuVozeApp& app) : app_(app) {}
    void CloseAllDocuments() override { app_.Documents().CloseAll(); }
    void* OpenCameraDocument(int templateIndex, const CVeltranoKttblParam& entry, bool pz) override
    {
        return pz ? app_.OpenPzCameraDocument(entry) : app_.OpenCameraDocument(templateIndex, entry, 0);
    }
    void RegisterDocument(void*, int) override {}
    void ConnectAll() override { ui::MessageBox(IDS_NO_CAMERA_INSTALLED, ui::MB_OK); }

private:
    CDuVozeApp& app_;
};

// Before the main window there is no bar and so no camera.
class NoCameraDocs : public CameraDocServicesPort {
public:
    bool BarAutoDownloadOn() const override { return false; }
    void SwitchBarAutoDownloadOff() override {}
    bool SetUpBarAutoDownload(const std::string&, bool) override { return false; }
    bool SetAutoViewOnCameras(const std::string&) override { return true; }
    void DetachCamerasFromBar() override {}
    void CloseDocsOfTemplate(int) override {}
    void RefreshMainFrame() override {}
};

} // namespace

CSpiParam& CDuVozeApp::SpiCustom()
{
    return settingsPorts_->SpiCustom();
}

int CDuVozeApp::AutoConnectCameras()
{
    DormantCameraConnect port(*this);
    return ::AutoConnectCameras(autoConnectList_, port);
}

void* CDuVozeApp::OpenCameraDocument(int /*templateIndex*/, const CVeltranoKttblParam& /*entry*/, int /*value*/)
{
    // The registry holds the file templates only: no index of a camera
    // kind has a template to make the document from.
    return nullptr;
}

void* CDuVozeApp::OpenPzCameraDocument(const CVeltranoKttblParam& entry)
{
    return OpenCameraDocument(PzTemplateFor(v6Devices_, entry.Cid), entry, 0);
}

bool CDuVozeApp::ApplyAutoViewToCameras(const std::string& value)
{
    if (!frame_) {
        NoCameraDocs none;
        return ::ApplyAutoViewToCameras(settings_, none, value);
    }
    BarCameraDocServices port(frame_->SarnBar(), *documents_, [this] { frame_->update(); });
    return ::ApplyAutoViewToCameras(settings_, port, value);
}

bool CDuVozeApp::ToggleAutoDownload()
{
    if (!frame_) {
        NoCameraDocs none;
        return ::ToggleAutoDownload(settings_, none, OptionStore().DefaultImageInputFolder());
    }
    BarCameraDocServices port(frame_->SarnBar(), *documents_, [this] { frame_->update(); });
    return ::ToggleAutoDownload(settings_, port, OptionStore().DefaultImageInputFolder());
}

void CDuVozeApp::CloseCameraDocuments()
{
    if (!frame_)
        return;
    BarCameraDocServices port(frame_->SarnBar(), *documents_, [this] { frame_->update(); });
    ::CloseCameraDocuments(port);
}

void CDuVozeApp::TraceTiming(const std::string& first, const std::string& second, int milliseconds)
{
    if (timingTrace_)
        DebugTrace(TimingTraceText(first, second, milliseconds).c_str(), 0);
}

bool CDuVozeApp::WriteErrorLogTicked(const std::string& text)
{
    if (!errorLog_)
        errorLog_ = std::make_unique<TickedErrorLog>(exeFolder_.empty() ? GetExeFolder() : exeFolder_);
    return errorLog_->Write(win::GetTickCount(), text);
}

MultiCameraBarPort& CDuVozeApp::CameraBar()
{
    if (env_.cameraBar != nullptr)
        return *env_.cameraBar;
    return frame_ ? frame_->CameraBarPort() : dormantBar_;
}

bool CDuVozeApp::CreateMainFrame()
{
    std::unique_ptr<DioDriver> driver;
    const std::string dioSetting = GetDioSettingPath(exeFolder_);
    // Without one given, the frame's card binds the vendor's library itself.
    if (env_.dioDriver)
        driver = env_.dioDriver(dioSetting);
    frame_ = std::make_unique<CMainFrame>(*this, commands_, std::move(driver), dioSetting);
    if (!frame_->OnCreate()) {
        frame_.reset();
        return false;
    }
    new MainFrameServices(frame_.get(), frame_->DiskCheck()); // owned by the frame
    tests_->AttachToMainFrame(*frame_);
    new FileDropFilter( // owned by the frame
        frame_.get(), [this](QWidget*, const QPoint& at) { return tests_->PaneAt(at); },
        [this](const std::vector<std::string>& paths, int pane) { tests_->OpenDroppedPaths(paths, pane); });
    return true;
}

void CDuVozeApp::StartWaveAddins()
{
    WaveAddinHost::Options options;
    options.addins.folders = ProgramAddinFolders();
    options.addins.probeProgram = std::filesystem::path(exeFolder_) / "addin_probe";
    options.addins.hostInfo = {reinterpret_cast<AIWord>(frame_.get()), reinterpret_cast<AIWord>(this)};
    options.addins.log = [this](const std::string& line) { LogAddins(line); };
    options.addins.report = [](const std::string& text) { ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR); };
    // Beside the settings: a start that dies in an add-in leaves it behind.
    options.addins.startMark = std::filesystem::path(settings_.SettingsPath()).parent_path() / "VARIRAddinStart.mark";
    options.iniPath = settings_.SettingsPath();
    options.waveEnabled = AppSettings::IsWaveDataEnabled();
    options.askWriteBack = [](const std::string& path) {
        const std::string text = win::FormatString(win::LoadStringText(wave::IDS_WAVE_WRITE_BACK).c_str(), path.c_str());
        return ui::MessageBox(text, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
    };
    options.saveFailed = [](const std::string& path) {
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_WAVE_SAVE_FAILED).c_str(), path.c_str()),
                       ui::MB_OK | ui::MB_ICONERROR);
    };
    waveHost_ = std::make_unique<WaveAddinHost>(std::move(options));
    // Blocks the acquisition add-ins record start from the current graph
    // configuration, the line colours and the default Y scale.
    waveHost_->Factory().SetAcquiredDefaults([this] {
        AcquiredWaveDefaults defaults;
        if (waveHost_)
            defaults.current = waveHost_->GraphSettings();
        defaults.lineColours = settings_.channelColors;
        defaults.lineOn = AppSettings::GetChannelDefaultOn();
        double minimum = 0, maximum = 0;
        defaults.yMode = static_cast<uint8_t>(settings_.GetWaveYRange(&minimum, &maximum));
        defaults.yMin = minimum;
        defaults.yMax = maximum;
        defaults.voltageName = win::LoadStringText(wave::IDS_VOLTAGE_AXIS);
        return defaults;
    });
    // Without add-ins no wave file opens; the host stays for the exit.
    addinsContext_ = std::make_unique<QObject>();
    waveFactory_ = std::make_unique<AddinsReadyFactory>([this]() -> WaveDataFactory* {
        WaveAddinHost* host = WaveAddins();
        return host ? &host->Factory() : nullptr;
    });
    CBNLightDoc::SetWaveDataFactory(waveFactory_.get());
    waveLoads_ = std::make_unique<wave::WaveLoadDialog>([this] { return static_cast<QWidget*>(frame_.get()); });
    CBNLightDoc::SetWaveLoadRunner(waveLoads_.get());
    CBNLightChildFrame::SetGraphSettingsRunner([this](CBNLightChildFrame& frame, const std::vector<WaveDataPtr>& pair) {
        RunGraphDisplaySettings(frame, pair);
    });
}

void CDuVozeApp::LogAddins(const std::string& line)
{
    win::OutputDebugString("Add-ins: " + line + "\n");
    if (appLog_)
        appLog_->WriteLine("Add-ins: " + line);
}

void CDuVozeApp::ProbeWaveAddins()
{
    if (!waveHost_)
        return;
    // The end is reported on the trial thread; the loading comes back here.
    QObject* context = addinsContext_.get();
    waveHost_->StartProbe([this, context] {
        QMetaObject::invokeMethod(context, [this] { FinishWaveAddins(); }, Qt::QueuedConnection);
    });
}

void CDuVozeApp::FinishWaveAddins()
{
    if (!waveHost_ || !frame_ || addinsFiled_)
        return;
    waveHost_->Finish();
    // A message of the loading let this be called again: the first call
    // goes on.
    if (!waveHost_->Ready() || addinsFiled_)
        return;
    addinsFiled_ = true;
    // The main window files the acquisition add-ins for the multi-camera bar.
    frame_->SarnBar().CollectCameraAddins();
    const addin::CAddinFiles* loaded = waveHost_->Addins();
    const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - shownAt_);
    LogAddins("ready, " + std::to_string(loaded ? loaded->Records().size() : 0) + " loaded, " +
              std::to_string(after.count()) + " ms after the main window was shown");
}

WaveAddinHost* CDuVozeApp::WaveAddins()
{
    if (!waveHost_)
        return nullptr;
    // Only the UI thread loads them: another thread is not made to wait.
    if (!addinsFiled_ && QThread::currentThread() != addinsContext_->thread())
        return nullptr;
    FinishWaveAddins();
    return waveHost_.get();
}

void CDuVozeApp::RunGraphDisplaySettings(CBNLightChildFrame& frame, const std::vector<WaveDataPtr>& pair)
{
    wave::GraphSettingsHost host;
    double minimum = 0, maximum = 0;
    const int mode = settings_.GetWaveYRange(&minimum, &maximum);
    const CBNLightDoc* doc = frame.GetDoc();
    host.defaults = {settings_.GetWaveYAxisName(), {static_cast<uint8_t>(mode), minimum, maximum},
                     !doc || doc->GetFrameCounterMode() != 0};
    host.storeDefaults = [this](const wave::GraphDefaults& defaults) {
        settings_.SetWaveYAxisName(defaults.axisName.c_str());
        settings_.SetWaveYRange(defaults.scale.mode, defaults.scale.minimum, defaults.scale.maximum);
    };
    host.setCurrent = [this](const WaveChannelInfo& config) { SetCurWaveChannelInfo(config); };
    wave::RunGraphDisplaySettings(&frame, pair, host);
}

void CDuVozeApp::SetCurWaveChannelInfo(const WaveChannelInfo& record)
{
    if (waveHost_)
        waveHost_->GraphSettings() = record;
}

int CDuVozeApp::ExitInstance()
{
    if (secondInstance_)
        return 0;
    // A frame still here belongs to a failed start-up: it goes without its
    // close procedure, but its digital I/O outputs still return to off.
    frame_.reset();
    if (settings_.SaveSettings(*settingsPorts_) != 1) {
        // The session's changes are lost: the user hears of it.
        const std::string text = win::FormatString(win::LoadStringText(IDS_SETTINGS_WRITE_FAILED).c_str(),
                                                   settings_.SettingsPath().c_str());
        if (appLog_)
            appLog_->WriteLine(text);
        ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR);
    }
    CBNLightChildFrame::SetGraphSettingsRunner({});
    CBNLightDoc::SetWaveLoadRunner(nullptr);
    waveLoads_.reset();
    CBNLightDoc::SetWaveDataFactory(nullptr);
    waveHost_.reset();
    waveFactory_.reset();
    if (appLog_) {
        appLog_->close();
        appLog_.reset();
    }
    return 0;
}

#pragma once

// The application object: the start-up in its fixed order (one running
// copy, the application log and the environment report, the settings, the
// language, the main frame, the camera SDK registry check, the version
// gates, the maximised window) and the shutdown that writes the settings
// back. It owns the settings, the log and the main frame.

#include "app/AppSettings.h"
#include "app/CameraAppServices.h"
#include "app/CamCtrlLayoutTable.h"
#include "app/CameraTableServices.h"
#include "app/CollectedMessages.h"
#include "app/CommandLineInfo.h"
#include "app/ComponentVersions.h"
#include "app/DioDriver.h"
#include "app/EnvironmentReport.h"
#include "app/MultiCameraBarPort.h"
#include "app/OpenPort.h"
#include "app/SpiImage.h"
#include "app/VersionGates.h"
#include "app/ui/AppConvParamFile.h"
#include "camparam/RecPlayParam.h"
#include "camparam/SarnParamFile.h"
#include "camera/sdk/CSarnV7Device.h"
#include "camera/sdk/SarnDevices.h"
#include "conversion/ConvParam.h"
#include "docview/DocPorts.h"
#include "platform/app/CommandTable.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/MainFrameBase.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AddinsReadyFactory;
class CameraParamFilePort;
class AppDocSettings;
class QObject;
class QWidget;
class AppTestCommands;
class CAppLog;
class CMainFrame;
class CSpiParam;
class StartupSettingsPorts;
struct _APP_SETTINGS;

namespace ui {
class SingleInstance;
}

// What a start-up runs against: the program folder and name, the command
// line, the desktop's language and the outside world. Empty members take
// the program's own (ForProgram fills the rest).
struct StartupEnvironment {
    std::string programFolder;          // ends with '/'; empty: the executable's
    std::string programName = "VARIR";  // the executable's name without folder
    std::vector<std::string> arguments; // the command line after the program
    unsigned desktopLocale = 1033;      // 1041 on a Japanese desktop
    const ComponentVersions* versions = nullptr; // null: as installed
    NetworkAdapterSource adapters;      // empty: the system's interfaces
    OpenPort* documents = nullptr;      // null: no document layer yet
    MultiCameraBarPort* cameraBar = nullptr; // null: the dormant bar
    // The digital I/O driver for DioSetting.ini; empty or null: the card binds
    // its vendor's library from the program folder.
    std::function<std::unique_ptr<DioDriver>(const std::string& dioSettingPath)> dioDriver;

    static StartupEnvironment ForProgram(const std::vector<std::string>& arguments);
};

// The one application object while it exists (every subsystem reads the
// settings from it), and its main window; null before and after.
class CBNLightChildFrame;
class WaveAddinHost;
class WaveChannelInfo;
namespace wave {
class WaveLoadDialog;
}
class CDuVozeApp;
CDuVozeApp* TheApp();
CMainFrame* GetMainFrame();

class CDuVozeApp : public ui::AppBase {
public:
    explicit CDuVozeApp(StartupEnvironment environment);
    ~CDuVozeApp() override;

    // True when the message loop is to run. False for a second copy (which
    // asked the first one to come forward and touched no file) and for a
    // failed start-up; ExitInstance runs in both cases.
    bool InitInstance();
    // Destroys a main frame still there, writes the settings back and closes
    // the log; nothing for a second copy.
    int ExitInstance();

    CMainFrame* GetMainFrame() const;
    AppSettings& Settings() { return settings_; }
    // The settings store: the options, the report and video export choices.
    _APP_SETTINGS& OptionStore();
    OpenPort& Documents() { return *documents_; }
    // The environment's bar, else the main frame's; a dormant one without
    // either.
    MultiCameraBarPort& CameraBar();
    const ui::CommandTable& Commands() const { return commands_; }
    CAppLog* AppLog() const { return appLog_.get(); }
    // The open tests: the layout commands, the test list and the test bars.
    AppTestCommands& Tests() { return *tests_; }
    // The current test's project and comment texts, as the report takes them.
    std::string GetTestProject() const;
    std::string GetTestComment() const;
    // Close All: every test and document.
    void OnCloseAll();

    const std::string& SingleInstanceName() const { return singleInstanceName_; }
    const std::string& ExeFolder() const { return exeFolder_; }
    bool IsSecondInstance() const { return secondInstance_; }
    // For a second copy: the running copy answered the request to come forward.
    bool RaisedFirstCopy() const { return raisedFirst_; }
    bool StartupComplete() const { return startupComplete_; }
    const VersionGateResult& VersionGates() const { return versionGates_; }
    const CommandLineInfo& CommandLine() const { return commandLine_; }
    // The superimpose image and its overlays.
    SpiImage& SuperimposeImage() { return spiImage_; }
    // Where the camera control panels place their controls; rebuilt with
    // every settings load.
    const std::vector<CGuiParam>& CamCtrlLayout() const { return camCtrlLayout_; }
    // The recording items the custom superimpose type shows ([SPI_CUSTOM]).
    CSpiParam& SpiCustom();
    // The custom superimpose layout ([CONVERSION] SI_LAYOUT, grouped by
    // location) and its entry list (SI_LAYOUTLIST, every row of the list).
    std::string GetSiLayout() const { return settings_.conversion.siLayout; }
    std::string GetSiLayoutList() const { return settings_.conversion.siLayoutList; }
    // Problems of a batch, shown together when it is over.
    CollectedMessages& Collected() { return collected_; }
    // The camera parameter file and the recording parameter record the
    // camera dialogs work on: loaded, read and written through here.
    bool LoadParamFile(const std::string& path) { return paramFile_.Load(path); }
    bool ReadRecParamFile(const std::string& path) { return recParam_.Read(path); }
    bool WriteRecParamFile(const std::string& path) { return recParam_.Write(path); }
    CSarnParamFile& ParamFile() { return paramFile_; }
    CRecParam& RecParam() { return recParam_; }
    // ---- the camera frames' parameter files (CameraParamFileCommands.cpp) ----
    // A ".prm" file the user picks, loaded into ParamFile; false when
    // cancelled or unreadable.
    bool OpenParamFile();
    // A ".rec" file the user picks, read into RecParam; once read, its
    // folder is where the next choice starts. False when cancelled or
    // unreadable.
    bool OpenRecParamFile();
    // 32900 of the camera frames.
    bool OpenRecParamFileCmd() { return OpenRecParamFile(); }
    // Where the ".prm" and ".rec" choosers start: the default image folder
    // until a ".rec" file is read.
    std::string ParamStartFolder();
    std::string RecStartFolder();
    // What the camera frames load their parameter files through.
    std::shared_ptr<CameraParamFilePort> CameraParamFiles();
    // The conversion parameter record applied to every recording that opens
    // while OPTION/AUTO_CONV is on (OPTION/DEF_AUTO_CONV_FILE).
    conversion::CConvParam& ConvParam() { return convParam_; }
    AppConvMemory& ConvMemory() { return convMemory_; }
    // Where the ".fcv" choosers start: the last folder a recording's file
    // was chosen in, else the default image folder.
    std::string FcvStartFolder();
    // Asks for a ".fcv" file starting at `path`; on OK `path` becomes the
    // choice and, with `load`, the file is loaded. False when cancelled or
    // the load fails.
    bool SelectConvParamFile(std::string& path, bool load);
    // Reads the file into the record (only with OPTION/AUTO_CONV on) and
    // takes over its superimpose choices; false otherwise.
    bool LoadConvParamFile(const std::string& path);
    // The record rebuilt from the conversion settings (no longer loaded).
    void FillConvParamFromSettings();
    // OPTION/FRATE_PRIORITY: 1 frame-rate priority, 0 frame-size priority.
    // The camera frames that show it refresh their controls; none opens in
    // this program.
    void SetRateSizePriority(int priority) { settings_.option.fratePriority = priority; }
    // The automatic camera connection over the list (run at start-up when
    // [SARN] AUTOSEQ is on); the number of camera documents opened.
    int AutoConnectCameras();
    // The wave add-ins, ready: their trial starts run once the main window
    // shows, and a call on the UI thread before they ended waits for them.
    // Null before the main window exists (and off the UI thread until they
    // are ready).
    WaveAddinHost* WaveAddins();
    // Whether the add-ins are loaded (or none was found) and the multi-camera
    // bar has its camera add-ins.
    bool WaveAddinsReady() const { return addinsFiled_.load(); }
    // The graph configuration that new wave graphs start from becomes a
    // copy of the record; nothing before the add-ins' host exists.
    void SetCurWaveChannelInfo(const WaveChannelInfo& record);
    // An add-in kind's settings: only the camera add-ins (kind 107) have a
    // place for them, the multi-camera bar, and it has nothing to show.
    int ShowAddinSettings(QWidget* /*parent*/, int /*kind*/) const { return 0; }

private:
    bool CreateMainFrame();
    void StartWaveAddins();
    // The add-ins' trial starts, on a thread of their own.
    void ProbeWaveAddins();
    // Loads the add-ins (waiting for the trial starts) and files the camera
    // add-ins with the bar; once, on the UI thread.
    void FinishWaveAddins();
    void LogAddins(const std::string& line);
    // "Display Settings..." over a document's pair of wave data sets.
    void RunGraphDisplaySettings(CBNLightChildFrame& frame, const std::vector<WaveDataPtr>& pair);
    void MapAppCommands();

    StartupEnvironment env_;
    bool secondInstance_ = false;
    bool raisedFirst_ = false;
    std::string exeFolder_;
    std::string singleInstanceName_;
    AppSettings settings_;
    std::unique_ptr<AppDocSettings> docSettings_; // the documents' view of settings_
    std::unique_ptr<StartupSettingsPorts> settingsPorts_;
    InstalledComponentVersions installedVersions_;
    const ComponentVersions* versions_;
    OpenPort noDocuments_;
    OpenPort* documents_;
    MultiCameraBarPort dormantBar_;
    int imgProtect_ = 0;
    VersionGateResult versionGates_;
    bool startupComplete_ = false;
    CommandLineInfo commandLine_;
    SpiImage spiImage_;
    CollectedMessages collected_;
    std::vector<CGuiParam> camCtrlLayout_;
    CSarnParamFile paramFile_;
    CRecParam recParam_;
    std::string recFolder_;
    conversion::CConvParam convParam_{1};
    AppConvMemory convMemory_;
    // Emptied once the settings are read: nothing in this program fills it.
    std::vector<AutoConnectEntry> autoConnectList_;
    std::unique_ptr<CAppLog> appLog_;
    std::unique_ptr<ui::SingleInstance> instance_;
    ui::CommandTable commands_;
    // Before the frame, which goes first.
    std::unique_ptr<AppTestCommands> tests_;
    std::unique_ptr<CMainFrame> frame_;
    // Before the host, which goes first and so ends its trial thread while
    // the thread's report still has somewhere to go.
    std::unique_ptr<QObject> addinsContext_;
    std::unique_ptr<AddinsReadyFactory> waveFactory_; // the documents' factory, waiting for the add-ins
    std::unique_ptr<WaveAddinHost> waveHost_; // the add-ins, loaded once the main window shows
    std::atomic<bool> addinsFiled_{false}; // read by other threads' WaveAddins
    std::chrono::steady_clock::time_point shownAt_; // the main window's show
    std::unique_ptr<wave::WaveLoadDialog> waveLoads_; // the documents' wave loads, off this thread

public:
    // ---- the cameras' connection ----
    void NoteConnectedOnce() { connectedOnce_ = true; }

    // ---- the services the camera layer asks of the application ----
    // The automatic view text applied to the bar's cameras (see
    // ApplyAutoViewToCameras in app/CameraAppServices.h); false when the
    // user kept the automatic download or a camera refused.
    bool ApplyAutoViewToCameras(const std::string& value);
    // File > Auto Download... (see ToggleAutoDownload in
    // app/CameraAppServices.h), the scenes named in the default image input
    // folder; true when it armed.
    bool ToggleAutoDownload();
    // Every camera document detached from the bar and closed.
    void CloseCameraDocuments();
    // "text1,text2,<ms>ms" in the debug trace while the timing trace is on;
    // it is off from the start and nothing in this program switches it on.
    void TraceTiming(const std::string& first, const std::string& second, int milliseconds);
    // A line of a camera save in "VARIRError.log" in the program folder,
    // after the tick; false when the log could not take it.
    bool WriteErrorLogTicked(const std::string& text);
    // The devices of each SDK generation that the bar's last device search
    // found, each list replaced whole.
    void SetV5DeviceList(std::vector<camsdk::CSarnV5Device> devices) { v5Devices_ = std::move(devices); }
    void SetV6DeviceList(std::vector<camsdk::CSarnV6Device> devices) { v6Devices_ = std::move(devices); }
    void SetV7DeviceList(std::vector<camsdk::CSarnV7Device> devices) { v7Devices_ = std::move(devices); }
    // The camera document of a template index for a camera-table entry;
    // null, as no camera template is registered in this program.
    void* OpenCameraDocument(int templateIndex, const CVeltranoKttblParam& entry, int value);
    // A PZ camera's document: the kind its found device's property 2084
    // selects (PzTemplateFor).
    void* OpenPzCameraDocument(const CVeltranoKttblParam& entry);

private:
    bool connectedOnce_ = false;
    bool timingTrace_ = false;
    std::unique_ptr<TickedErrorLog> errorLog_; // opened with the first line
    std::vector<camsdk::CSarnV5Device> v5Devices_;
    std::vector<camsdk::CSarnV6Device> v6Devices_;
    std::vector<camsdk::CSarnV7Device> v7Devices_;
};

#include "app/ui/MainFrame.h"

#include "app/AppMenus.h"
#include "app/Menu120CommandIds.h"
#include "app/TestFolders.h"
#include "app/ui/AddinFileDialog.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrameBarHost.h"
#include "app/ui/MainFrameCommands.h"
#include "app/ui/RefLumiPanelHost.h"
#include "camera/bar/CSarnBar.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/bar/SarnBarPort.h"
#include "camera/bar/ui/SarnBarWindow.h"
#include "camera/bar/ui/SceneSaveDialogRunner.h"
#include "wave/WaveAddinHost.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/ui/CDevCtrlChildFrame.h"
#include "conversion/ui/FormatConvDlg.h"
#include "app/ui/MainFrameServices.h"
#include "docview/BNLightDoc.h"
#include "docview/ui/MainFramePlaybars.h"
#include "filedocs/ThumbnailDoc.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/StatusPanes.h"
#include "platform/ui/StringText.h"
#include "platform/app/Document.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStatusBar>

namespace {

// What the title names for a window: the window's own title, else its
// recording's file, or for the layout the test of its panes.
QString ShownName(ui::ChildFrameBase& frame)
{
    if (!frame.windowTitle().isEmpty())
        return frame.windowTitle();
    const ui::Document& document = frame.GetDocument();
    const auto* doc = dynamic_cast<const CBNLightDoc*>(&document);
    if (const auto* layout = dynamic_cast<const CThumbnailDoc*>(doc)) {
        for (int pane = 0; pane < CThumbnailDoc::kMaxPanes; ++pane)
            if (const CBNLightDoc* shown = layout->GetLayoutPaneDoc(pane))
                return QString::fromStdString(GetTestNameFromPath(shown->GetFilePath()));
        return {};
    }
    std::string path = document.PathName();
    if (path.empty() && doc)
        path = doc->GetFilePath();
    return QFileInfo(QString::fromStdString(path)).fileName();
}

// The bars hidden whenever the program starts.
constexpr int kStartHidden[] = {CMainFrame::kMultiCameraBar, CMainFrame::kOverExposureBar,
                                CMainFrame::kExposureColorBar, CMainFrame::kCameraControlBar,
                                CMainFrame::kSubPlaybackBar,   CMainFrame::kMainPlaybackBar,
                                CMainFrame::kParameterListBar};

// An empty bar body, tall enough to see where the bar sits.
QWidget* BarShell(QWidget* parent)
{
    auto* shell = new QWidget(parent); // owned by the dock
    shell->setMinimumSize(120, 28);
    return shell;
}

} // namespace

CMainFrame::CMainFrame(CDuVozeApp& app, const ui::CommandTable& table, std::unique_ptr<DioDriver> dioDriver,
                       const std::string& dioSettingPath)
    : ui::MainFrameBase(app, table, MainMenu120()), theApp_(app), dio_(std::move(dioDriver)),
      sarnBar_(std::make_unique<CSarnBar>(std::make_shared<MainFrameBarHost>(app, *this))),
      refLumi_(std::make_unique<RefLumiPanelHost>(
          *this,
          [this] {
              CSarnBar::CameraDocList docs;
              sarnBar_->GetCameraDocList(docs);
              return docs;
          },
          [this]() -> CDevCtlDoc* {
              ui::ChildFrameBase* active = ActiveFrame();
              return active != nullptr ? dynamic_cast<CDevCtlDoc*>(&active->GetDocument()) : nullptr;
          })),
      cameraPort_(std::make_shared<MainFrameCameraPort>(*refLumi_)),
      cameraFrameBar_(std::make_shared<SarnBarFramePort>(*sarnBar_)),
      sarnBarPort_(std::make_unique<SarnBarPort>(*sarnBar_)), messages_(new ui::MessageQueueTarget(*this, this))
{
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(QStringLiteral("VARIR"));
    // Only the device name decides whether the card opens.
    if (!dioSettingPath.empty())
        dio_.ReadSettings(dioSettingPath);
    if (!dio_.deviceName.empty()) {
        dio_.Open(dio_.deviceName);
        // The outputs keep the states the open read back from the card.
        dio_.WriteOutputs();
    }
}

CMainFrame::~CMainFrame()
{
    // The bar's window goes before the bar it delivers to.
    delete Bar(kMultiCameraBar);
    bars_.erase(kMultiCameraBar);
    diskCheck_.reset();
    if (dio_.IsOpen()) {
        dio_.WriteSignalsOff();
        dio_.Close();
    }
}

CameraFrameServices CMainFrame::CameraFramePorts() const
{
    CameraFrameServices services;
    services.bar = cameraFrameBar_;
    services.mainFrame = cameraPort_;
    return services;
}

QDockWidget* CMainFrame::AddDockBar(int id, uint32_t titleId, Qt::DockWidgetAreas allowed)
{
    auto* dock = new QDockWidget(ui::StringText(titleId), this); // owned by this window
    dock->setObjectName(QStringLiteral("Bar%1").arg(id));
    dock->setWidget(BarShell(dock));
    dock->setAllowedAreas(allowed);
    bars_[id] = dock;
    return dock;
}

void CMainFrame::FloatHidden(QDockWidget* bar)
{
    // Hidden first: a bar made to float while not hidden shows its window.
    bar->hide();
    addDockWidget(Qt::TopDockWidgetArea, bar);
    bar->setFloating(true);
    bar->move(0, 0);
}

void CMainFrame::WalkWindows(bool forward)
{
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* child : MdiArea()->subWindowList(QMdiArea::CreationOrder))
        if (!child->isHidden())
            shown.push_back(child);
    if (shown.size() < 2)
        return;
    const auto at = shown.indexOf(MdiArea()->activeSubWindow());
    const auto count = shown.size();
    const auto next = at < 0 ? 0 : (at + (forward ? 1 : count - 1)) % count;
    MdiArea()->setActiveSubWindow(shown[next]);
}

bool CMainFrame::OnCreate()
{
    ui::StatusPanes& status = Status();
    for (uint32_t id : kIndicators)
        status.AddPane(id, ui::StringText(id));
    status.FitStatusPanes();
    // Where the pointer is over the active document's picture, and its colour.
    MapUpdate(IDS_PANE_POINTER, [this](ui::CommandUpdate& update) {
        update.Enable(ActiveFrame() != nullptr);
        if (!ActiveFrame())
            return;
        update.SetText(pointer_.valid ? win::FormatString("  X : %.2lf  Y : %.2lf  ", pointer_.x, pointer_.y)
                                      : std::string("  X : ---  Y : ---  "));
    });
    MapUpdate(IDS_PANE_COLOR, [this](ui::CommandUpdate& update) {
        update.Enable(true);
        update.SetText(color_.valid ? win::FormatString("  R : %03d  G : %03d  B : %03d  ", color_.r, color_.g, color_.b)
                                    : std::string("  R : ---  G : ---  B : ---  "));
    });
    // The key-lock states cannot be read here; the indicators stay greyed.
    MapUpdateRange(IDS_INDICATOR_CAP, IDS_INDICATOR_SCRL, [](ui::CommandUpdate& update) { update.Enable(false); });
    // "Open Other..." and "Camera Registration..." leave any menu that shows them.
    for (uint32_t id : {kCmdOpenOther, kCmdCameraRegistration})
        MapUpdate(id, [](ui::CommandUpdate& update) { update.Remove(); });

    const Qt::DockWidgetAreas topBottom = Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea;
    QDockWidget* mainPlayback = AddDockBar(kMainPlaybackBar, IDS_BAR_PLAYBACK, topBottom);
    QDockWidget* subPlayback = AddDockBar(kSubPlaybackBar, IDS_BAR_SUB_PLAYBACK, topBottom);
    // The multi-camera bar is never shown: its window only receives the
    // camera controls' messages.
    SarnBarWindow* multiCamera = SarnBarWindow::Create(this, *sarnBar_, kMultiCameraBar); // owned by this window
    if (multiCamera == nullptr)
        return false;
    bars_[kMultiCameraBar] = multiCamera;
    // A scene's download asks where and how it is saved in the save-file dialog.
    // Its "Save A/D All..." asks in the add-in file dialog, as Open Other does.
    sarnBar_->Wiring().sceneSaveDialog = std::make_shared<SceneSaveDialogRunner>(
        this, *sarnBar_, [this]() -> const AppSettings& { return theApp_.Settings(); },
        [this](bool open, const std::string& path, const std::string& folder, std::string& result) {
            static const WaveAddinTables kNoAddins;
            const WaveAddinHost* addins = theApp_.WaveAddins();
            return PromptOpenOtherFile(this, addins ? addins->Tables() : kNoAddins, open, path, folder, result);
        });
    QDockWidget* cameraControl = AddDockBar(kCameraControlBar, IDS_BAR_FOUR_IMAGE_LAYOUT, topBottom);
    QDockWidget* cameraInfo =
        AddDockBar(kCameraInfoBar, IDS_BAR_CAMERA_INFORMATION, Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    QDockWidget* parameter = AddDockBar(kParameterBar, IDS_BAR_PARAMETERS, topBottom);
    QDockWidget* parameterList = AddDockBar(kParameterListBar, IDS_BAR_PARAMETER_LIST, Qt::NoDockWidgetArea);
    QDockWidget* overExposure = AddDockBar(kOverExposureBar, IDS_BAR_OVER_EXPOSURE, topBottom);
    QDockWidget* exposureColor = AddDockBar(kExposureColorBar, IDS_BAR_EXPOSURE_COLOUR, topBottom);

    for (QDockWidget* bar : {overExposure, exposureColor, cameraControl, subPlayback, mainPlayback})
        addDockWidget(Qt::BottomDockWidgetArea, bar);
    addDockWidget(Qt::LeftDockWidgetArea, cameraInfo);
    addDockWidget(Qt::BottomDockWidgetArea, parameter);
    FloatHidden(parameterList);
    // The playback and parameter bars take the places kept for them.
    const AppSettings::Option& option = theApp_.Settings().option;
    new MainFramePlaybars(*this, // owned by this window
                          {.timeDisplay = true, .basicMode = option.basicMode != 0,
                           .time100ns = option.dispTime100nsec != 0},
                          [this](int id) { return qobject_cast<QDockWidget*>(Bar(id)); });
    // A message the playback bar held back while it committed a typed
    // position comes back to this window.
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
        connect(bars, &MainFramePlaybars::DeferredMessage, this,
                [this](uint32_t message) { messages_->PostMessage(message); });

    // Until the over-exposure bar has stored its key, the two exposure bars
    // go to the start of the bottom row: the over-exposure bar first, then
    // the exposure colour bar, ahead of the bars docked after them.
    const std::string& ini = theApp_.Settings().SettingsPath();
    if (win::GetPrivateProfileInt("OPTION", "EXPOSURE_COLOR", -1, ini.c_str()) == -1) {
        for (QDockWidget* bar : {overExposure, exposureColor, cameraControl, subPlayback, mainPlayback, parameter}) {
            const bool shown = !bar->isHidden();
            removeDockWidget(bar);
            addDockWidget(Qt::BottomDockWidgetArea, bar, Qt::Horizontal);
            bar->setVisible(shown);
        }
    }
    // The list bar floats: a window of its own, which a layout restored as
    // visible would show on the spot. Without its name during the restore
    // the layout passes it by, so no window flashes at start.
    const QString listName = parameterList->objectName();
    parameterList->setObjectName(QString());
    LoadBarState();
    parameterList->setObjectName(listName);
    HideStartHiddenBars();
    ReloadBarState(true);
    MapMainFrameCommands(*this, theApp_);

    // Full-resolution live needs a connected camera document, which this
    // program never has; the mark shows the setting.
    MapUpdate(kCmdFullResolution, [this](ui::CommandUpdate& update) {
        update.Enable(false);
        update.SetCheck(theApp_.Settings().sarn.fullResolutionLive != 0 ? 1 : 0);
    });
    // View > Camera Info Bar shows and hides the bar; its check follows the
    // bar, however it was shown or closed.
    MapCommand(kCmdCameraInfoBar, [this] {
        if (QWidget* bar = Bar(kCameraInfoBar))
            bar->setVisible(!bar->isVisible());
    });
    MapUpdate(kCmdCameraInfoBar, [this](ui::CommandUpdate& update) {
        QWidget* bar = Bar(kCameraInfoBar);
        update.Enable(bar != nullptr);
        update.SetCheck(bar && bar->isVisible() ? 1 : 0);
    });
    // Ctrl+F4 closes the active document window, as in any MDI program.
    auto* closeChild = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F4")), this); // owned by this window
    connect(closeChild, &QShortcut::activated, this, [this] { Router().Execute(kCmdFileClose); });
    // Ctrl+Tab and Ctrl+Shift+Tab (Ctrl+F6, Ctrl+Shift+F6) walk every window
    // shown, in the order they opened, and round again (not to and fro
    // between the last two); the recordings' windows kept hidden behind the
    // layout are passed by.
    for (const bool forward : {true, false}) {
        for (const char* keys : {forward ? "Ctrl+Tab" : "Ctrl+Shift+Tab", forward ? "Ctrl+F6" : "Ctrl+Shift+F6"}) {
            auto* walk = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this); // owned by this window
            connect(walk, &QShortcut::activated, this, [this, forward] { WalkWindows(forward); });
        }
    }
    diskCheck_ = std::make_unique<CDiskCheck>(theApp_.Settings().sarn.dloadMargin, theApp_.Settings().sarn.diskCheckTime);
    if (const std::error_code error = diskCheck_->StartError()) {
        // The writers go on without the free-space watch, as without a frame.
        diskCheck_.reset();
        ui::MessageBox(error.message(), ui::MB_OK | ui::MB_ICONERROR);
    } else {
        diskCheck_->Suspend();
    }
    return true;
}

void CMainFrame::HideStartHiddenBars()
{
    for (int id : kStartHidden)
        if (QWidget* bar = Bar(id))
            bar->hide();
}

QWidget* CMainFrame::Bar(int id) const
{
    const auto it = bars_.find(id);
    return it == bars_.end() ? nullptr : it->second;
}

void CMainFrame::ReloadBarState(bool refresh)
{
    AppSettings& settings = theApp_.Settings();
    if (refresh)
        if (QWidget* bar = Bar(kParameterBar))
            bar->setVisible(settings.option.basicMode == 0);
    if (settings.option.basicMode == 0)
        settings.conversion.siCheck = 0;
    if (MainFramePlaybars* bars = MainFramePlaybars::Of(this))
        bars->ShowBasicModeControls(settings.option.basicMode != 0);
    if (refresh)
        theApp_.CameraBar().RefreshActiveCameraFrame();
    // The layout is only saved here: the one left at the last close was
    // restored when the bars were created.
    SaveBarState();
    update();
}

void CMainFrame::ShowParamListBar(bool show)
{
    if (QWidget* bar = Bar(kParameterListBar))
        bar->setVisible(show);
    SaveBarState();
    update();
}

void CMainFrame::SaveBarState()
{
    const std::string& ini = theApp_.Settings().SettingsPath();
    if (ini.empty())
        return;
    const QByteArray state = saveState().toBase64();
    const std::string section = std::string(kBarStateName) + "-Summary";
    // The start saves the layout it has just restored: a file that holds it
    // already is not written again.
    const auto room = static_cast<win::DWORD>(state.size() + 2);
    if (win::GetProfileText(section, "State", std::string(), ini, room) == state.toStdString())
        return;
    win::WritePrivateProfileString(section.c_str(), "State", state.constData(), ini.c_str());
}

bool CMainFrame::LoadBarState()
{
    const std::string& ini = theApp_.Settings().SettingsPath();
    const std::string text =
        win::GetProfileText(std::string(kBarStateName) + "-Summary", "State", std::string(), ini, 4096);
    if (text.empty())
        return false;
    return restoreState(QByteArray::fromBase64(QByteArray::fromStdString(text)));
}

int CMainFrame::ConfirmDetach()
{
    if (detachConfirmed_) {
        detachConfirmed_ = false;
        return 0;
    }
    CSarnBar::CameraDocList cameras;
    SarnBar().DocLists().GetAllCameraDocs(cameras);
    std::string lines;
    for (CDevCtlDoc* camera : cameras) {
        std::string segments = camera->GetActiveSegmentsText();
        while (!segments.empty() && segments.back() == ',')
            segments.pop_back();
        if (!segments.empty())
            lines += camera->GetNickname() + "," + win::LoadStringText(IDS_DETACH_UNSAVED_SEGMENTS) + segments + "\n";
    }
    if (lines.empty())
        return 0;
    if (ui::MessageBox(win::FormatString(win::LoadStringText(IDS_DETACH_UNSAVED_DATA).c_str(), lines.c_str()),
                       ui::MB_OKCANCEL | ui::MB_ICONWARNING) != ui::IDOK)
        return 1;
    detachConfirmed_ = true;
    return 0;
}

bool CMainFrame::OnClose()
{
    if (ConfirmDetach() != 0)
        return false;
    if (ui::ChildFrameBase* frame = ActiveFrame()) {
        if (theApp_.Documents().DocumentKind(frame->GetDocument()) == 2) {
            closePending_ = true;
            messages_->PostMessage(kCloseTestsMessage);
            return false;
        }
    }
    SaveBarState();
    theApp_.OnCloseAll();
    if (theApp_.CameraBar().IsContinuousSaving())
        return false;
    theApp_.CameraBar().DeleteControls();
    for (QMdiSubWindow* child : MdiArea()->subWindowList())
        child->close();
    return MdiArea()->subWindowList().isEmpty();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (closing_ || OnClose()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

bool CMainFrame::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case kDownloadMessage:
        OnDownloadMessage();
        return true;
    case kRebuildGraphMessage: // no document here has a wave graph
    case kNothingMessage:
        return true;
    case kReopenMessage:
        // An open test closes (sent, then posted once more); nothing is
        // reopened. A single document keeps its division until it is opened
        // again.
        if (theApp_.Documents().LayoutDoc()) {
            OnMessage(kCloseTestsMessage, wParam, lParam);
            messages_->PostMessage(kCloseTestsMessage);
        }
        ReloadBarState(false);
        return true;
    default:
        break;
    }
    if (msg != kCloseTestsMessage)
        return false;
    // The test closes first; a close deferred for it then goes on.
    theApp_.OnCloseAll();
    // A test that could not close (it plays or converts) keeps the close
    // pending until the next request.
    if (ActiveFrame() && theApp_.Documents().DocumentKind(ActiveFrame()->GetDocument()) == 2)
        return true;
    if (closePending_) {
        closePending_ = false;
        close();
    }
    return true;
}

void CMainFrame::SetPointerInfo(double x, double y, bool valid)
{
    pointer_ = {x, y, valid};
    Status().Update();
}

void CMainFrame::SetColorInfo(uint8_t r, uint8_t g, uint8_t b, bool valid)
{
    color_ = {r, g, b, valid};
    Status().Update();
}

void CMainFrame::ShowNoDocument()
{
    setWindowTitle(QStringLiteral("VARIR"));
    pointer_.valid = false;
    color_.valid = false;
}

void CMainFrame::OnActiveFrameChanged(ui::ChildFrameBase* now, ui::ChildFrameBase* before)
{
    ui::MainFrameBase::OnActiveFrameChanged(now, before);
    // What lay under the pointer belongs to the window before.
    pointer_.valid = false;
    color_.valid = false;
    if (!now) {
        ShowNoDocument();
        return;
    }
    // Only this frame's own connection: the base watches the frame too.
    connect(now, &QObject::destroyed, this, &CMainFrame::OnFrameDestroyed,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    UpdateTitle();
}

void CMainFrame::OnFrameDestroyed()
{
    if (MdiArea()->subWindowList().isEmpty())
        ShowNoDocument();
}

void CMainFrame::UpdateTitle()
{
    ui::ChildFrameBase* frame = ActiveFrame();
    const QString name = frame ? ShownName(*frame) : QString();
    setWindowTitle(name.isEmpty() ? QStringLiteral("VARIR") : QStringLiteral("VARIR - [") + name + QStringLiteral("]"));
}

void CMainFrame::RequestDownload()
{
    if (downloadPending_)
        return;
    downloadPending_ = true;
    messages_->PostMessage(kDownloadMessage);
}

void CMainFrame::OnDownloadMessage()
{
    // A typed position is being committed: the bar posts the request again
    // when it has finished, and it stays pending until then.
    MainFramePlaybars* bars = MainFramePlaybars::Of(this);
    if (CToolBarkt* bar = bars ? bars->MainBar() : nullptr; bar && bar->Half().InCommit()) {
        bar->SetPendingMessage(kDownloadMessage);
        return;
    }
    sarnBar_->StartAutoDownload();
    downloadPending_ = false;
}

bool CMainFrame::SetConvDlgValue(int value)
{
    conversion::CFormatConvDlg* dialog = convDlg_.Get();
    if (!dialog)
        return false;
    dialog->SetOpenLimitPending(value);
    return true;
}

void CMainFrame::PollConvDlg()
{
    if (conversion::CFormatConvDlg* dialog = convDlg_.Get())
        dialog->ShowPendingOpenLimitNotice();
}

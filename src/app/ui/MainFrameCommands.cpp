#include "app/ui/MainFrameCommands.h"

#include "app/AppMenus.h"
#include "app/ExposureColorService.h"
#include "app/Menu120CommandIds.h"
#include "app/SpiImage.h"
#include "app/ui/AddinFileDialog.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/ExposureBars.h"
#include "app/ui/FormatConvCommand.h"
#include "app/ui/MainFrame.h"
#include "app/ui/MainFrameT0.h"
#include "app/ui/OpenFileTold.h"
#include "app/ui/SuperimposeDialogs.h"
#include "camera/bar/CSarnBar.h"
#include "camera/bar/DownloadCommandRule.h"
#include "docview/ui/ActiveMdiDocument.h"
#include "docview/BNLightDoc.h"
#include "docview/ExposureColors.h"
#include "docview/ui/MainFramePlaybars.h"
#include "foundation/PathHelpers.h"
#include "foundation/TextFormat.h"
#include "foundation/ui/OpenInExplorer.h"
#include "options/AppSettingsStore.h"
#include "platform/app/MessageBox.h"
#include "platform/app/MessageBoxCount.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"
#include "wave/WaveAddinHost.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>

namespace {

constexpr int kKindRecordedData = 0;
constexpr int kKindThumbnail = 2;

// "Frame Number", "Relative Time(sec)", "Relative Time(msec)", "Absolute
// Time" in id order: the frame types they set.
constexpr int16_t kFrameTypeOfId[] = {0, 1, 3, 2};
// "Relative Time(CUSTOM)": the relative time in the custom format.
constexpr int16_t kFrameTypeCustom = 4;

// A child of the frame: the handlers it maps there capture it.
class Commands : public QObject {
public:
    Commands(CMainFrame& frame, CDuVozeApp& app) : QObject(&frame), frame_(frame), app_(app) {}

    void Map();

private:
    AppSettings& Settings() const { return app_.Settings(); }
    AppSettings::Conversion& Conversion() const { return app_.Settings().conversion; }
    _APP_SETTINGS& Store() const { return app_.OptionStore(); }

    int Kind(const CBNLightDoc& doc) const { return app_.Documents().DocumentKind(doc); }
    // An active document that is not playing or otherwise busy.
    bool IdleActiveDoc() const
    {
        const CBNLightDoc* doc = GetActiveMdiDocument(frame_);
        return doc && doc->IsBusy() == 0;
    }
    // No active document, or one that is not busy.
    bool NoBusyActiveDoc() const
    {
        const CBNLightDoc* doc = GetActiveMdiDocument(frame_);
        return !doc || doc->IsBusy() == 0;
    }
    // The open test's layout window.
    CBNLightDoc* LayoutDoc() const
    {
        for (QMdiSubWindow* child : frame_.MdiArea()->subWindowList())
            if (auto* base = dynamic_cast<ui::ChildFrameBase*>(child))
                if (auto* doc = dynamic_cast<CBNLightDoc*>(&base->GetDocument()); doc && Kind(*doc) == kKindThumbnail)
                    return doc;
        return nullptr;
    }
    bool TestOpen() const { return LayoutDoc() != nullptr; }

    // Documents read these settings whenever they draw a frame: the one in
    // view draws its frame again.
    void RefreshLayoutCurFrame() const
    {
        CBNLightDoc* doc = LayoutDoc();
        if (!doc)
            doc = GetActiveMdiDocument(frame_);
        if (!doc)
            return;
        doc->SetCurFrame(doc->GetCurFrame());
        doc->Views().UpdateAllViews();
    }
    // The superimpose dialogs' changes: the active recording is drawn again
    // in its new style at once, and the layout's panes with it.
    void RefreshSuperimposed() const
    {
        CBNLightDoc* active = GetActiveMdiDocument(frame_);
        CBNLightDoc* layout = LayoutDoc();
        if (active && active != layout && Kind(*active) == kKindRecordedData) {
            active->SetCurFrame(active->GetCurFrame());
            active->Views().UpdateAllViews();
            if (!layout)
                return;
        }
        RefreshLayoutCurFrame();
    }

    QWidget* Bar(int id) const { return frame_.Bar(id); }
    // The playback bar Main Toolbar shows: the main bar in synchronised
    // play, the two-pane bar in independent play.
    QWidget* PlaybackBar() const
    {
        MainFramePlaybars* bars = MainFramePlaybars::Of(&frame_);
        if (!bars)
            return nullptr;
        switch (bars->camCtrlPlayMode) {
        case 0: return Bar(CMainFrame::kMainPlaybackBar);
        case 1: return Bar(CMainFrame::kSubPlaybackBar);
        default: return nullptr;
        }
    }
    static void Toggle(QWidget* bar)
    {
        if (bar)
            bar->setVisible(!bar->isVisible());
    }

    void MapBars();
    void MapSuperimpose();
    void MapSuperimposeImage();
    void MapFilesAndFolders();
    void MapDisabledEntries();
    void MapCameraCommands();
    void InstallExposureBars();
    // The active document in that exposure mode sets it again: its shown
    // frame is coloured again.
    void RefreshActiveDocIfMode(int mode) const;

    // The custom editors, each on the application's settings; the dialog's
    // result.
    int RunSuperimposeCustomDialog();
    int RunTimeCustomDialog();
    SuperimposeSettingsRef SuperimposeSettings()
    {
        return {Conversion(), app_.SpiCustom(), [this] { RefreshSuperimposed(); }};
    }
    // The KT compatibility mode takes the IRIG display items out of the menus.
    bool IrigItemsPruned() const { return app_.Settings().program.ktGuiCompati != 0; }

    void SelectSpiImageFile();
    void OpenFolder(const std::string& folder, uint32_t missingText) const;
    // File > Open offers the recordings first, Open Other the wave files.
    void OpenOther();

    CMainFrame& frame_;
    CDuVozeApp& app_;
};

void Commands::Map()
{
    InstallExposureBars();
    MapBars();
    MapSuperimpose();
    MapSuperimposeImage();
    MapFilesAndFolders();
    MapDisabledEntries();
    MapCameraCommands();
}

void Commands::InstallExposureBars()
{
    const std::string& ini = Settings().SettingsPath();
    COverExposureBar* overBar = nullptr;
    if (auto* dock = qobject_cast<QDockWidget*>(Bar(CMainFrame::kOverExposureBar))) {
        overBar = new COverExposureBar(ini, dock); // owned by the dock
        // Scale clicks wait while the layout plays.
        overBar->Scale().SetEditAllowed([this] {
            const CBNLightDoc* layout = LayoutDoc();
            return !layout || layout->IsPlaying() == 0;
        });
        // The active document in over-exposure mode shows its frame again
        // with the new threshold.
        QObject::connect(overBar, &COverExposureBar::ThresholdChanged, &frame_,
                         [this] { RefreshActiveDocIfMode(kExposureOverExposure); });
        dock->setWidget(overBar);
    }
    CExposureColorBar* colourBar = nullptr;
    if (auto* dock = qobject_cast<QDockWidget*>(Bar(CMainFrame::kExposureColorBar))) {
        colourBar = new CExposureColorBar(ini, dock); // owned by the dock
        dock->setWidget(colourBar);
    }
    // Every document converts its shown frames with the bars' bands and
    // threshold.
    auto service = std::make_shared<const ExposureColorService>(
        colourBar ? colourBar->SharedParam() : nullptr, overBar ? overBar->Scale().SharedThreshold() : nullptr);
    SetExposureColorPort(service);
    // The documents close before the main window: its converter leaves with it.
    QObject::connect(&frame_, &QObject::destroyed, [service] {
        if (GetExposureColorPort() == service)
            SetExposureColorPort(nullptr);
    });
}

void Commands::RefreshActiveDocIfMode(int mode) const
{
    CBNLightDoc* doc = GetActiveMdiDocument(frame_);
    if (doc && doc->GetExposureDisplay() == mode)
        doc->SetExposureDisplay(mode);
}

void Commands::MapBars()
{
    frame_.MapCommand(kCmdMainToolbar, [this] { Toggle(PlaybackBar()); });
    frame_.MapUpdate(kCmdMainToolbar, [this](ui::CommandUpdate& update) {
        // The mark follows the main bar, whichever bar the command toggles.
        QWidget* bar = Bar(CMainFrame::kMainPlaybackBar);
        update.SetCheck(bar && bar->isVisible() ? 1 : 0);
        update.Enable(TestOpen());
    });
    frame_.MapCommand(kCmdItemToolbar, [this] { Toggle(Bar(CMainFrame::kCameraControlBar)); });
    frame_.MapUpdate(kCmdItemToolbar, [this](ui::CommandUpdate& update) {
        QWidget* bar = Bar(CMainFrame::kCameraControlBar);
        update.SetCheck(bar && bar->isVisible() ? 1 : 0);
        update.Enable(TestOpen());
    });
    frame_.MapCommand(kCmdResetBars, [this] {
        const std::pair<int, Qt::DockWidgetArea> places[] = {
            {CMainFrame::kCameraInfoBar, Qt::RightDockWidgetArea},
            {CMainFrame::kCameraControlBar, Qt::BottomDockWidgetArea},
            {CMainFrame::kSubPlaybackBar, Qt::BottomDockWidgetArea},
            {CMainFrame::kMainPlaybackBar, Qt::BottomDockWidgetArea},
        };
        for (const auto& [id, area] : places) {
            if (auto* dock = qobject_cast<QDockWidget*>(Bar(id))) {
                const bool shown = !dock->isHidden();
                dock->setFloating(false);
                frame_.addDockWidget(area, dock);
                dock->setVisible(shown);
            }
        }
    });
    frame_.MapCommand(kCmdControl, [this] {
        if (QWidget* bar = Bar(CMainFrame::kParameterListBar))
            frame_.ShowParamListBar(!bar->isVisible());
    });
    frame_.MapUpdate(kCmdControl, [this](ui::CommandUpdate& update) {
        QWidget* bar = Bar(CMainFrame::kParameterListBar);
        update.SetCheck(bar && bar->isVisible() ? 1 : 0);
        // Needs a connected camera, which this program never has.
        update.Enable(false);
    });
}

void Commands::MapSuperimpose()
{
    frame_.MapCommandRange(kCmdSuperimposeNone, kCmdSuperimposeAll, [this](uint32_t id) {
        Conversion().siType = static_cast<int16_t>(id - kCmdSuperimposeNone);
        RefreshLayoutCurFrame();
    });
    frame_.MapCommand(kCmdSuperimposeCustom, [this] {
        const int16_t previous = Conversion().siType;
        Conversion().siType = static_cast<int16_t>(kCmdSuperimposeCustom - kCmdSuperimposeNone);
        RefreshLayoutCurFrame();
        if (RunSuperimposeCustomDialog() != QDialog::Accepted)
            Conversion().siType = previous;
        RefreshLayoutCurFrame();
    });
    frame_.MapUpdateRange(kCmdSuperimposeNone, kCmdSuperimposeCustom, [this](ui::CommandUpdate& update) {
        update.SetCheck(Conversion().siType + kCmdSuperimposeNone == update.Id() ? 1 : 0);
        update.Enable(NoBusyActiveDoc());
    });
    frame_.MapCommand(kCmdCommentDisplay, [this] {
        Conversion().siRecComment = Conversion().siRecComment == 0 ? 1 : 0;
        RefreshLayoutCurFrame();
    });
    frame_.MapUpdate(kCmdCommentDisplay, [this](ui::CommandUpdate& update) {
        update.SetCheck(Conversion().siRecComment != 0 ? 1 : 0);
        update.Enable(NoBusyActiveDoc());
    });
    frame_.MapCommandRange(kCmdFrameNumber, kCmdFrameAbsolute, [this](uint32_t id) {
        Conversion().siFrameType = kFrameTypeOfId[id - kCmdFrameNumber];
        RefreshLayoutCurFrame();
    });
    frame_.MapCommand(kCmdFrameCustom, [this] {
        const int16_t previous = Conversion().siFrameType;
        Conversion().siFrameType = kFrameTypeCustom;
        RefreshLayoutCurFrame();
        if (RunTimeCustomDialog() != QDialog::Accepted)
            Conversion().siFrameType = previous;
        RefreshLayoutCurFrame();
    });
    frame_.MapUpdateRange(kCmdFrameNumber, kCmdFrameCustom, [this](ui::CommandUpdate& update) {
        const bool custom = update.Id() == kCmdFrameCustom;
        const int16_t type = custom ? kFrameTypeCustom : kFrameTypeOfId[update.Id() - kCmdFrameNumber];
        update.SetCheck(Conversion().siFrameType == type ? 1 : 0);
        update.Enable(NoBusyActiveDoc());
    });
    frame_.MapCommandRange(kCmdCommentUpperLeft, kCmdCommentLowerRight, [this](uint32_t id) {
        Conversion().spiCommentPosition = static_cast<int>(id - kCmdCommentUpperLeft + 1);
        RefreshLayoutCurFrame();
    });
    // Items inside a greyed submenu keep their marks.
    frame_.MapUpdateRange(kCmdCommentUpperLeft, kCmdCommentLowerRight, [this](ui::CommandUpdate& update) {
        update.SetCheck(Conversion().spiCommentPosition == static_cast<int>(update.Id() - kCmdCommentUpperLeft + 1));
        update.Enable(IdleActiveDoc());
    });
    frame_.MapCommand(kCmdInfoSuperimposed, [this] {
        AppSettings::Conversion& c = Conversion();
        const int on = c.siCheck == 0 ? 1 : 0;
        c.siCheck = on;
        c.siType = static_cast<int16_t>(on ? 2 : 0);
        c.siRecComment = on;
        c.spiImgSet = on;
        RefreshLayoutCurFrame();
    });
    frame_.MapUpdate(kCmdInfoSuperimposed, [this](ui::CommandUpdate& update) {
        update.SetCheck(Conversion().siCheck != 0 ? 1 : 0);
        update.Enable(NoBusyActiveDoc());
    });
    for (uint32_t id : {kCmdIrigView, kCmdIrigSettings}) {
        frame_.MapCommand(id, [this] {
            Settings().sarn.irigLockEvent2 = Settings().sarn.irigLockEvent2 == 0 ? 1 : 0;
            RefreshLayoutCurFrame();
        });
        frame_.MapUpdate(id, [this](ui::CommandUpdate& update) {
            PruneMenus(update, IrigItemsPruned());
            update.SetCheck(Settings().sarn.irigLockEvent2 != 0 ? 1 : 0);
            update.Enable(IdleActiveDoc());
        });
    }
    // The Cutout submenu belongs to recorded-data documents.
    frame_.MapUpdate(kCmdCutoutOff, [this](ui::CommandUpdate& update) {
        const CBNLightDoc* doc = GetActiveMdiDocument(frame_);
        update.Enable(!doc || Kind(*doc) == kKindRecordedData);
    });
}

void Commands::MapSuperimposeImage()
{
    frame_.MapCommand(kCmdSpiImage, [this] {
        Conversion().spiImgSet = Conversion().spiImgSet == 0 ? 1 : 0;
        RefreshLayoutCurFrame();
    });
    frame_.MapUpdate(kCmdSpiImage, [this](ui::CommandUpdate& update) {
        update.SetCheck(Conversion().spiImgSet != 0 ? 1 : 0);
        update.Enable(app_.SuperimposeImage().IsLoaded() && IdleActiveDoc());
    });
    frame_.MapCommand(kCmdSpiImageFile, [this] { SelectSpiImageFile(); });
    frame_.MapUpdate(kCmdSpiImageFile, [this](ui::CommandUpdate& update) { update.Enable(IdleActiveDoc()); });
    frame_.MapCommandRange(kCmdSpiSizeSmall, kCmdSpiSizeActual, [this](uint32_t id) {
        Conversion().spiImgSize = static_cast<int>(id - kCmdSpiSizeSmall);
        // The recordings draw the overlays as they are: build them at the new size.
        app_.SuperimposeImage().GetSpiImageBitmap(false, Settings());
        RefreshLayoutCurFrame();
    });
    frame_.MapUpdateRange(kCmdSpiSizeSmall, kCmdSpiSizeActual, [this](ui::CommandUpdate& update) {
        update.SetCheck(Conversion().spiImgSize == static_cast<int>(update.Id() - kCmdSpiSizeSmall) ? 1 : 0);
        update.Enable(app_.SuperimposeImage().IsLoaded() && IdleActiveDoc());
    });
    frame_.MapCommandRange(kCmdSpiPosUpperLeft, kCmdSpiPosLowerRight, [this](uint32_t id) {
        Conversion().spiImgPosition = static_cast<int>(id - kCmdSpiPosUpperLeft + 1);
        RefreshLayoutCurFrame();
    });
    frame_.MapUpdateRange(kCmdSpiPosUpperLeft, kCmdSpiPosLowerRight, [this](ui::CommandUpdate& update) {
        update.SetCheck(Conversion().spiImgPosition == static_cast<int>(update.Id() - kCmdSpiPosUpperLeft + 1) ? 1 : 0);
        update.Enable(app_.SuperimposeImage().IsLoaded() && IdleActiveDoc());
    });
}

int Commands::RunSuperimposeCustomDialog()
{
    CSpiParam edited = app_.SpiCustom();
    int result = QDialog::Rejected;
    int customFont = 0;
    SpiLogFont font;
    win::COLORREF colour = 0xFFFFFF; // the item selection's texts are white
    if (Conversion().siCustomDlg != 0) {
        SpiItemDetailDlg dialog(edited, SuperimposeSettings(), &frame_);
        result = dialog.exec();
        customFont = dialog.CustomFontOn();
        font = dialog.Font();
        colour = dialog.FontColor();
    } else {
        CSpiCustomDlg dialog(edited, SuperimposeSettings(), &frame_);
        result = dialog.exec();
        customFont = dialog.CustomFontChoice();
        font = dialog.CustomFont();
    }
    if (result == QDialog::Accepted) {
        app_.SpiCustom() = edited;
        Conversion().siUseSiCustomFont = customFont;
        Conversion().siCustomFont = font;
        Conversion().siFontColor = colour;
    }
    return result;
}

int Commands::RunTimeCustomDialog()
{
    const AppSettings::Conversion& c = Conversion();
    CSpiTimeCustomDlg dialog(c.siFrameType, c.spiFtimeUnit, c.spiFtimeDigits, SuperimposeSettings(), &frame_);
    return dialog.exec();
}

void Commands::SelectSpiImageFile()
{
    const QString chosen =
        QFileDialog::getOpenFileName(&frame_, {}, QString::fromStdString(Store().DefaultImageInputFolder()),
                                     QStringLiteral("BMP JPEG(*.bmp *.jpg)"));
    const std::string path = chosen.toStdString();
    if (!path.empty()) {
        if (!std::filesystem::exists(path))
            ui::MessageBox(IDS_FILE_MISSING, ui::MB_OK);
        else if (!IsSpiImageFileName(path))
            ui::MessageBox(IDS_FILE_FORMAT, ui::MB_OK);
        // The name is kept only for an image that loaded, so the setting
        // never names a picture the program could not show.
        else if (app_.SuperimposeImage().LoadSpiImage(path, true, Settings()))
            Conversion().spiImgFileName = path;
    }
    RefreshLayoutCurFrame();
}

void Commands::MapFilesAndFolders()
{
    frame_.MapCommand(kCmdSnapshotFolder,
                      [this] { OpenFolder(Store().Options.Snapshot.DefaultSaveFolder, IDS_SNAPSHOT_FOLDER_MISSING); });
    frame_.MapUpdate(kCmdSnapshotFolder, [](ui::CommandUpdate& update) { update.Enable(true); });
    frame_.MapCommand(kCmdVideoExportFolder,
                      [this] { OpenFolder(Store().Options.VideoExport.DefaultSaveFolder, IDS_EXPORT_FOLDER_MISSING); });
    frame_.MapUpdate(kCmdVideoExportFolder, [](ui::CommandUpdate& update) { update.Enable(true); });
    // Reached by its key only: the item leaves every menu (MainFrame).
    // Open File has no rule here: the application prunes it, and files are
    // opened by dropping them on the main window.
    frame_.MapCommand(kCmdOpenOther, [this] { OpenOther(); });
}

void Commands::OpenFolder(const std::string& folder, uint32_t missingText) const
{
    if (!IsExistingFolder(folder))
        ui::MessageBox(win::FormatString(LoadResString(missingText).c_str(), folder.c_str()), ui::MB_OK);
    else if (!OpenInExplorer(folder, false))
        ui::MessageBox(win::FormatString(LoadResString(IDS_FOLDER_NOT_OPENED).c_str(), folder.c_str()),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void Commands::OpenOther()
{
    static const WaveAddinTables kNoAddins;
    const WaveAddinHost* addins = app_.WaveAddins();
    const WaveAddinTables& tables = addins ? addins->Tables() : kNoAddins;
    const std::string folder = Store().DefaultImageInputFolder();
    std::string path;
    if (!PromptOpenOtherFile(&frame_, tables, true, {}, folder, path))
        return;
    OpenFileTold(app_.Documents(), path);
}

void Commands::MapDisabledEntries()
{
    // The T=0 and frame-number dialogs.
    MapT0Commands(frame_, app_, {kCmdT0Reset, kCmdT0Setting, kCmdFrameNumberSetting});
}

void Commands::MapCameraCommands()
{
    // Download follows the cameras; without a connected camera Syncing and
    // All Video ON are off, and the video output's mark still shows the
    // setting.
    frame_.MapUpdate(kCmdDownload, [this](ui::CommandUpdate& update) {
        ui::ChildFrameBase* active = frame_.ActiveFrame();
        auto* doc = active != nullptr ? dynamic_cast<CBNLightDoc*>(&active->GetDocument()) : nullptr;
        const int dlDispType = Settings().program.dlDispType;
        update.Enable(DownloadCommandEnabled(ReadDownloadRuleState(frame_.SarnBar(), doc, dlDispType)));
    });
    frame_.MapUpdate(kCmdSyncing, [](ui::CommandUpdate& update) { update.Enable(false); });
    frame_.MapCommand(kCmdSyncing, [this] { app_.CameraBar().RequestSyncing(); });
    // The download runs from the main window's queue (WM_APP+100), once.
    frame_.MapCommand(kCmdDownload, [this] { frame_.RequestDownload(); });
    frame_.MapUpdate(kCmdAllVideoOn, [this](ui::CommandUpdate& update) {
        update.SetCheck(Settings().sarn.videoOut != 0 ? 1 : 0);
        update.Enable(false);
    });
    // Without cameras the bar's scene list is empty and the command can only
    // disarm.
    frame_.MapCommand(kCmdAutoDownload, [this] { app_.ToggleAutoDownload(); });
    frame_.MapUpdate(kCmdAutoDownload, [](ui::CommandUpdate& update) { update.Enable(true); });
    // Without a connected camera the command connects (with no camera
    // registered the multi-camera bar reports that the connection failed);
    // otherwise, once the unsaved-segment warning is accepted, the connected
    // cameras let their wave data go.
    frame_.MapCommand(kCmdAttachDetach, [this] {
        if (frame_.SarnBar().IsAnyCameraConnected() == 0) {
            frame_.SarnBar().Connect(0);
            return;
        }
        if (frame_.ConfirmDetach() != 0)
            return;
        frame_.ForgetDetachConfirmation();
        frame_.SarnBar().DocLists().AttachDetachCameras();
    });
    frame_.MapUpdate(kCmdAttachDetach, [this](ui::CommandUpdate& update) {
        update.SetText(LoadResString(frame_.SarnBar().IsAnyCameraConnected() == 0 ? IDS_CONNECT_TEXT
                                                                                  : IDS_DISCONNECT_TEXT));
        update.Enable(true);
    });
}

} // namespace

void MapMainFrameCommands(CMainFrame& frame, CDuVozeApp& app)
{
    (new Commands(frame, app))->Map(); // owned by the frame
    MapFormatConversionCommand(frame, app);
}

#include "app/ui/TestCommands.h"
#include "docview/FrameCommandIds.h"

#include "app/Menu120CommandIds.h"
#include "app/OpenPort.h"
#include "app/PaneStep.h"
#include "app/TestFolders.h"
#include "app/ui/AppAnnotationSettings.h"
#include "app/ui/AppLayoutTests.h"
#include "app/ui/CamCtrlBar.h"
#include "app/ui/CamInfoBar.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/OpenFileTold.h"
#include "app/ui/MainFrame.h"
#include "app/ui/MainFrameServices.h"
#include "controls/ui/FolderDialogs.h"
#include "controls/ui/ListDialog.h"
#include "docview/ChildFrameRules.h"
#include "docview/ui/MainFramePlaybars.h"
#include "filedocs/AnnotationSettings.h"
#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "foundation/FileKinds.h"
#include "foundation/PathHelpers.h"
#include "options/AppSettingsStore.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"
#include "wave/ui/MWaveTabView.h"
#include "wave/ui/WorkerProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace {

// The wait cursor and a note in the status bar while a test's recordings
// open: they open on this thread, so the note is painted before they start.
class BusyCursor {
public:
    explicit BusyCursor(CMainFrame* window) : services_(MainFrameServices::Of(window)), window_(window)
    {
        if (services_)
            services_->BeginBusyCursor();
        if (window_) {
            window_->statusBar()->showMessage(ui::StringText(IDS_LOADING_TEST));
            window_->statusBar()->repaint();
        }
    }
    ~BusyCursor()
    {
        if (window_)
            window_->statusBar()->clearMessage();
        if (services_)
            services_->EndBusyCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    MainFrameServices* services_;
    QPointer<CMainFrame> window_;
};

bool IsPane(int pane)
{
    return pane >= 0 && pane < TestList::kPanes;
}

// The open dialog's filter: every kind a test may hold, in one entry.
QString RecordingFilter()
{
    QString name = ui::StringText(IDS_IMAGE_FILE_FILTER);
    if (name.isEmpty())
        name = QStringLiteral("image file");
    return name + QStringLiteral(" (") + QString::fromStdString(SupportedFilePatterns(" ")) + QStringLiteral(")");
}

} // namespace

AppTestCommands::AppTestCommands(CDuVozeApp& app, OpenPort& documents)
    : app_(app), documents_(documents), list_(*this), layoutTests_(std::make_unique<AppLayoutTests>(*this))
{
    SetLayoutTests(layoutTests_.get());
    // The layout's title and centring switches live in the store; the
    // table mirrors them for the drawing workers.
    list_.Panes()->SetOptionsListener([this](const LayoutOptions& options) {
        Store().LAYOUT_TITLE_VISIBLE = options.showTitles ? 1 : 0;
        Store().LAYOUT_ALIGN_CENTER_SCREEN = options.alignCenter ? 1 : 0;
    });
}

AppTestCommands::~AppTestCommands()
{
    list_.Panes()->SetOptionsListener(nullptr);
    if (LayoutTests() == layoutTests_.get())
        SetLayoutTests(nullptr);
}

int AppTestCommands::PaneCount() const
{
    return testOpen_ ? list_.Panes()->GetLayoutCount() : 0;
}

int AppTestCommands::ChosenPaneCount() const
{
    return testOpen_ ? list_.Panes()->GetCountAtOpening() : 0;
}

CThumbnailDoc* AppTestCommands::GetActiveViewerDoc() const
{
    return dynamic_cast<CThumbnailDoc*>(documents_.LayoutDoc());
}

CThumbnailChildFrame* AppTestCommands::LayoutFrame() const
{
    if (!frame_)
        return nullptr;
    for (QMdiSubWindow* window : frame_->MdiArea()->subWindowList())
        if (auto* layout = dynamic_cast<CThumbnailChildFrame*>(window))
            return layout;
    return nullptr;
}

MainFramePlaybars* AppTestCommands::Bars() const
{
    return frame_ ? MainFramePlaybars::Of(frame_) : nullptr;
}

void AppTestCommands::RunCommand(uint32_t id)
{
    if (frame_)
        frame_->Router().Execute(id);
}

void AppTestCommands::MapCommands()
{
    for (const auto& [id, count] :
         {std::pair{kCmdOpenLayout1, 1}, std::pair{kCmdOpenLayout2, 2}, std::pair{kCmdOpenLayout4, 4}}) {
        const int panes = count;
        app_.MapCommand(id, [this, panes] { OnLayout(panes); });
        app_.MapUpdate(id, [this, panes](ui::CommandUpdate& cmd) {
            cmd.Enable(!IsLayoutBusy());
            cmd.SetCheck(PaneCount() == panes ? 1 : 0);
        });
    }
    const auto whileOpen = [this](ui::CommandUpdate& cmd) { cmd.Enable(testOpen_ && !IsLayoutBusy()); };
    app_.MapCommand(kCmdAppendTest, [this] { OpenTestFolder(PaneCount(), {}, -1); });
    app_.MapUpdate(kCmdAppendTest, whileOpen);
    app_.MapCommand(kCmdCloseTest, [this] { OnCloseTest(); });
    app_.MapUpdate(kCmdCloseTest, whileOpen);
    app_.MapCommand(kCmdCloseAllTests, [this] { OnCloseAll(); });
    // Documents opened outside a test close with it too.
    app_.MapUpdate(kCmdCloseAllTests, [this](ui::CommandUpdate& cmd) {
        cmd.Enable(testOpen_ || (frame_ && !frame_->MdiArea()->subWindowList().isEmpty()));
    });
}

void AppTestCommands::AttachToMainFrame(CMainFrame& frame)
{
    frame_ = &frame;
    // The camera-selector bar starts hidden: its controls are made when it
    // is first asked for or shown, not before the main window comes up.
    if (auto* dock = qobject_cast<QDockWidget*>(frame.Bar(CMainFrame::kCameraControlBar)))
        QObject::connect(dock, &QDockWidget::visibilityChanged, dock, [this](bool visible) {
            if (visible)
                CamCtrl();
        });
    if (auto* dock = qobject_cast<QDockWidget*>(frame.Bar(CMainFrame::kCameraInfoBar))) {
        camInfo_ = new CCamInfoDlg([this](uint32_t id) { RunCommand(id); }, dock); // owned by the dock
        dock->setWidget(camInfo_);
    }
    if (MainFramePlaybars* bars = Bars()) {
        bars->SetCamCtrlBarMaker([this]() -> QWidget* { return CamCtrl(); });
        bars->layoutMode = [this] { return PaneCount(); };
        bars->paneDoc = [this](int pane) { return list_.GetPaneDoc(pane); };
        bars->thumbnailDoc = [this] { return documents_.LayoutDoc(); };
        // A pane laid over the other redraws both; else the pane alone.
        bars->redrawPane = [this](int pane) {
            CThumbnailChildFrame* layout = LayoutFrame();
            CThumbnailView* view = layout ? layout->LayoutView() : nullptr;
            if (!view)
                return;
            if (HasAnyOfBoth(layout->Layout()))
                view->RefreshPanes(true);
            else
                view->DrawPane(pane, true);
        };
        // The report dialog's frame and time fields follow the play range.
        bars->playRangeSet = [this] {
            if (CThumbnailChildFrame* layout = LayoutFrame())
                for (CReportExportTargetFrameDlg* page : layout->findChildren<CReportExportTargetFrameDlg*>())
                    page->UpdateFrameFields();
        };
    }
}

CCamCtrl* AppTestCommands::CamCtrl()
{
    if (camCtrlMade_ || !frame_)
        return camCtrl_;
    auto* dock = qobject_cast<QDockWidget*>(frame_->Bar(CMainFrame::kCameraControlBar));
    if (!dock)
        return nullptr;
    camCtrlMade_ = true;
    camCtrl_ = new CCamCtrl({.selectorChosen = [this](int pane, int item) { OnSelectorChosen(pane, item); },
                             .step = [this](int pane, int direction) { OnStepPane(pane, direction); },
                             .playModeChosen = [this](int mode) { OnPlayModeChosen(mode); },
                             .command = [this](uint32_t id) { RunCommand(id); }},
                            dock); // owned by the dock
    dock->setWidget(camCtrl_);
    for (const int id : CCamCtrl::kRouterButtonIds)
        frame_->Router().BindButton(camCtrl_->Button(id), static_cast<uint32_t>(id));
    return camCtrl_;
}

bool AppTestCommands::IsLayoutBusy() const
{
    const CThumbnailDoc* layout = GetActiveViewerDoc();
    return layout && layout->IsLayoutBusy();
}

bool AppTestCommands::ChangePanes(const std::function<void()>& change)
{
    if (IsLayoutBusy()) {
        QApplication::beep();
        return false;
    }
    change();
    return true;
}

void AppTestCommands::OnLayout(int paneCount)
{
    ChangePanes([&] {
        if (CThumbnailDoc* layout = GetActiveViewerDoc(); layout && testOpen_) {
            // One pane maximised: the panes come back first.
            CThumbnailChildFrame* frame = LayoutFrame();
            CThumbnailView* view = frame ? frame->LayoutView() : nullptr;
            if (view && ChosenPaneCount() != PaneCount()) {
                const PixelRect cell = layout->GetImageLayout().GetImageRect(0);
                view->RunPaneCommand(kCmdPaneMaximize,
                                     QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
            }
            if (PaneCount() == paneCount)
                return;
        }
        Store().LAYOUT_SCREEN_DIV = paneCount;
        if (list_.GetDocCount() > 0) {
            list_.TouchAllPanes();
            SetLayout(paneCount, true);
        } else {
            OpenTestFolder(paneCount, {}, -1);
        }
    });
}

_APP_SETTINGS& AppTestCommands::Store() const { return app_.OptionStore(); }

void AppTestCommands::PublishLayoutOptions()
{
    LayoutOptions options;
    options.showTitles = Store().LAYOUT_TITLE_VISIBLE != 0;
    options.alignCenter = Store().LAYOUT_ALIGN_CENTER_SCREEN != 0;
    options.smoothScaling = app_.Settings().option.thumbImagePri != 0;
    list_.Panes()->SetOptions(options);
}

void AppTestCommands::KeepChosenFolder(const std::string& folder) const
{
    _OPTION_COMMON_SETTINGS& common = Store().Options.Common;
    if (common.LatestSelectedFolderSetAsDefault == 0)
        return;
    common.DefaultImageFolder = folder;
    // The annotations' workers read their own copy of the folder.
    if (auto* annotations = dynamic_cast<AppAnnotationSettings*>(&AnnotationSettings()))
        annotations->Refresh();
}

int AppTestCommands::AddFiles(const std::vector<std::string>& paths, bool& added)
{
    const int first = list_.AddFiles(paths);
    added = first >= 0;
    return first;
}

int AppTestCommands::OpenTestFolder(int paneCount, std::string folder, int pane)
{
    int result = 0;
    ChangePanes([&] {
        if (folder.empty()) {
            folder = Store().DefaultImageInputFolder();
            if (!ShowOpenFolderDialog(IDS_SELECT_TEST_FOLDER, folder, 0, frame_))
                return;
        }
        std::vector<std::string> files;
        // A folder of many subfolders (or on a slow disk) shows its search after a
        // second, with Cancel; a cancelled search opens nothing and says nothing.
        int found = 0;
        bool cancelled = false;
        if (IsExistingFolder(folder)) {
            wave::RunWithProgress(frame_, ui::StringText(IDS_SEARCHING_TEST_FOLDER), [&](const wave::Progress& progress) {
                found = CollectTestFiles(folder, files, [&](size_t done, size_t total) {
                    return progress(static_cast<double>(done) / static_cast<double>(total));
                });
                return found >= 0;
            }, &cancelled);
        }
        if (cancelled)
            return;
        if (found <= 0) {
            ui::MessageBox(IDS_NO_TEST_FILES, ui::MB_OK);
            return;
        }
        BusyCursor busy(frame_);
        bool added = false;
        const int first = AddFiles(files, added);
        KeepChosenFolder(folder);
        const bool newTest = !testOpen_;
        if (newTest) {
            if (!AssignDefaultPanes()) {
                ui::MessageBox(IDS_NO_TEST_FILES, ui::MB_OK);
                return;
            }
            std::vector<std::string> infos;
            if (CollectTestInfoFiles(folder, infos) > 0)
                info_.ReadTestInformation(infos.back());
            ShowTestInformation();
        }
        if (IsPane(pane) && first >= 0)
            list_.AssignPane(pane, first);
        SetLayout(paneCount, true);
        // The test's wave files are the layout's graph.
        std::vector<std::string> waves;
        if (newTest && CollectWaveFiles(folder, waves) > 0) {
            if (CThumbnailDoc* layout = GetActiveViewerDoc()) {
                layout->AttachRelatedWaveFiles(waves);
                // The annotation macros read the list's minima and maxima.
                if (auto* tab = dynamic_cast<wave::MWaveTabView*>(layout->GetWaveTabView()))
                    tab->ComputeColumnRanges();
            }
        }
        result = 1;
    });
    return result;
}

int AppTestCommands::OpenTestFiles(int paneCount, const std::vector<std::string>& paths, int pane)
{
    int result = 0;
    ChangePanes([&] {
        BusyCursor busy(frame_);
        bool added = false;
        const int first = AddFiles(paths, added);
        if (!added) {
            ui::MessageBox(IDS_NO_TEST_FILES, ui::MB_OK);
            return;
        }
        // No layout without a document to show (every file failed to open).
        if (!testOpen_ && !AssignDefaultPanes())
            return;
        if (IsPane(pane) && first >= 0)
            list_.AssignPane(pane, first);
        SetLayout(paneCount, true);
        result = 1;
    });
    return result;
}

int AppTestCommands::AssignDefaultPanes()
{
    for (int pane = 0; pane < TestList::kPanes && list_.GetTestCount() > 0;) {
        const int index = pane < list_.GetTestCount() ? pane : 0;
        // A file that fails to open leaves the list: the pane tries again.
        if (!list_.AssignPane(pane, index))
            continue;
        if (CBNLightDoc* doc = list_.GetPaneDoc(pane))
            doc->SetCurFrame(doc->GetStartFrame());
        ++pane;
    }
    if (list_.GetTestCount() == 0)
        return 0;
    testOpen_ = true;
    ResetBarsForLayout();
    if (!GetActiveViewerDoc())
        PublishLayoutOptions();
    if (!GetActiveViewerDoc() && documents_.OpenLayout(list_.Panes())) {
        UpdateLayoutDocTitle(GetActiveViewerDoc());
        // Closing the layout window closes the test.
        if (CThumbnailChildFrame* frame = LayoutFrame()) {
            connect(frame, &QObject::destroyed, this, [this] {
                if (!closingAll_ && testOpen_)
                    QTimer::singleShot(0, this, [this] { OnCloseAll(); });
            });
        }
    }
    return 1;
}

void AppTestCommands::SetLayout(int paneCount, bool remember)
{
    if (CThumbnailDoc* layout = GetActiveViewerDoc())
        layout->StopLinkedPlayback();
    list_.Panes()->SetLayoutCount(paneCount);
    if (remember)
        list_.Panes()->SetCountAtOpening(paneCount);
    ApplyLayout();
}

void AppTestCommands::ApplyLayout()
{
    CThumbnailDoc* layout = GetActiveViewerDoc();
    if (!frame_ || !layout)
        return;
    layout->StopLinkedPlayback();
    HideLayoutDialogs();
    if (CCamCtrl* bar = CamCtrl())
        bar->ShowForPaneCount(PaneCount());
    if (auto* dock = qobject_cast<QDockWidget*>(frame_->Bar(CMainFrame::kCameraControlBar))) {
        const int panes = PaneCount();
        dock->setWindowTitle(ui::StringText(panes == 1   ? IDS_BAR_ONE_IMAGE_LAYOUT
                                            : panes == 2 ? IDS_BAR_TWO_IMAGE_LAYOUT
                                                         : IDS_BAR_FOUR_IMAGE_LAYOUT));
    }
    FillPaneSelectors();
    layout->StopPanesAndRebuild();
    layout->SetSynchronising(false);
    layout->SetCurFrame(layout->GetCurFrame());
    CThumbnailChildFrame* frame = LayoutFrame();
    if (frame && frame->LayoutView())
        frame->LayoutView()->RefreshPanes(true);
    SetPlayBarMode(PaneCount() == 2 ? twoPanePlayMode_ : 0);
    // The playback bar takes the layout's range and position.
    if (frame && frame_->ActiveFrame() == frame)
        frame->UpdateMainFrameBars(true);
    frame_->UpdateTitle(); // the panes may show another test
}

void AppTestCommands::SetPlayBarMode(int mode)
{
    if (CCamCtrl* bar = CamCtrl())
        bar->SetPlayMode(mode);
    list_.Panes()->SetIndependentPlay(mode == 1);
    MainFramePlaybars* bars = Bars();
    if (!bars)
        return;
    bars->camCtrlPlayMode = mode;
    if (testOpen_) {
        if (QWidget* main = bars->MainBarHost())
            main->setVisible(mode == 0);
        if (QWidget* sub = bars->SubBarHost()) {
            sub->setVisible(mode == 1);
            // Both halves show whole, in the row the single bar leaves.
            if (mode == 1)
                PlaceAboveLayoutBar(qobject_cast<QDockWidget*>(sub));
        }
    }
    if (mode == 1)
        bars->SyncBarsToFirstPane();
    else
        bars->FollowPanePlayers();
}

void AppTestCommands::OnPlayModeChosen(int mode)
{
    if (CCamCtrl* bar = CamCtrl(); bar && bar->PlayMode() == mode)
        return;
    if (CThumbnailChildFrame* frame = LayoutFrame())
        frame->StopPlayback();
    twoPanePlayMode_ = mode;
    SetPlayBarMode(mode);
    if (CThumbnailChildFrame* frame = LayoutFrame(); frame && frame_->ActiveFrame() == frame)
        frame->UpdateMainFrameBars(true);
}

void AppTestCommands::HideLayoutDialogs()
{
    CThumbnailChildFrame* frame = LayoutFrame();
    if (!frame || !frame->LayoutView())
        return;
    frame->HideMeasurementDlg();
    frame->HideReportDlg();
    frame->HideSuperimposeDlg();
    frame->HideVideoWriterDlg();
    frame->LayoutView()->HideToneDialogs();
}

void AppTestCommands::ResetBarsForLayout()
{
    if (!frame_)
        return;
    auto* layoutBar = qobject_cast<QDockWidget*>(frame_->Bar(CMainFrame::kCameraControlBar));
    MainFramePlaybars* bars = Bars();
    auto* mainBar = bars ? qobject_cast<QDockWidget*>(bars->MainBarHost()) : nullptr;
    if (layoutBar)
        layoutBar->show();
    if (bars) {
        if (mainBar)
            mainBar->show();
        if (QWidget* sub = bars->SubBarHost())
            sub->hide();
    }
    PlaceAboveLayoutBar(mainBar);
}

void AppTestCommands::PlaceAboveLayoutBar(QDockWidget* playbar)
{
    auto* layoutBar = frame_ ? qobject_cast<QDockWidget*>(frame_->Bar(CMainFrame::kCameraControlBar)) : nullptr;
    // The layout bar takes a row of its own below the playback bar, so
    // neither squeezes the other's controls.
    if (!layoutBar || !playbar || frame_->dockWidgetArea(layoutBar) != frame_->dockWidgetArea(playbar) ||
        layoutBar->isFloating() || playbar->isFloating())
        return;
    frame_->splitDockWidget(playbar, layoutBar, Qt::Vertical);
    frame_->resizeDocks({playbar, layoutBar}, {playbar->sizeHint().height(), layoutBar->sizeHint().height()},
                        Qt::Vertical);
}

void AppTestCommands::HideBars()
{
    if (CCamCtrl* bar = CamCtrl()) {
        bar->ClearSelectors();
        bar->SetPlayMode(0);
        bar->ShowForPaneCount(0);
    }
    if (!frame_)
        return;
    if (QWidget* bar = frame_->Bar(CMainFrame::kCameraControlBar))
        bar->hide();
    if (MainFramePlaybars* bars = Bars()) {
        bars->camCtrlPlayMode = 0;
        if (QWidget* sub = bars->SubBarHost())
            sub->hide();
        if (QWidget* main = bars->MainBarHost())
            main->hide();
    }
}

void AppTestCommands::OnCloseTest()
{
    ChangePanes([&] {
        std::vector<std::string> names;
        if (list_.CollectTestNames(names) <= 1) {
            OnCloseAll();
            return;
        }
        CListDialog dialog;
        dialog.m_strCaption = ui::StringText(IDS_SELECT_TESTS_TO_CLOSE);
        dialog.m_items = names;
        dialog.m_bMultiSelect = win::TRUE;
        if (dialog.exec() != QDialog::Accepted)
            return;
        std::vector<std::string> chosen;
        dialog.GetSelected(chosen);
        if (chosen.empty())
            return;
        if (chosen.size() == names.size()) {
            OnCloseAll();
            return;
        }
        ApplyLayout();
        for (const std::string& name : chosen)
            list_.CloseTest(name);
        for (int pane = 0; pane < TestList::kPanes; ++pane)
            if (!list_.IsPaneFilled(pane))
                list_.AssignPane(pane, 0);
        ApplyLayout();
    });
}

void AppTestCommands::ClosePaneFile(int pane)
{
    ChangePanes([&] {
        CBNLightDoc* doc = list_.GetPaneDoc(pane);
        if (!doc)
            return;
        if (CThumbnailDoc* layout = GetActiveViewerDoc())
            layout->StopLinkedPlayback();
        const int entry = list_.FindDoc(doc);
        list_.ClosePane(pane);
        const int remaining = list_.GetTestCount();
        if (remaining == 0) {
            OnCloseAll();
            return;
        }
        for (int p = 0; p < TestList::kPanes; ++p)
            if (!list_.IsPaneFilled(p))
                list_.AssignPane(p, entry >= 0 && entry < remaining ? entry : 0);
        list_.TouchAllPanes();
        ApplyLayout();
    });
}

void AppTestCommands::OnCloseAll()
{
    if (closingAll_)
        return;
    closingAll_ = true;
    testOpen_ = false;
    ClearTestInformation();
    // The active window goes inactive first, so the main menu comes back
    // with it; one that refused to close is active again.
    QPointer<QMdiSubWindow> active = frame_ ? frame_->MdiArea()->activeSubWindow() : nullptr;
    if (active)
        frame_->MdiArea()->setActiveSubWindow(nullptr);
    // The layout's document is closed without its window: the window's
    // running report is asked to stop first (its pin defers the close).
    if (CThumbnailChildFrame* layout = LayoutFrame())
        layout->StopRunningWork();
    documents_.CloseLayouts();
    list_.CloseAll();
    documents_.CloseAll();
    if (active && frame_)
        frame_->MdiArea()->setActiveSubWindow(active);
    HideBars();
    closingAll_ = false;
}

void AppTestCommands::FillPaneSelectors()
{
    CCamCtrl* bar = CamCtrl();
    if (!bar)
        return;
    std::vector<CCamCtrl::Item> items;
    for (int i = 0; i < list_.GetTestCount(); ++i) {
        const std::string path = list_.GetPath(i);
        items.push_back({GetEntryTitle(path), GetTestColor(GetTestNameFromPath(path))});
    }
    std::array<int, 4> selected{};
    for (int pane = 0; pane < TestList::kPanes; ++pane) {
        CBNLightDoc* doc = list_.GetPaneDoc(pane);
        selected[static_cast<size_t>(pane)] = doc ? list_.FindDoc(doc) : -1;
    }
    bar->FillSelectors(PaneCount(), items, selected);
}

void AppTestCommands::OnSelectorChosen(int pane, int item)
{
    const bool changed = ChangePanes([&] {
        const int count = list_.GetTestCount();
        if (item == count) {
            const QStringList chosen = QFileDialog::getOpenFileNames(
                frame_, QString(), QString::fromStdString(Store().DefaultImageInputFolder()), RecordingFilter());
            std::vector<std::string> paths;
            for (const QString& path : chosen)
                paths.push_back(path.toStdString());
            if (!paths.empty())
                KeepChosenFolder(GetPathFolder(paths.front()));
            if (paths.empty() || OpenTestFiles(PaneCount(), paths, pane) == 0)
                FillPaneSelectors();
        } else if (item == count + 1) {
            if (OpenTestFolder(PaneCount(), {}, pane) == 0)
                FillPaneSelectors();
        } else if (item >= 0 && item < count) {
            list_.AssignPane(pane, item);
            ApplyLayout();
        }
    });
    if (!changed)
        FillPaneSelectors(); // the selector shows the pane as it stays
}

void AppTestCommands::OnStepPane(int pane, int direction)
{
    ChangePanes([&] {
        std::vector<std::string> tests;
        for (int i = 0; i < list_.GetTestCount(); ++i)
            tests.push_back(GetTestNameFromPath(list_.GetPath(i)));
        CBNLightDoc* doc = list_.GetPaneDoc(pane);
        const int current = doc ? list_.FindDoc(doc) : -1;
        const int next = StepPaneEntry(current, direction, tests, Store().Options.Common.SelectCurrentTestOnlyByUpdown != 0);
        if (next < 0)
            return;
        list_.AssignPane(pane, next);
        ApplyLayout();
    });
}

void AppTestCommands::OpenDroppedPaths(const std::vector<std::string>& paths, int pane)
{
    const int paneCount = Store().LayoutScreenDiv();
    std::vector<std::string> files;
    std::vector<std::string> waves;
    for (const std::string& path : paths) {
        if (IsExistingFolder(path)) {
            if (OpenTestFolder(paneCount, path, pane))
                pane = -1;
        } else if (IsExistingFile(path) && IsSupportedFileKind(path)) {
            files.push_back(path);
        } else if (IsExistingFile(path) && IsWaveFile(path)) {
            // A wave file is no recording of a test: it opens in a wave
            // window of its own.
            waves.push_back(path);
        }
    }
    if (!files.empty())
        OpenTestFiles(paneCount, files, pane);
    for (const std::string& path : waves)
        OpenFileTold(documents_, path);
}

int AppTestCommands::PaneAt(const QPoint& globalPoint) const
{
    CThumbnailChildFrame* frame = LayoutFrame();
    CThumbnailView* view = frame ? frame->LayoutView() : nullptr;
    if (!testOpen_ || !view || !GetActiveViewerDoc())
        return -1;
    const win::POINT at = view->PicturePointAt(view->viewport()->mapFromGlobal(QPointF(globalPoint)));
    const LiveBackParam geometry = GetActiveViewerDoc()->GetImageLayout();
    return geometry.HitTest(geometry.paneCount, at);
}

void AppTestCommands::ShowTestInformation()
{
    CBNLightDoc::AppSettings().SetLayoutTestName(info_.testName);
    UpdateLayoutDocTitle(GetActiveViewerDoc());
    SetAnnotationTestInfo({info_.date, info_.testNo, info_.testName, info_.testType, info_.project, info_.comments});
    if (camInfo_)
        camInfo_->ShowTestInformation(info_);
}

void AppTestCommands::ClearTestInformation()
{
    if (CThumbnailChildFrame* frame = LayoutFrame())
        frame->StopPlayback();
    CBNLightDoc::AppSettings().SetLayoutTestName({});
    SetAnnotationTestInfo({});
    if (camInfo_)
        camInfo_->Clear();
    if (CCamCtrl* bar = CamCtrl()) {
        bar->ClearSelectors();
        for (int id : {kCmdZoomTool, kCmdHandTool, kCmdFullScreen})
            if (QAbstractButton* button = bar->Button(id))
                button->setEnabled(false);
    }
    info_ = TestInformation{};
}

CBNLightDoc* AppTestCommands::OpenFileDoc(const std::string& path)
{
    return documents_.OpenRecording(path);
}

void AppTestCommands::CloseDoc(CBNLightDoc* doc)
{
    documents_.CloseDocument(doc);
}

void AppTestCommands::CloseKindDocuments()
{
    documents_.CloseRecordings();
}

void AppTestCommands::EntryDropped()
{
    FillPaneSelectors();
}

#pragma once

// The road a test takes through the program: the layout commands (1, 2 and
// 4 panes) that ask for a test folder when no test is open, appending a
// test, opening dropped files and folders, the panes' selectors and step
// buttons, closing some or all tests, and the test information shown on the
// camera information bar. It owns the test list; the layout window's
// document reads its panes from the list's pane table.

#include "app/TestInformation.h"
#include "app/TestList.h"
#include "app/ui/CamCtrlBar.h"
#include "app/ui/CamInfoBar.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppLayoutTests;
class CBNLightDoc;
class CDuVozeApp;
class CMainFrame;
class CThumbnailChildFrame;
class CThumbnailDoc;
class QDockWidget;
class MainFramePlaybars;
class OpenPort;
struct _APP_SETTINGS;

class AppTestCommands : public QObject, public TestListDocs {
    Q_OBJECT
public:
    AppTestCommands(CDuVozeApp& app, OpenPort& documents);
    ~AppTestCommands() override;

    // Maps the commands on the application object.
    void MapCommands();
    // Puts the two bars into the main frame's places and connects the
    // playback bars to the list.
    void AttachToMainFrame(CMainFrame& frame);

    TestList& List() { return list_; }
    const TestInformation& Information() const { return info_; }
    // The camera-selector bar, made on the first call; null once the main
    // window has let it go.
    CCamCtrl* CamCtrl();
    CCamInfoDlg* CamInfo() const { return camInfo_; }
    // 0 while no test is open, else the panes shown (1 while one is maximised).
    int PaneCount() const;
    // The count the user chose last; 0 while no test is open.
    int ChosenPaneCount() const;
    CThumbnailDoc* GetActiveViewerDoc() const;
    CThumbnailChildFrame* LayoutFrame() const;

    // Every change of the panes (their count, a recording in or out, a test
    // appended, opened onto a pane or closed) runs through here: refused
    // (false, nothing changed) while the layout is busy, a report or video
    // export reading the panes it took at its start.
    bool ChangePanes(const std::function<void()>& change);
    bool IsLayoutBusy() const;

    void OnLayout(int paneCount);
    // 1 when the folder's recordings were opened or appended, 0 when
    // cancelled or failed. An empty path asks for the folder.
    int OpenTestFolder(int paneCount, std::string folder, int pane);
    // 1 when at least one file was added.
    int OpenTestFiles(int paneCount, const std::vector<std::string>& paths, int pane);
    int AssignDefaultPanes();
    void SetLayout(int paneCount, bool remember);
    void ApplyLayout();
    void OnCloseTest();
    void OnCloseAll();
    // Whether OnCloseAll is under way.
    bool IsClosingAll() const { return closingAll_; }
    // The layout popup's "Close this file": the pane's recording leaves its
    // test; the panes left empty show the entry that took its place (or the
    // first one) and the layout is laid out again; the last one closes all.
    void ClosePaneFile(int pane);
    void FillPaneSelectors();
    // The pane's selector item chosen, or its down (+1) or up (-1) button.
    void OnSelectorChosen(int pane, int item);
    void OnStepPane(int pane, int direction);
    void OnPlayModeChosen(int mode);
    // Dropped paths: folders open as tests, files collected and opened
    // together, into the pane under the drop (-1 for none).
    void OpenDroppedPaths(const std::vector<std::string>& paths, int pane);
    // The layout pane under a screen point; -1 outside the panes or without a test.
    int PaneAt(const QPoint& globalPoint) const;

    // TestListDocs.
    CBNLightDoc* OpenFileDoc(const std::string& path) override;
    void CloseDoc(CBNLightDoc* doc) override;
    void CloseKindDocuments() override;
    void EntryDropped() override;

private:
    void ShowTestInformation();
    void ClearTestInformation();
    void HideLayoutDialogs();
    void HideBars();
    void ResetBarsForLayout();
    // A docked playback bar gets a row of its own above the layout bar.
    void PlaceAboveLayoutBar(QDockWidget* playbar);
    void SetPlayBarMode(int mode);
    MainFramePlaybars* Bars() const;
    void RunCommand(uint32_t id);
    // The first added entry, or -1; `added` tells whether any was.
    int AddFiles(const std::vector<std::string>& paths, bool& added);
    // The options the commands read and write: the folder choosers' start,
    // the up/down rule and the pane count chosen last.
    _APP_SETTINGS& Store() const;
    // The store's layout switches into the pane table, for a new layout.
    void PublishLayoutOptions();
    // A chosen folder becomes the choosers' start when the user asked for it.
    void KeepChosenFolder(const std::string& folder) const;

    CDuVozeApp& app_;
    OpenPort& documents_;
    TestList list_;
    std::unique_ptr<AppLayoutTests> layoutTests_;
    TestInformation info_;
    bool testOpen_ = false;
    bool closingAll_ = false;
    // The play mode two panes start in: the last one chosen.
    int twoPanePlayMode_ = 0;
    QPointer<CMainFrame> frame_;
    QPointer<CCamCtrl> camCtrl_;
    bool camCtrlMade_ = false;
    QPointer<CCamInfoDlg> camInfo_;
};

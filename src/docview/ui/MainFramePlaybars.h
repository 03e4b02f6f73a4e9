#pragma once

// The main frame's playback and parameter bars: the single playback bar and
// the two-pane bar docked at the bottom (docking at top or bottom), the
// parameter strip, and the floating parameter panel, all made hidden or
// switched off. It feeds the bars for the main frame and carries out what
// the bars ask of the active document or of a layout pane's document.
// The child frames find it through their main window (Of).

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include <QObject>

#include "docview/PlaybarOwner.h"
#include "foundation/BlockFrame.h"
#include "platform/app/MessageTarget.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBNLightDoc;
class CParamList;
class CParamListCtrl;
class CToolBarSubkt;
class CToolBarkt;
class QDockWidget;
class QKeySequence;
class QToolBar;
class SBILIST;

namespace ui {
class ChildFrameBase;
class Document;
class FrameChangedSignal;
class MainFrameBase;
class MessageQueueTarget;
}

class MainFramePlaybars : public QObject, public PlaybarOwner, private ui::MessageHandler {
    Q_OBJECT
public:
    struct Options {
        bool timeDisplay = true; // positions as times (else frame numbers)
        bool basicMode = false;  // OPTION/BASIC_MODE
        bool time100ns = false;  // OPTION/DISP_TIME_100NSEC
        bool altBarLayout = false;
    };
    // Where the main window keeps a bar by its template id (136, 1106, 132,
    // 376): a dock whose widget the bar becomes. Without one the bar gets a
    // tool bar of its own (the parameter panel a floating dock).
    using BarShells = std::function<QDockWidget*(int barId)>;
    MainFramePlaybars(ui::MainFrameBase& frame, const Options& options, BarShells shells = {});
    ~MainFramePlaybars() override;

    // The bars of the main window that holds the widget; null outside one.
    static MainFramePlaybars* Of(const QWidget* widget);

    // Made on the first call; null once the main window has let them go.
    CToolBarkt* MainBar() const;
    CToolBarSubkt* SubBar() const;
    CParamList* ParamList() const { return paramList_; }
    CParamListCtrl* ParamPanel() const { return paramPanel_; }
    // OPTION/BASIC_MODE changed: the single bar shows its controls for it,
    // now or when it is made.
    void ShowBasicModeControls(bool basicMode);
    // The windows that show and hide the bars.
    QWidget* MainBarHost() const { return mainHost_; }
    QWidget* SubBarHost() const { return subHost_; }
    // The camera-selector bar and the multi-camera bar's parameter list,
    // when the program has them; controls are found by id.
    void SetCamCtrlBar(QWidget* bar)
    {
        camCtrl_ = bar;
        makeCamCtrl_ = nullptr;
    }
    // For a bar made only when first asked for: what makes it, or gives the
    // one made.
    void SetCamCtrlBarMaker(std::function<QWidget*()> make) { makeCamCtrl_ = std::move(make); }
    QWidget* CamCtrlBar() const { return makeCamCtrl_ ? makeCamCtrl_() : camCtrl_.data(); }
    CParamList* MultiCamParamList() const { return multiCamParams_; }
    // The camera-selector bar's play mode: 1 independent, 0 synchronised.
    int camCtrlPlayMode = 0;
    // The application's layout mode (2: two panes) and its pane documents.
    std::function<int()> layoutMode = [] { return 1; };
    std::function<CBNLightDoc*(int pane)> paneDoc = [](int) { return nullptr; };
    // The thumbnail layout's document, while it exists.
    std::function<CBNLightDoc*()> thumbnailDoc = [] { return nullptr; };
    // The layout shows pane 0 or 1 again after its half moved it.
    std::function<void(int pane)> redrawPane = [](int) {};

    // The active child frame's document; null with none.
    CBNLightDoc* ActiveDoc() const;
    bool IndependentTwoPane() const { return layoutMode() == 2 && camCtrlPlayMode == 1; }

    // Feeders of the single playback bar.
    void ToolbarSetBlockList(int32_t mode, const SBILIST& list);
    void ToolbarSetSliderRange(const BlockFrame& first, const BlockFrame& last);
    void ToolbarSetRange(const BlockFrame& start, const BlockFrame& end);
    void ToolbarSetPos(const BlockFrame& position);
    void SetToolbarSliderText(const std::string& text);
    void ToolbarSetFrameMarks(const std::string& text);
    void SetRecordRate(int32_t rate);
    // Rate lists of the single bar and both halves.
    void ToolbarSetPlayRates(const std::vector<std::string>& labels);
    // Feeders of the two-pane bar's first (1) and second (2) half.
    void SubToolbarSetBlockList1(int32_t mode, const SBILIST& list) { SubToolbarSetBlockList(0, mode, list); }
    void SubToolbarSetBlockList2(int32_t mode, const SBILIST& list) { SubToolbarSetBlockList(1, mode, list); }
    void SubToolbarSetPos1(const BlockFrame& position) { SubToolbarSetPos(0, position); }
    void SubToolbarSetPos2(const BlockFrame& position) { SubToolbarSetPos(1, position); }
    void SubToolbarSetSliderRange1(const BlockFrame& first, const BlockFrame& last)
    {
        SubToolbarSetSliderRange(0, first, last);
    }
    void SubToolbarSetSliderRange2(const BlockFrame& first, const BlockFrame& last)
    {
        SubToolbarSetSliderRange(1, first, last);
    }
    void SubToolbarSetRange1(const BlockFrame& start, const BlockFrame& end) { SubToolbarSetRange(0, start, end); }
    void SubToolbarSetRange2(const BlockFrame& start, const BlockFrame& end) { SubToolbarSetRange(1, start, end); }
    void SetSubRecordRate1(int32_t rate) { SetSubRecordRate(0, rate); }
    void SetSubRecordRate2(int32_t rate) { SetSubRecordRate(1, rate); }
    // The drop-frame icon of the single bar, or of half 0 or 1; from any
    // thread (a player's call is carried over to the user-interface thread).
    void SetPlayStateIcon(int kind);
    void SetPanePlayStateIcon(int half, int kind);
    // The same for the main window's bars, from any thread and without a
    // pointer to them: posted, and dropped once the bars are gone.
    static void PostPlayStateIcon(int half, int kind);
    // Copies the documents of panes 0 and 1 into their halves of the
    // two-pane bar, in independent two-pane mode only.
    void SyncBarsToFirstPane();
    // In independent two-pane mode each half follows the frames its pane's
    // player shows, and the layout shows them; otherwise no half follows.
    void FollowPanePlayers();
    // Zero positions, ranges and record rates for both halves.
    void ClearSubBars();
    // A playing active document is stopped and played again.
    void RefreshPlayState();
    // The frame number last kept as current.
    int32_t CurrentFrame() const { return currentFrame_; }
    // The frame numbers of the play range last set through a bar.
    int32_t PlayStartFrame() const { return playStartFrame_; }
    int32_t PlayEndFrame() const { return playEndFrame_; }
    // Run after the single bar set the active document's play range, for
    // windows above this layer that show frames of that range.
    std::function<void()> playRangeSet;

    // PlaybarOwner.
    int32_t RoundFrameNumber(const BlockFrame& position) override;
    int32_t TranslatePanePosition(const BlockFrame& position, int pane) override;
    void SetActiveDocPosition(const BlockFrame& position) override;
    void SetPanePosition(const BlockFrame& position, int pane) override;
    void NoteCurrentFrame(const BlockFrame& position) override;
    void SetPlayStart(const BlockFrame& position) override;
    void SetPlayEnd(const BlockFrame& position) override;
    void SetPanePlayStart(const BlockFrame& position, int pane) override;
    void SetPanePlayEnd(const BlockFrame& position, int pane) override;
    // The document takes the rate at once (a refused label leaves its own);
    // the bar then shows the rate in use, which new documents start with.
    void SetDocPlayRate(int pane, const std::string& label) override;
    void BeginBusyCursor() override;
    void ResetBusyCursor() override;
    // While a busy cursor shows, commands that start work of their own wait.
    bool IsBusy() const { return busy_ > 0; }
    void PostDeferred(uint32_t message) override;

signals:
    // A main-frame message held back while a typed range was committed.
    void DeferredMessage(uint32_t message);

private:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    CBNLightDoc* DocOf(int pane) const;
    void SubToolbarSetBlockList(int half, int32_t mode, const SBILIST& list);
    void SubToolbarSetPos(int half, const BlockFrame& position);
    void SubToolbarSetSliderRange(int half, const BlockFrame& first, const BlockFrame& last);
    void SubToolbarSetRange(int half, const BlockFrame& start, const BlockFrame& end);
    void SetSubRecordRate(int half, int32_t rate);
    // The frame the document (pane < 0: the active one) shows for a position.
    int32_t RoundOn(int pane, const BlockFrame& position);
    void MoveTo(int pane, const BlockFrame& position);
    void SetRangeStart(int pane, const BlockFrame& position);
    void SetRangeEnd(int pane, const BlockFrame& position);
    // What follows a new play range: the open test keeps its range, the
    // graph shows the range, and windows showing the range catch up.
    void AfterPlayRange(int pane, CBNLightDoc& doc);
    // Whether the key is a shortcut of the active frame or of the window
    // that is enabled; with `run` it is carried out too.
    bool RunShortcut(QWidget& window, const QKeySequence& key, bool run);
    // The two playback bars, once: into the docks kept for them, else into
    // tool bars of their own.
    void MakePlaybars(const BarShells& shells = {});

    // A frame the player of the pane followed by a half showed.
    void OnPaneFrameShown(int half);

    ui::MainFrameBase& frame_;
    Options options_;
    bool playbarsMade_ = false;
    QPointer<ui::ChildFrameBase> activeFrame_;
    // Children of their hosts, which may go before this object.
    QPointer<CToolBarkt> mainBar_;
    QPointer<CToolBarSubkt> subBar_;
    CParamList* paramList_;
    CParamListCtrl* paramPanel_;
    ui::MessageQueueTarget* target_; // child of this object
    // Children of the main window; the playback bars' may be its docks,
    // filled on the bars' first use.
    QPointer<QWidget> mainHost_;
    QPointer<QWidget> subHost_;
    bool playbarsInDocks_ = false;
    QWidget* paramHost_;
    QWidget* panelHost_;
    QPointer<QWidget> camCtrl_;
    std::function<QWidget*()> makeCamCtrl_;
    CParamList* multiCamParams_ = nullptr;
    int32_t currentFrame_ = 0;
    int32_t playStartFrame_ = 0;
    int32_t playEndFrame_ = 0;
    int busy_ = 0;
    // What each half follows: its pane's document and the signal its
    // player rings for every frame it shows.
    std::array<std::weak_ptr<ui::Document>, 2> followed_;
    std::array<std::shared_ptr<ui::FrameChangedSignal>, 2> paneFrames_;
};

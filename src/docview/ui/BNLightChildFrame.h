#pragma once

// The child frame every document window stands on: the image view and the
// graph pane in splitter panes whose orientation follows the graph
// division, the preview bar (hidden unless a frame shows it) and the graph
// bars' row below. It is always shown maximised and has no system menu. When
// it becomes the active frame it feeds the main frame's playback bars with
// its document; when it stops being active it empties them. It commits what
// is typed into the bars' edits on Enter, and shows the positions its
// document's player reports (posted to its message target; no widget is
// touched from the player's thread).

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include "platform/ui/ChildFrameBase.h"

#include "docview/ChildFrameRules.h"
#include "docview/DocPorts.h"
#include "docview/ShownPicture.h"
#include "docview/ui/BNLightView.h"
#include "platform/app/MessageTarget.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <string>

class CBNLightDoc;
class CPosInView;
class CPreViewBar;
class CToolBarSubkt;
class CToolBarkt;
class GraphCommands;
class MainFramePlaybars;
class PlaybackCommands;
class QToolBar;
class SplitBarCommands;
struct TimedPosition;
class ViewStateCommands;

namespace ui {
class CommandRouter;
class CommandUpdate;
class MessageQueueTarget;
class SplitterPanes;
class ViewBase;
}

class CBNLightChildFrame : public ui::ChildFrameBase,
                           public GraphFramePort,
                           public BNLightViewFrame,
                           protected ui::MessageHandler {
    Q_OBJECT
public:
    CBNLightChildFrame(ui::Document& document, ui::DocTemplate& docTemplate);
    ~CBNLightChildFrame() override;

    // The frame a view made inside it reports to (the templates' view
    // makers are handed the parent widget); null outside a frame.
    static BNLightViewFrame* ViewFrameOf(QWidget* parent);

    // The document this frame shows, as the root document; null for a
    // document of another family.
    CBNLightDoc* GetDoc() const;

    // The image view in the first pane and the graph pane in the second,
    // the graph pane switched off.
    bool OnCreateClient() override;
    void ActivateFrame() override;
    void OnMdiActivate(bool active) override;
    bool OnClose() override;
    bool PreTranslateKey(QKeyEvent* key) override;

    // ---- enabling rules (the command-update handlers use them) ----
    virtual bool CanEnablePaneCommand(ui::CommandUpdate& cmd, int pane);
    virtual bool CanEnableCommand(ui::CommandUpdate& cmd);
    virtual bool EnablePaneNavigation(ui::CommandUpdate& cmd, int pane);
    virtual bool EnableIfNotEmpty(ui::CommandUpdate& cmd);
    virtual bool OnEnterKey();

    // ---- the main frame's bars ----
    virtual void UpdateMainFrameBars(bool active);
    virtual void CommitBarEdit(int controlId, const std::string& text);
    // The document reached a position: its bar follows (its view is told
    // by the document).
    virtual void OnDocFrameChanged(CBNLightDoc* doc);
    // The document showed a position at a time (ms): the bar follows and,
    // when the document has wave data, the graph's cursor: to the time, or
    // under EST synchronisation to the position. The image view reports
    // every picture it presents this way.
    virtual void OnDocPositionChanged(CBNLightDoc* doc, double milliseconds);
    // The position of the picture on screen on the playback bar, while the
    // document is the active one.
    void ShowDocPosition(CBNLightDoc* doc);
    // The graph's play display follows the document's play state.
    void ShowGraphPlayState(CBNLightDoc* doc);
    virtual BlockFrame MoveDocPosition(BlockFrame& out, const BlockFrame& position, CBNLightDoc* doc);
    virtual bool IsDocBusy() const;

    CToolBarkt* GetMainPlayToolBar() const;
    CToolBarSubkt* GetSubPlayToolBar() const;
    QWidget* GetCamCtrlBar() const;
    void ShowZoomPercent(int value) override;
    bool CheckBarButton(int id, bool checked);
    void EnableToolbarControl(int id, bool enable);
    void EnableCamCtrlControl(int id, bool enable);
    void SetFrameEditsReadOnly(QWidget* bar, bool readOnly);
    void EnableFrameEdits(bool multiBlock, bool enable);
    void EnableSplitBarControls(bool enable);
    void SelectPlayRateLabel(CBNLightDoc* doc);
    void ShowPlayRateLabel(CBNLightDoc* doc);
    void ShowHalfPlayRateLabel(int half, CBNLightDoc* doc);
    // Runs the Stop command (the document stops when nobody handles it).
    void StopPlayback();

    // ---- playback and navigation commands (PlaybackCommands) ----
    // Starts the document's player in the direction of its play rate (the
    // other way for reverse play) and shows the rate label.
    void StartPlayback(CBNLightDoc* doc, bool reverse = false);
    // Where the step buttons move the document from its position, with the
    // time there: one step back, one step forward.
    virtual TimedPosition GetPositionTime(const CBNLightDoc& doc);
    virtual TimedPosition GetPositionTime2(const CBNLightDoc& doc);
    enum class JumpTarget { Start, End, Mark, First, Last };
    void OnJump(JumpTarget target);
    // Shows the document's information text in the property dialog.
    virtual void OnProperty();
    // The same for another document (a pane of the layout).
    void ShowProperty(CBNLightDoc& doc);
    virtual void OnSnapshot();
    // Stores the event-mark display flag and shows the position again so
    // that the marks follow.
    void SetEventMarkDisplay(bool on);
    // The open layout shows its current frame again, its panes drawn anew
    // (nothing while it plays: its next frame draws them).
    void RefreshLayoutPanes();

    // ---- graph pane ----
    void EnableGraphWnd(bool show, int division);
    void UpdateGraphWnd(bool show) override;
    void SetGraphData(const std::vector<WaveDataPtr>& sets) override;
    // Makes the wave tab view of a document in the graph pane; set by the
    // wave panes, which sit above this folder.
    using WaveTabMaker = std::function<WaveTabPort*(CBNLightDoc* doc, QWidget* pane)>;
    static void SetWaveTabMaker(WaveTabMaker maker);
    void RestoreGraphPaneSizes() override;
    // Runs the graph display settings dialog over the frame; set by the
    // wave dialogs, which sit above this folder.
    using GraphSettingsRunner = std::function<void(CBNLightChildFrame& frame, const std::vector<WaveDataPtr>& pair)>;
    static void SetGraphSettingsRunner(GraphSettingsRunner runner);
    void RunGraphDisplaySettings(const std::vector<WaveDataPtr>& pair) override;
    void HideGraphPane();
    // The graph's and the list's cursors go to the time (ms), when the
    // document shows a graph.
    void SetGraphTime(double milliseconds);
    bool IsGraphShown() const { return graphShown_; }
    bool IsNotLayoutDoc() const;

    // ---- view tools and zoom ----
    // The image view as the zoomable view it is; null for another view.
    CPosInView* GetPosInView() const;
    // Fitting the image to the window (true) keeps the zoom and scroll
    // position in force, which leaving it (false) brings back.
    virtual void SetFullScreenMode(bool on, CBNLightDoc* doc);
    void OnFullScreen() override;
    virtual void ApplyHandTool();
    virtual void ApplyZoomTool();
    virtual void OnUpdateHandTool(ui::CommandUpdate& cmd);
    virtual void OnUpdateZoomTool(ui::CommandUpdate& cmd);
    virtual bool UsesBarToolState() const { return false; }

    // ---- font size of the superimposed items ----
    // Sets the document's font-size type for a font-size command (small,
    // middle, large, extra large).
    virtual void SetFontSize(uint32_t id);
    void SetFontSizeExtraLarge();
    // The items' state: a kind that draws no items leaves them as they are.
    virtual void UpdateFontSizeItems(ui::CommandUpdate&) {}
    virtual void UpdateFontSizeExtraLarge(ui::CommandUpdate&) {}
    void ZoomIn();
    void ZoomOut();
    void ZoomTo100() override;
    // Every open document of the program's templates.
    std::vector<CBNLightDoc*> OpenDocuments() const override;
    // The image view's zoom in percent (0 without a view).
    int ViewZoomPercent() const;

    ui::SplitterPanes* Splitter() const { return splitter_; }
    QWidget* GraphPane() const { return graphPane_; }
    CPreViewBar* PreviewBar() const { return previewBar_; }
    ui::ViewBase* GetImageView() const;
    // The main window's command router; null until the frame is in the
    // main window's area.
    ui::CommandRouter* Router() const;
    // Where the document's player posts (held by the document).
    std::shared_ptr<ui::MessageTarget> FrameTarget() const;

protected:
    // The notices the document and its player post to the frame.
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;

private:
    // The picture the image view shows (the document's published one
    // without such a view) and its position.
    ShownPicturePtr PresentedPicture(const CBNLightDoc& doc) const;
    BlockFrame PresentedPosition(const CBNLightDoc& doc) const;
    void MapPlaybackCommands();
    void MapViewerCommands();
    void MapGraphCommands();
    // Whether the commands act on the split bar's halves.
    bool IndependentTwoPane() const;
    // The pane document of a half; null for an empty pane.
    CBNLightDoc* PaneDoc(int half) const;
    MainFramePlaybars* Bars() const;
    DocEnableState EnableStateOf(const CBNLightDoc* doc) const;
    void EmptyBars(CBNLightDoc* doc);
    // The graph pane's tool bar in the row below the panes; its buttons are
    // the router's commands, so it is made once the frame is in the main window.
    void BuildGraphToolBar(ui::CommandRouter& router);
    void FeedBars(CBNLightDoc* doc);

    // The graph pane's commands, handed what they act on here (GraphHost).
    class GraphHost;
    std::unique_ptr<GraphCommands> graphCommands_;
    // The split bar's halves (0 left, 1 right) on their pane documents
    // (SplitHost), and the playback bar's commands (PlayHost).
    class SplitHost;
    std::unique_ptr<SplitBarCommands> splitBar_;
    class PlayHost;
    std::unique_ptr<PlaybackCommands> playback_;
    // The image view's fitting, tools and zoom (ViewHost).
    class ViewHost;
    std::unique_ptr<ViewStateCommands> viewState_;

    ui::MessageQueueTarget* target_;  // child of this frame
    CPreViewBar* previewBar_ = nullptr;
    ui::SplitterPanes* splitter_ = nullptr; // in the frame's widget
    QWidget* graphPane_ = nullptr;
    QWidget* graphBars_ = nullptr;
    QToolBar* graphToolBar_ = nullptr;
    bool firstActivation_ = true;
    bool graphShown_ = false;
};

#include "docview/ui/BNLightChildFrame.h"
#include "docview/ui/GraphCtrlBar.h"

#include "controls/ui/ParamList.h"
#include "docview/BNLightDoc.h"
#include "docview/DocMessages.h"
#include "docview/FrameCommandIds.h"
#include "docview/GraphCommandIds.h"
#include "docview/PlaybarIds.h"
#include "docview/WaveTabViews.h"
#include "docview/ui/BNLightView.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/GraphCommands.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PlaybackCommands.h"
#include "docview/ui/PosInView.h"
#include "docview/ui/PreViewBar.h"
#include "docview/ui/SplitBarCommands.h"
#include "docview/ui/ToolBarSubkt.h"
#include "docview/ui/ToolBarkt.h"
#include "docview/ui/ViewStateCommands.h"
#include "foundation/DebugTrace.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/Document.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/SplitterPanes.h"
#include "platform/ui/ViewBase.h"

#include <algorithm>
#include <numeric>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QSpinBox>
#include <QToolBar>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString ControlText(const QWidget* control)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

void ApplyEnable(ui::CommandUpdate& cmd, const EnableAnswer& answer)
{
    if (answer.enable)
        cmd.Enable(*answer.enable);
}

} // namespace

class CBNLightChildFrame::ViewHost : public ViewStateHost {
public:
    explicit ViewHost(CBNLightChildFrame& frame) : frame_(frame) {}
    CPosInView* ZoomView() const override { return frame_.GetPosInView(); }
    CBNLightDoc* ViewDoc() const override { return frame_.GetDoc(); }
    void ShowZoomBoxPercent(int percent) override
    {
        SetBarControlText(frame_.GetMainPlayToolBar(), BarIds::kZoomEdit, QString::number(percent));
    }
    void EnableZoomBox(bool enable) override { frame_.EnableToolbarControl(BarIds::kZoomEdit, enable); }
    std::optional<std::string> ZoomBoxText() const override
    {
        auto* box = BarControlAs<QLineEdit>(frame_.GetMainPlayToolBar(), BarIds::kZoomEdit);
        return box ? std::optional<std::string>(box->text().toStdString()) : std::nullopt;
    }
    void CommitZoomBox(const std::string& text) override { frame_.CommitBarEdit(BarIds::kZoomEdit, text); }
    void CheckToolButton(int id, bool checked) override { frame_.CheckBarButton(id, checked); }

private:
    CBNLightChildFrame& frame_;
};

CBNLightChildFrame::CBNLightChildFrame(ui::Document& document, ui::DocTemplate& docTemplate)
    : ui::ChildFrameBase(document, docTemplate), target_(new ui::MessageQueueTarget(*this, this))
{
    // Always maximised, without a system menu.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSystemMenu(nullptr);
    viewState_ = std::make_unique<ViewStateCommands>(std::make_unique<ViewHost>(*this));
    if (CBNLightDoc* doc = GetDoc()) {
        doc->SetFrameTarget(target_->Handle());
        doc->SetGraphFrame(this);
    }
    // Close (the context menu, Ctrl+F4): through the document's close request,
    // which waits for whoever still reads it.
    MapCommand(kCmdFileClose, [this] {
        CBNLightDoc* doc = GetDoc();
        if (!doc || !doc->RequestClose())
            close();
    });
    MapUpdate(kCmdFileClose, [](ui::CommandUpdate& cmd) { cmd.Enable(true); });
    MapCommand(kCmdFullScreen, [this] { OnFullScreen(); });
    MapUpdate(kCmdFullScreen, [](ui::CommandUpdate& cmd) { cmd.Enable(true); });
    MapCommand(kCmdHandTool, [this] { ApplyHandTool(); });
    MapUpdate(kCmdHandTool, [this](ui::CommandUpdate& cmd) { OnUpdateHandTool(cmd); });
    MapCommand(kCmdZoomTool, [this] { ApplyZoomTool(); });
    MapUpdate(kCmdZoomTool, [this](ui::CommandUpdate& cmd) { OnUpdateZoomTool(cmd); });
    MapCommand(kCmdZoomIn, [this] { ZoomIn(); });
    MapCommand(kCmdZoomOut, [this] { ZoomOut(); });
    MapCommand(kCmdActualSize, [this] { ZoomTo100(); });
    for (uint32_t id : {kCmdZoomIn, kCmdZoomOut, kCmdActualSize})
        MapUpdate(id, [this](ui::CommandUpdate& cmd) { cmd.Enable(GetPosInView() != nullptr && CanEnableCommand(cmd)); });
    MapPlaybackCommands();
    MapViewerCommands();
    MapGraphCommands();
}

CBNLightChildFrame::~CBNLightChildFrame()
{
    // Notices posted from now on find no window and are dropped.
    if (CBNLightDoc* doc = GetDoc())
        doc->SetFrameTarget(nullptr);
    if (CBNLightDoc* doc = GetDoc(); doc && doc->GetViewFrame() == this)
        doc->SetGraphFrame(nullptr);
}

BNLightViewFrame* CBNLightChildFrame::ViewFrameOf(QWidget* parent)
{
    for (QWidget* w = parent; w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<CBNLightChildFrame*>(w))
            return frame;
    return nullptr;
}

CBNLightDoc* CBNLightChildFrame::GetDoc() const
{
    return dynamic_cast<CBNLightDoc*>(&GetDocument());
}

std::shared_ptr<ui::MessageTarget> CBNLightChildFrame::FrameTarget() const
{
    return target_->Handle();
}

MainFramePlaybars* CBNLightChildFrame::Bars() const
{
    return MainFramePlaybars::Of(this);
}

ui::CommandRouter* CBNLightChildFrame::Router() const
{
    QMdiArea* area = mdiArea();
    auto* main = area ? dynamic_cast<ui::MainFrameBase*>(area->window()) : nullptr;
    return main ? &main->Router() : nullptr;
}

CToolBarkt* CBNLightChildFrame::GetMainPlayToolBar() const
{
    MainFramePlaybars* bars = Bars();
    return bars ? bars->MainBar() : nullptr;
}

CToolBarSubkt* CBNLightChildFrame::GetSubPlayToolBar() const
{
    MainFramePlaybars* bars = Bars();
    return bars ? bars->SubBar() : nullptr;
}

QWidget* CBNLightChildFrame::GetCamCtrlBar() const
{
    MainFramePlaybars* bars = Bars();
    return bars ? bars->CamCtrlBar() : nullptr;
}

ui::ViewBase* CBNLightChildFrame::GetImageView() const
{
    return ActiveView();
}

bool CBNLightChildFrame::OnCreateClient()
{
    // A child of the frame from the start, so the view made below finds
    // its frame among its parents (ViewFrameOf).
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    previewBar_ = new CPreViewBar(body);
    previewBar_->Create();
    previewBar_->hide();
    layout->addWidget(previewBar_);
    splitter_ = new ui::SplitterPanes(Qt::Vertical, body);
    layout->addWidget(splitter_, 1);
    // The graph bars' row belongs to the wave graph; it shows with the pane.
    graphBars_ = new QWidget(body);
    graphBars_->hide();
    layout->addWidget(graphBars_);

    ui::ViewBase* view = Template().MakeView(GetDocument(), splitter_);
    if (!view) {
        delete body;
        return false;
    }
    splitter_->addWidget(view);
    // Every frame the document shows (each step of its player, each move)
    // is presented by the view: the bar and the graph follow. A picture
    // presented again (a repaint of the same one) moves nothing: a cursor
    // the user placed in the graph stays.
    connect(view, &ui::ViewBase::Presented, this, [this, told = uint64_t{0}]() mutable {
        CBNLightDoc* doc = GetDoc();
        if (!doc)
            return;
        const ShownPicturePtr shown = PresentedPicture(*doc);
        if (shown->sequence != 0 && shown->sequence == told) {
            ShowDocPosition(doc);
            return;
        }
        told = shown->sequence;
        // Before its first picture the document stands at its position.
        OnDocPositionChanged(doc, shown->sequence != 0 ? shown->milliseconds : GetFrameTime(doc->GetCurFrame(), *doc));
    });
    graphPane_ = new QWidget(splitter_);
    graphPane_->setObjectName(QStringLiteral("GraphPane"));
    splitter_->addWidget(graphPane_);
    splitter_->setCollapsible(0, false);
    // Sizes are kept only for documents that show a graph.
    splitter_->SetStoreRule([this] {
        CBNLightDoc* doc = GetDoc();
        return doc && doc->HasCurWaveDataSet();
    });
    // The split the user chose is every graph pane's from then on, and the
    // next run's; a graph dragged away to nothing is not kept.
    connect(splitter_, &ui::SplitterPanes::SizesChosen, this, [this](const QList<int>& sizes) {
        CBNLightDoc* doc = GetDoc();
        if (!doc || !doc->HasCurWaveDataSet() || sizes.size() < 2 || sizes[1] <= 0)
            return;
        DocSettingsPort& settings = CBNLightDoc::AppSettings();
        GraphPaneSizes stored = settings.GetGraphPaneSizes();
        if (splitter_->orientation() == Qt::Vertical) {
            stored.imageRow = sizes[0];
            stored.waveRow = sizes[1];
        } else {
            stored.imageColumn = sizes[0];
            stored.waveColumn = sizes[1];
        }
        settings.SetGraphPaneSizes(stored);
    });
    setWidget(body);
    SetActiveView(view);
    EnableGraphWnd(false, 0);
    return true;
}

void CBNLightChildFrame::BuildGraphToolBar(ui::CommandRouter& router)
{
    if (!graphBars_ || graphToolBar_)
        return;
    graphToolBar_ = new QToolBar(graphBars_);
    graphToolBar_->setObjectName(QString::number(0xE800));
    graphToolBar_->setIconSize({16, 15});
    auto* row = new QHBoxLayout(graphBars_);
    row->setContentsMargins(0, 0, 0, 0);
    auto* bar = new CGraphCtrlBar(graphBars_);
    bar->CreateBar(router);
    row->addWidget(bar);
    row->addStretch(1);
    row->addWidget(graphToolBar_);
    // Cursor kinds, zoom to the play range, drag kinds, and a switch.
    const struct {
        uint32_t id; // 0: a separator
        bool checkable;
    } buttons[] = {{kCmdGraphMoveCurrentFrame, true}, {kCmdGraphRectangleZoom, true}, {kCmdGraphBandZoom, true},
                   {0, false}, {kCmdGraphZoomToPlayRange, false}, {kCmdGraphResetZoom, false}, {0, false},
                   {kCmdGraphCursorLine, true}, {kCmdGraphCursorCross, true}, {kCmdGraphCursorSquare, true},
                   {kCmdGraphTickMaster, true}};
    for (const auto& b : buttons) {
        if (b.id == 0) {
            graphToolBar_->addSeparator();
            continue;
        }
        QAction* action = router.Action(b.id);
        action->setCheckable(b.checkable);
        if (action->icon().isNull())
            action->setIcon(BarIcon(static_cast<int>(b.id)));
        graphToolBar_->addAction(action);
    }
    // The middle drag kind starts checked.
    router.Action(kCmdGraphCursorCross)->setChecked(true);
}

void CBNLightChildFrame::ActivateFrame()
{
    if (CBNLightDoc* doc = GetDoc())
        SetFullScreenMode(CBNLightDoc::AppSettings().GetFullScreen(), doc);
    ui::ChildFrameBase::ActivateFrame();
    if (ui::CommandRouter* router = Router()) {
        if (previewBar_)
            previewBar_->BindCommands(*router);
        BuildGraphToolBar(*router);
    }
    if (MainFramePlaybars* bars = Bars())
        bars->RefreshPlayState();
    CBNLightDoc* doc = GetDoc();
    if (firstActivation_ && doc && doc->HasCurWaveDataSet() && doc->GetDocType() != 18 && doc->GetDocType() != 9) {
        RestoreGraphPaneSizes();
        DebugTrace("CWaveGraphView::ReinitWave\n", 0);
        doc->ReinitWaveView();
    }
    firstActivation_ = false;
}

void CBNLightChildFrame::OnMdiActivate(bool active)
{
    ui::ChildFrameBase::OnMdiActivate(active);
    CBNLightDoc* doc = GetDoc();
    if (!doc)
        return;
    const ActivationFeed feed = FeedForActivation(active, doc->IsOpened() != 0, doc->HasCurWaveDataSet());
    doc->SetIsActive(feed.isActive);
    if (feed.takeWaveSettings)
        CBNLightDoc::AppSettings().SetAppGViewDiv(doc->GetGViewDiv());
    if (active)
        if (ui::ViewBase* view = GetImageView())
            view->viewport()->update();
    UpdateMainFrameBars(feed.barsActive);
}

bool CBNLightChildFrame::OnClose()
{
    CBNLightDoc* doc = GetDoc();
    if (doc && doc->IsPinned()) {
        // Someone still reads the document (a conversion, the layout): it
        // closes once they let go.
        doc->DeferClose(0);
        return false;
    }
    if (doc && doc->IsPlaying())
        StopPlayback();
    return true;
}

bool CBNLightChildFrame::PreTranslateKey(QKeyEvent* key)
{
    if (key->type() != QEvent::KeyPress)
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return OnEnterKey();
    return false;
}

void CBNLightChildFrame::StopPlayback()
{
    ui::CommandRouter* router = Router();
    if (router && router->Route().HasCommand(kCmdStopPlaying) && router->Execute(kCmdStopPlaying))
        return;
    if (CBNLightDoc* doc = GetDoc())
        doc->Stop();
}

// ---- enabling rules -------------------------------------------------------

DocEnableState CBNLightChildFrame::EnableStateOf(const CBNLightDoc* doc) const
{
    if (!doc)
        return {};
    return {true, doc->IsPlaying() != 0, doc->IsOpened() != 0, doc->HasNoImageData() == 1};
}

bool CBNLightChildFrame::CanEnableCommand(ui::CommandUpdate& cmd)
{
    const EnableAnswer answer = CanEnableCommandRule(EnableStateOf(GetDoc()));
    ApplyEnable(cmd, answer);
    return answer.result;
}

bool CBNLightChildFrame::CanEnablePaneCommand(ui::CommandUpdate& cmd, int pane)
{
    MainFramePlaybars* bars = Bars();
    CBNLightDoc* doc = bars ? bars->paneDoc(pane) : nullptr;
    CToolBarSubkt* sub = GetSubPlayToolBar();
    const bool halfPlaying = sub && (pane == 0 || pane == 1) && sub->panePlayFlags[static_cast<size_t>(pane)][0] != 0;
    const EnableAnswer answer = CanEnablePaneCommandRule(EnableStateOf(doc), pane, halfPlaying);
    ApplyEnable(cmd, answer);
    return answer.result;
}

bool CBNLightChildFrame::EnablePaneNavigation(ui::CommandUpdate& cmd, int pane)
{
    MainFramePlaybars* bars = Bars();
    const EnableAnswer answer = EnablePaneNavigationRule(EnableStateOf(bars ? bars->paneDoc(pane) : nullptr));
    ApplyEnable(cmd, answer);
    return answer.result;
}

bool CBNLightChildFrame::EnableIfNotEmpty(ui::CommandUpdate& cmd)
{
    const EnableAnswer answer = EnableIfNotEmptyRule(EnableStateOf(GetDoc()));
    ApplyEnable(cmd, answer);
    return answer.result;
}

bool CBNLightChildFrame::IsDocBusy() const
{
    CBNLightDoc* doc = GetDoc();
    return doc && doc->IsBusy();
}

bool CBNLightChildFrame::IsNotLayoutDoc() const
{
    CBNLightDoc* doc = GetDoc();
    return !doc || doc->GetDocType() != kDocThumbnail;
}

// ---- Enter in the bars ---------------------------------------------------

bool CBNLightChildFrame::OnEnterKey()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return false;
    CToolBarkt* main = GetMainPlayToolBar();
    CToolBarSubkt* sub = GetSubPlayToolBar();
    for (int id : BarIds::kEnterEdits) {
        QWidget* control = BarControl(main, id);
        if (!control)
            control = BarControl(sub, id);
        if (!control || control != focus)
            continue;
        // The text of the edit that has the focus, in whichever bar holds it.
        CommitBarEdit(id, ControlText(control).toStdString());
        if (CPosInView* view = GetPosInView(); view && id == BarIds::kZoomEdit) {
            if (view->fitMode != CPosInView::FitFree)
                OnFullScreen();
            if (view->toolMode != CPosInView::ToolRegion)
                view->toolMode = CPosInView::ToolPointer;
        }
        return true;
    }
    QWidget* camCtrl = GetCamCtrlBar();
    for (int id : BarIds::kEnterCamEdits) {
        QWidget* control = BarControl(camCtrl, id);
        if (control && control == focus) {
            CommitBarEdit(id, ControlText(control).toStdString());
            return true;
        }
    }
    return false;
}

void CBNLightChildFrame::CommitBarEdit(int controlId, const std::string& text)
{
    CToolBarkt* bar = GetMainPlayToolBar();
    CBNLightDoc* doc = GetDoc();
    if (!bar)
        return;
    const auto selectAll = [bar, controlId] {
        if (auto* edit = BarControlAs<QLineEdit>(bar, controlId))
            edit->selectAll();
    };
    switch (controlId) {
    case BarIds::kCurFrame: {
        if (!doc)
            return;
        BlockFrame p = bar->ParseFrameText(controlId, text);
        int32_t frame = p.frame;
        doc->RoundFramePosition(p, frame);
        p.frame = frame;
        const BlockFrame current = doc->GetCurFrame();
        if (AcceptsCurrent(p, doc->IsInBlockRange(p), doc->GetFirstFrame(), doc->GetLastFrame())) {
            doc->SetCurFrame(p);
            bar->ShowCurrentPosition(p);
        } else {
            bar->ShowCurrentPosition(current);
        }
        selectAll();
        return;
    }
    case BarIds::kStartFrame:
    case BarIds::kEndFrame: {
        if (!doc)
            return;
        const BlockFrame p = bar->ParseFrameText(controlId, text);
        const bool start = controlId == BarIds::kStartFrame;
        const bool ok = start ? AcceptsStart(p, doc->GetFirstFrame(), doc->GetEndFrame())
                              : AcceptsEnd(p, doc->GetStartFrame(), doc->GetLastFrame());
        if (ok) {
            if (start)
                bar->SetSelStart(p);
            else
                bar->SetSelEnd(p);
        } else {
            bar->ShowPlayRange(doc->GetStartFrame(), doc->GetEndFrame());
        }
        selectAll();
        return;
    }
    case BarIds::kZoomEdit: {
        // A value the view refuses (not on its list of ratios) shows the
        // ratio in force again.
        const int typed = ParseZoomPercent(text);
        if (CPosInView* view = GetPosInView(); view && typed > 0 && typed != ViewZoomPercent()) {
            const int common = std::gcd(typed, 100);
            view->SetZoom(typed / common, 100 / common, true);
        }
        SetBarControlText(bar, BarIds::kZoomEdit, QString::number(ViewZoomPercent()));
        selectAll();
        return;
    }
    default:
        break;
    }
    // The two-pane bar's edits: its own commit, as when the edit is left.
    if (CToolBarSubkt* sub = GetSubPlayToolBar()) {
        for (int half = 0; half < 2; ++half) {
            PlaybarHalf& h = sub->Half(half);
            if (controlId == h.Ids().curEdit)
                h.ParseCurFrameText(h.BlockCombo(0)->currentText().toStdString(), text, true);
            else if (controlId == h.Ids().startEdit)
                h.ParseStartFrameText(h.BlockCombo(1)->currentText().toStdString(), text, true);
            else if (controlId == h.Ids().endEdit)
                h.ParseEndFrameText(h.BlockCombo(2)->currentText().toStdString(), text, true);
        }
    }
}

void CBNLightChildFrame::ShowZoomPercent(int value)
{
    CommitBarEdit(BarIds::kZoomEdit, std::to_string(value));
    repaint();
}

// ---- bar helpers -----------------------------------------------------------

bool CBNLightChildFrame::CheckBarButton(int id, bool checked)
{
    return CheckBarControl(GetMainPlayToolBar(), id, checked);
}

void CBNLightChildFrame::EnableToolbarControl(int id, bool enable)
{
    EnableBarControl(GetMainPlayToolBar(), id, enable);
}

void CBNLightChildFrame::EnableCamCtrlControl(int id, bool enable)
{
    EnableBarControl(GetCamCtrlBar(), id, enable);
}

void CBNLightChildFrame::SetFrameEditsReadOnly(QWidget* bar, bool readOnly)
{
    for (int id : {BarIds::kCurFrame, BarIds::kStartFrame, BarIds::kEndFrame})
        if (auto* edit = BarControlAs<QLineEdit>(bar, id))
            edit->setReadOnly(readOnly);
}

void CBNLightChildFrame::EnableFrameEdits(bool multiBlock, bool enable)
{
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!bar)
        return;
    // Focus changes caused by switching the edits must not commit them.
    bar->EnableEditInput(false);
    bar->ShowBlockBoxes(multiBlock);
    for (int id : {BarIds::kCurFrame, BarIds::kStartFrame, BarIds::kEndFrame})
        EnableBarControl(bar, id, enable);
    for (int id : {BarIds::kCurBlock, BarIds::kStartBlock, BarIds::kEndBlock}) {
        if (multiBlock)
            bar->EnableBlockCombo(id, enable);
        else
            EnableBarControl(bar, id, false);
    }
    bar->EnableEditInput(true);
}

void CBNLightChildFrame::EnableSplitBarControls(bool enable)
{
    if (CToolBarSubkt* sub = GetSubPlayToolBar())
        sub->EnableControls(enable);
}

void CBNLightChildFrame::SelectPlayRateLabel(CBNLightDoc* doc)
{
    if (!doc)
        return;
    const std::string label = doc->GetPlayRateLabel();
    if (CToolBarkt* bar = GetMainPlayToolBar())
        bar->SelectPlayRate(label);
    // The rate a document starts its player with.
    CBNLightDoc::AppSettings().SetPlayRateText(label);
}

void CBNLightChildFrame::ShowPlayRateLabel(CBNLightDoc* doc)
{
    MainFramePlaybars* bars = Bars();
    if (!bars || !doc || bars->IndependentTwoPane())
        return;
    const std::string label = doc->GetPlayRateLabel();
    bars->MainBar()->SelectPlayRate(label);
    bars->SubBar()->Left().SelectPlayRate(label);
    bars->SubBar()->Right().SelectPlayRate(label);
}

void CBNLightChildFrame::ShowHalfPlayRateLabel(int half, CBNLightDoc* doc)
{
    MainFramePlaybars* bars = Bars();
    if (!bars || !doc || (half != 0 && half != 1))
        return;
    const std::string label = doc->GetPlayRateLabel();
    bars->SubBar()->Half(half).SelectPlayRate(label);
    if (bars->layoutMode() != 2)
        return;
    const bool samePane = bars->paneDoc(0) == bars->paneDoc(1);
    if (bars->camCtrlPlayMode == 0 || samePane)
        bars->SubBar()->Half(1 - half).SelectPlayRate(label);
}

// ---- feeding and emptying the bars -----------------------------------------

void CBNLightChildFrame::UpdateMainFrameBars(bool active)
{
    MainFramePlaybars* bars = Bars();
    // The bars go before the frames when the main window closes.
    if (!bars || !bars->MainBar() || !bars->SubBar())
        return;
    bars->MainBar()->EnableSlider(active);
    bars->SubBar()->EnableSlider(active);
    bars->ParamList()->EnableControls(false);
    if (CParamList* multi = bars->MultiCamParamList())
        multi->EnableControls(false);
    CBNLightDoc* doc = GetDoc();
    if (!doc)
        return;
    if (active)
        FeedBars(doc);
    else
        EmptyBars(doc);
}

void CBNLightChildFrame::FeedBars(CBNLightDoc* doc)
{
    MainFramePlaybars* bars = Bars();
    CToolBarkt* main = bars->MainBar();
    CToolBarSubkt* sub = bars->SubBar();
    main->SetSliderActive(true);
    sub->SetSliderActive(true);
    const int param8 = SliderParam8ForKind(doc->GetDocType());
    main->SetSliderParam8(param8);
    sub->Left().SetSliderParam8(param8);
    sub->Right().SetSliderParam8(param8);

    const SBILIST list = doc->GetBlockList();
    // The record rate goes first: the texts below are made at it.
    if (doc->GetFrameCounterMode() == 1)
        bars->SetRecordRate(doc->GetRecordRate());
    bars->ToolbarSetBlockList(list.mode, list);
    if (doc->IsMultiBlock())
        bars->SetToolbarSliderText(doc->GetTrigMarksText());
    else
        bars->ToolbarSetFrameMarks(doc->GetFrameMarkText());
    bars->ToolbarSetSliderRange(doc->GetFirstFrame(), doc->GetLastFrame());
    bars->ToolbarSetPos(doc->GetCurFrame());
    if (doc->GetDocType() != 9)
        bars->ToolbarSetRange(doc->GetStartFrame(), doc->GetEndFrame());
    bars->SyncBarsToFirstPane();

    EnableToolbarControl(BarIds::kNoHandler, false);
    for (int id : BarIds::kActiveDisabled)
        EnableToolbarControl(id, false);
    for (int id : BarIds::kCamCtrlSwitched)
        EnableCamCtrlControl(id, false);
    EnableToolbarControl(BarIds::kZoomEdit, true);
    EnableToolbarControl(BarIds::kZoomSpin, true);
    const bool noImage = doc->HasNoImageData() != 0;
    EnableToolbarControl(BarIds::kPlayRate, !noImage);
    if (auto* spin = BarControlAs<QSpinBox>(main, BarIds::kZoomSpin))
        spin->setRange(0, 1600);
    SetBarControlText(main, BarIds::kZoomEdit, QString::number(ViewZoomPercent()));
    if (noImage) {
        SetFrameEditsReadOnly(main, true);
    } else {
        SetFrameEditsReadOnly(main, false);
        EnableFrameEdits(doc->IsMultiBlock(), true);
        EnableSplitBarControls(true);
    }
    main->SetPlayStateIcon(0);
    sub->Left().SetPlayStateIcon(0);
    sub->Right().SetPlayStateIcon(0);
    EnableToolbarControl(BarIds::kCamView, true);

    // Filling the rate lists may move the table's entry: the one in use is
    // chosen again afterwards.
    const std::string rate = doc->GetPlayRateLabel();
    std::vector<std::string> labels;
    doc->GetPlayRates(labels);
    bars->ToolbarSetPlayRates(labels);
    if (doc->GetPlayRateLabel() != rate)
        doc->SetPlayRateLabel(rate);
    ShowPlayRateLabel(doc);
    if (PlaybarFeedPort* port = doc->FramePorts().playbars)
        port->UpdateT0Bars(doc, doc->IsPlaying());
    // The graph takes the wave settings changed while another window was
    // active; the first activation has just drawn it with them.
    WaveTabPort* tab = doc->GetWaveTabView();
    if (auto* graph = dynamic_cast<WaveGraphSettingsPort*>(tab); graph && !firstActivation_) {
        const WaveViewSettings s = CBNLightDoc::AppSettings().GetWaveViewSettings();
        graph->UpdateEnableGraph(doc->GetFrameCounterMode(), s.cursorStyle, s.legend);
        tab->SetTimeInNanoseconds(s.timeInNanoseconds);
    }
}

void CBNLightChildFrame::EmptyBars(CBNLightDoc* doc)
{
    MainFramePlaybars* bars = Bars();
    CToolBarkt* main = bars->MainBar();
    CToolBarSubkt* sub = bars->SubBar();
    main->SetSliderParam8(200);
    bars->SetRecordRate(0);
    bars->ToolbarSetSliderRange({}, {});
    bars->ToolbarSetRange({}, {});
    bars->ToolbarSetPos({});
    SetBarControlText(main, BarIds::kCamView, QStringLiteral("0"));
    bars->SetToolbarSliderText({});
    bars->ToolbarSetBlockList(0, SBILIST());
    sub->Left().SetSliderParam8(200);
    sub->Right().SetSliderParam8(200);
    bars->ClearSubBars();
    SetBarControlText(sub, BarIds::kCamView, QStringLiteral("0"));
    bars->SubToolbarSetBlockList1(0, SBILIST());
    bars->SubToolbarSetBlockList2(0, SBILIST());
    EnableSplitBarControls(false);
    if (doc->IsPlaying())
        StopPlayback();
    EnableToolbarControl(kCmdMeasurement, false);
    if (CPosInView* view = GetPosInView())
        view->toolMode = CPosInView::ToolPointer;
    for (int id : {static_cast<int>(kCmdHandTool), BarIds::kThirdTool, static_cast<int>(kCmdZoomTool)})
        CheckBarButton(id, false);
    for (int id : BarIds::kEmptyDisabled)
        EnableToolbarControl(id, false);
    for (int id : BarIds::kCamCtrlSwitched)
        EnableCamCtrlControl(id, false);
    EnableToolbarControl(BarIds::kPlayRate, false);
    for (int id : BarIds::kCamCtrlRate)
        EnableCamCtrlControl(id, false);
    if (PlaybarFeedPort* port = doc->FramePorts().playbars)
        port->UpdateT0Bars(nullptr, 0);
}

// ---- view tools and zoom ------------------------------------------------------

CPosInView* CBNLightChildFrame::GetPosInView() const
{
    return dynamic_cast<CPosInView*>(ActiveView());
}

int CBNLightChildFrame::ViewZoomPercent() const
{
    return viewState_->ZoomPercent();
}

void CBNLightChildFrame::SetFullScreenMode(bool on, CBNLightDoc* doc)
{
    viewState_->SetFullScreenMode(on, doc);
}

void CBNLightChildFrame::OnFullScreen()
{
    viewState_->ToggleFullScreen();
}

void CBNLightChildFrame::ApplyHandTool()
{
    viewState_->ApplyHandTool();
}

void CBNLightChildFrame::ApplyZoomTool()
{
    viewState_->ApplyZoomTool();
}

void CBNLightChildFrame::SetFontSize(uint32_t id)
{
    CBNLightDoc* doc = GetDoc();
    if (!doc)
        return;
    switch (id) {
    case kCmdFontSmall: doc->SetSiFontSizeType(0); return;
    case kCmdFontMiddle: doc->SetSiFontSizeType(1); return;
    case kCmdFontLarge: doc->SetSiFontSizeType(2); return;
    case kCmdFontExtraLarge: doc->SetSiFontSizeType(3); return;
    default: return;
    }
}

void CBNLightChildFrame::SetFontSizeExtraLarge() { SetFontSize(kCmdFontExtraLarge); }

void CBNLightChildFrame::OnUpdateHandTool(ui::CommandUpdate& cmd)
{
    CPosInView* view = GetPosInView();
    cmd.SetCheck(view && (view->toolMode == CPosInView::ToolHand || view->toolMode == CPosInView::ToolHandDragging));
    // The hand tool belongs to the thumbnail layout.
    MainFramePlaybars* bars = Bars();
    CBNLightDoc* layout = bars ? bars->thumbnailDoc() : nullptr;
    cmd.Enable(layout && layout->IsOpened());
}

void CBNLightChildFrame::OnUpdateZoomTool(ui::CommandUpdate& cmd)
{
    if (!CanEnableCommand(cmd))
        return;
    CPosInView* view = GetPosInView();
    if (!view)
        return;
    const bool on = view->toolMode == CPosInView::ToolZoom;
    cmd.SetCheck(on ? 1 : 0);
    if (UsesBarToolState()) {
        auto* button = BarControlAs<QAbstractButton>(GetMainPlayToolBar(), kCmdZoomTool);
        cmd.Enable(button && button->isChecked());
    } else {
        cmd.Enable(true);
    }
}

void CBNLightChildFrame::ZoomIn()
{
    viewState_->ZoomIn();
}

void CBNLightChildFrame::ZoomOut()
{
    viewState_->ZoomOut();
}

void CBNLightChildFrame::ZoomTo100()
{
    viewState_->ZoomTo100();
}

std::vector<CBNLightDoc*> CBNLightChildFrame::OpenDocuments() const
{
    std::vector<CBNLightDoc*> docs;
    QMdiArea* area = mdiArea();
    auto* main = area ? dynamic_cast<ui::MainFrameBase*>(area->window()) : nullptr;
    if (!main)
        return docs;
    // Past the last position the application answers its last template again.
    const ui::DocTemplate* previous = nullptr;
    for (size_t i = 0;; ++i) {
        const ui::DocTemplate* docTemplate = main->App().GetDocTemplate(i);
        if (!docTemplate || docTemplate == previous)
            break;
        previous = docTemplate;
        for (ui::Document* doc : docTemplate->Documents())
            if (auto* root = dynamic_cast<CBNLightDoc*>(doc))
                docs.push_back(root);
    }
    return docs;
}

// ---- positions reported by the document ------------------------------------

void CBNLightChildFrame::ShowDocPosition(CBNLightDoc* doc)
{
    MainFramePlaybars* bars = Bars();
    if (!doc || !bars || !bars->MainBar() || !doc->IsActive() || bars->camCtrlPlayMode != 0)
        return;
    bars->MainBar()->ShowCurrentPosition(PresentedPosition(*doc));
}

ShownPicturePtr CBNLightChildFrame::PresentedPicture(const CBNLightDoc& doc) const
{
    auto* view = dynamic_cast<CBNLightView*>(GetImageView());
    ShownPicturePtr shown = view ? view->PresentedPicture() : nullptr;
    return shown ? shown : doc.GetShownPicture();
}

BlockFrame CBNLightChildFrame::PresentedPosition(const CBNLightDoc& doc) const
{
    // The picture's own position: the player may have moved on since.
    const ShownPicturePtr shown = PresentedPicture(doc);
    return shown->sequence != 0 ? shown->position : doc.GetCurFrame();
}

void CBNLightChildFrame::OnDocFrameChanged(CBNLightDoc* doc) { ShowDocPosition(doc); }

void CBNLightChildFrame::OnDocPositionChanged(CBNLightDoc* doc, double milliseconds)
{
    OnDocFrameChanged(doc);
    if (!doc || !doc->HasCurWaveDataSet())
        return;
    // Under EST synchronisation the graph counts the recording's frames.
    if (!IsEstSyncOn(doc->GetEstMode()))
        SetGraphTime(milliseconds);
    else if (WaveTabPort* tab = doc->GetWaveTabView())
        tab->SetPosition(PresentedPosition(*doc));
}

BlockFrame CBNLightChildFrame::MoveDocPosition(BlockFrame& out, const BlockFrame& position, CBNLightDoc* doc)
{
    out = position;
    if (doc) {
        doc->LoadFrame(position, GetFrameTime(position, *doc));
        OnDocFrameChanged(doc);
    }
    return position;
}

bool CBNLightChildFrame::OnMessage(uint32_t msg, uintptr_t, intptr_t)
{
    if (msg == kMsgPlayEnded) {
        // In independent two-pane play the halves showing this document idle.
        if (IndependentTwoPane()) {
            for (int half = 0; half < 2; ++half)
                if (PaneDoc(half) == GetDoc())
                    splitBar_->PlayEnded(half);
        } else {
            playback_->PlayEnded();
        }
        return true;
    }
    // The player's play start and stop take the default handling here;
    // camera frames handle them.
    if (msg == kMsgPlayStateChanged) {
        ShowGraphPlayState(GetDoc());
        return true;
    }
    // The end of the play range, met by the player.
    if (msg == kMsgPlaybackEnded) {
        if (CBNLightDoc* doc = GetDoc())
            doc->ReinitWaveGraph();
        return true;
    }
    return false;
}

void CBNLightChildFrame::ShowGraphPlayState(CBNLightDoc* doc)
{
    // Zooming is off while the document plays; the end shows the cursor's
    // values again.
    if (!doc)
        return;
    if (doc->IsPlaying())
        doc->RedrawWaveGraph();
    else
        doc->ReinitWaveGraph();
}

// ---- graph pane --------------------------------------------------------------

void CBNLightChildFrame::EnableGraphWnd(bool show, int division)
{
    DebugTraceFormat(0, "EnableGraphWnd開始 gvdiv = %d\n", division);
    if (splitter_ && graphPane_) {
        if (const std::optional<GraphSplit> split = GraphSplitOf(division)) {
            splitter_->setOrientation(*split == GraphSplit::Below ? Qt::Vertical : Qt::Horizontal);
            graphPane_->setVisible(show);
        }
    }
    if (graphBars_)
        graphBars_->setVisible(show);
    graphShown_ = show;
    DebugTrace("EnableGraphWnd終了\n", 0);
}

void CBNLightChildFrame::UpdateGraphWnd(bool show)
{
    CBNLightDoc* doc = GetDoc();
    int division = 0;
    if (doc) {
        division = doc->GetGViewDiv();
        DebugTraceFormat(0, "pDoc->GetGViewDiv() gvdiv = %d\n", division);
    } else {
        division = CBNLightDoc::AppSettings().GetAppGViewDiv();
        DebugTraceFormat(0, "pApp->GetAppGViewDiv() gvdiv = %d\n", division);
    }
    EnableGraphWnd(show, division);
}

void CBNLightChildFrame::RestoreGraphPaneSizes()
{
    if (!splitter_)
        return;
    const std::optional<GraphSplit> split = GraphSplitOf(CBNLightDoc::AppSettings().GetAppGViewDiv());
    if (!split)
        return;
    // A wave document has no picture: its graph takes the window.
    if (const CBNLightDoc* doc = GetDoc(); doc && doc->GetDocType() == kDocWave && splitter_->count() == 2) {
        splitter_->setSizes({1, std::max(splitter_->height(), splitter_->width())});
        return;
    }
    const GraphPaneSizes stored = CBNLightDoc::AppSettings().GetGraphPaneSizes();
    const QList<int> sizes = *split == GraphSplit::Below ? QList<int>{stored.imageRow, stored.waveRow}
                                                          : QList<int>{stored.imageColumn, stored.waveColumn};
    if (sizes.size() == splitter_->count())
        splitter_->setSizes(sizes);
}

void CBNLightChildFrame::HideGraphPane()
{
    if (!splitter_ || !graphPane_)
        return;
    const int whole = splitter_->orientation() == Qt::Vertical ? splitter_->height() : splitter_->width();
    splitter_->setSizes({whole, 0});
}

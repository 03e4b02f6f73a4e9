#include "docview/ui/MainFramePlaybars.h"

#include "controls/ui/ParamList.h"
#include "docview/BNLightDoc.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/GraphCommandIds.h"
#include "docview/ui/BNLightChildFrame.h"
#include "docview/ui/ToolBarSubkt.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/Document.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/ui/MainFrameBase.h"

#include "platform/app/UiThread.h"
#include "platform/ui/KeyPreFilter.h"
#include "platform/ui/ShortcutFirstFilter.h"
#include "platform/ui/MessageQueueTarget.h"

#include <QAction>
#include <QApplication>
#include <QShortcut>

#include <mutex>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDockWidget>
#include <QToolBar>

namespace {

// A drop-frame icon kind from another thread: wParam the half plus one (0
// for the single bar), lParam the kind.
constexpr uint32_t kPlayStateIconMessage = ui::WM_APP + 0x75;
// A frame shown by the player of half 0's or half 1's pane.
constexpr uint32_t kPaneFrameMessage[2] = {ui::WM_APP + 0x76, ui::WM_APP + 0x77};

// Where players post the icon kinds: the living bars' message target.
std::mutex g_iconTargetLock;
std::shared_ptr<ui::MessageTarget> g_iconTarget;

// The bar in the main window's dock for it, or in a tool bar of its own at
// the bottom (docking at top or bottom).
QWidget* PlaceBar(QMainWindow& window, QWidget* bar, int barId, const QString& title,
                  const MainFramePlaybars::BarShells& shells)
{
    if (QDockWidget* dock = shells ? shells(barId) : nullptr) {
        delete dock->widget(); // the empty shell
        dock->setWidget(bar);
        return dock;
    }
    auto* host = new QToolBar(title, &window);
    host->setObjectName(title);
    host->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    host->addWidget(bar);
    window.addToolBar(Qt::BottomToolBarArea, host);
    return host;
}

} // namespace

MainFramePlaybars::MainFramePlaybars(ui::MainFrameBase& frame, const Options& options, BarShells shells)
    : QObject(&frame), frame_(frame), options_(options), paramList_(new CParamList),
      paramPanel_(new CParamListCtrl), target_(new ui::MessageQueueTarget(*this, this))
{
    setObjectName(QStringLiteral("MainFramePlaybars"));
    {
        std::lock_guard lock(g_iconTargetLock);
        g_iconTarget = target_->Handle();
    }
    paramList_->Create(options.altBarLayout);
    paramPanel_->Create(options.altBarLayout);
    paramPanel_->BindCommands(frame.Router(), {kCmdCustomAoi});

    // The two playback bars start hidden, so docks kept for them are filled
    // only when a bar is first asked for or shown: the main window comes up
    // without waiting for their controls. Without docks they are made at
    // once, in tool bars of their own.
    auto* mainDock = shells ? shells(136) : nullptr;
    auto* subDock = shells ? shells(1106) : nullptr;
    if (mainDock && subDock) {
        mainHost_ = mainDock;
        subHost_ = subDock;
        playbarsInDocks_ = true;
        for (QDockWidget* dock : {mainDock, subDock})
            connect(dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
                if (visible)
                    MakePlaybars();
            });
    } else {
        MakePlaybars(shells);
    }
    paramHost_ = PlaceBar(frame, paramList_, 132, QStringLiteral("ParameterBar"), shells);
    if (QDockWidget* dock = shells ? shells(376) : nullptr) {
        delete dock->widget();
        dock->setWidget(paramPanel_);
        panelHost_ = dock;
    } else {
        auto* panel = new QDockWidget(paramPanel_->windowTitle(), &frame);
        panel->setObjectName(QStringLiteral("ParameterPanel"));
        panel->setWidget(paramPanel_);
        // Hidden before it floats: a floating bar not hidden shows its window.
        panel->hide();
        frame.addDockWidget(Qt::RightDockWidgetArea, panel);
        panel->setFloating(true);
        panelHost_ = panel;
        // Made here, the playback bars start hidden; a main window with
        // shells decides itself.
        mainHost_->hide();
        subHost_->hide();
    }

    // Kept here rather than asked of the main window, which bars may still
    // call back while it is being destroyed.
    connect(&frame, &ui::MainFrameBase::ActiveFrameChanged, this,
            [this](ui::ChildFrameBase* now, ui::ChildFrameBase*) {
                activeFrame_ = now;
                // The playback bar comes and goes with the active document.
                if (MainBar())
                    mainHost_->setVisible(now != nullptr);
            });
}

void MainFramePlaybars::MakePlaybars(const BarShells& shells)
{
    if (playbarsMade_)
        return;
    playbarsMade_ = true;
    // Docks gone with the window get no bars.
    if (playbarsInDocks_ && (!mainHost_ || !subHost_))
        return;
    mainBar_ = new CToolBarkt;
    subBar_ = new CToolBarSubkt;
    mainBar_->Create(&frame_.Router(), this, options_.basicMode, options_.time100ns);
    mainBar_->SetPositionUnit(options_.timeDisplay);
    subBar_->Create(&frame_.Router(), this, options_.time100ns);
    subBar_->SetPositionUnit(options_.timeDisplay);
    if (playbarsInDocks_) {
        for (auto [host, bar] : {std::pair<QWidget*, QWidget*>{mainHost_, mainBar_}, {subHost_, subBar_}}) {
            auto* dock = static_cast<QDockWidget*>(host);
            delete dock->widget(); // the empty shell
            dock->setWidget(bar);
        }
    } else {
        mainHost_ = PlaceBar(frame_, mainBar_, 136, QStringLiteral("PlaybackBar"), shells);
        subHost_ = PlaceBar(frame_, subBar_, 1106, QStringLiteral("TwoPanePlaybackBar"), shells);
    }
    // Enter in a bar's edit is the active frame's to commit; the keys of the
    // window's and the active frame's shortcuts stay theirs while a bar's
    // control has the focus.
    for (QWidget* bar : {static_cast<QWidget*>(mainBar_), static_cast<QWidget*>(subBar_)}) {
        new ui::KeyPreFilter(bar, [this](QKeyEvent* key) { // owned by the bar
            ui::ChildFrameBase* child = activeFrame_.data();
            return child && child->PreTranslateKey(key);
        });
        new ui::ShortcutFirstFilter( // owned by the bar
            bar, [this](const QKeySequence& key) { return RunShortcut(frame_, key, false); },
            [this](const QKeySequence& key) { return RunShortcut(frame_, key, true); });
    }
}

void MainFramePlaybars::ShowBasicModeControls(bool basicMode)
{
    options_.basicMode = basicMode;
    if (mainBar_)
        mainBar_->ShowBasicModeControls(basicMode);
}

MainFramePlaybars::~MainFramePlaybars()
{
    {
        std::lock_guard lock(g_iconTargetLock);
        g_iconTarget.reset();
    }
    for (const std::shared_ptr<ui::FrameChangedSignal>& signal : paneFrames_)
        if (signal)
            signal->Detach();
    // The bars may outlive this object while the main window goes: they
    // must not call back.
    if (mainBar_)
        mainBar_->Half().SetOwner(nullptr);
    if (subBar_) {
        subBar_->Left().SetOwner(nullptr);
        subBar_->Right().SetOwner(nullptr);
    }
}

CToolBarkt* MainFramePlaybars::MainBar() const
{
    const_cast<MainFramePlaybars*>(this)->MakePlaybars();
    return mainBar_.data();
}

CToolBarSubkt* MainFramePlaybars::SubBar() const
{
    const_cast<MainFramePlaybars*>(this)->MakePlaybars();
    return subBar_.data();
}

MainFramePlaybars* MainFramePlaybars::Of(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QWidget* window = widget->window();
    // A frame not yet placed in an MDI area has no main window above it.
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(widget); sub && sub->mdiArea())
        window = sub->mdiArea()->window();
    return window ? window->findChild<MainFramePlaybars*>(QStringLiteral("MainFramePlaybars")) : nullptr;
}

CBNLightDoc* MainFramePlaybars::ActiveDoc() const
{
    ui::ChildFrameBase* child = activeFrame_.data();
    return child ? dynamic_cast<CBNLightDoc*>(&child->GetDocument()) : nullptr;
}

CBNLightDoc* MainFramePlaybars::DocOf(int pane) const
{
    return pane < 0 ? ActiveDoc() : paneDoc(pane);
}

void MainFramePlaybars::ToolbarSetBlockList(int32_t mode, const SBILIST& list)
{
    if (!MainBar())
        return;
    mainBar_->SetBlockList(mode, list);
}

void MainFramePlaybars::ToolbarSetSliderRange(const BlockFrame& first, const BlockFrame& last)
{
    if (!MainBar())
        return;
    mainBar_->SetSliderRange(first, last);
}

void MainFramePlaybars::ToolbarSetRange(const BlockFrame& start, const BlockFrame& end)
{
    if (!MainBar())
        return;
    mainBar_->ShowPlayRange(start, end);
}

void MainFramePlaybars::ToolbarSetPos(const BlockFrame& position)
{
    if (!MainBar())
        return;
    mainBar_->ShowCurrentPosition(position);
}

void MainFramePlaybars::SetToolbarSliderText(const std::string& text)
{
    if (!MainBar())
        return;
    mainBar_->SetSliderText(text);
}

void MainFramePlaybars::ToolbarSetFrameMarks(const std::string& text)
{
    if (!MainBar())
        return;
    mainBar_->SetFrameMarks(text);
}

void MainFramePlaybars::SetRecordRate(int32_t rate)
{
    if (!MainBar())
        return;
    mainBar_->SetRecordRate(rate);
}

void MainFramePlaybars::ToolbarSetPlayRates(const std::vector<std::string>& labels)
{
    if (!MainBar() || !SubBar())
        return;
    mainBar_->SetPlayRateList(labels);
    subBar_->SetPlayRateList(0, labels);
    subBar_->SetPlayRateList(1, labels);
}

void MainFramePlaybars::SubToolbarSetBlockList(int half, int32_t mode, const SBILIST& list)
{
    if (SubBar())
        subBar_->Half(half).SetBlockList(mode, list);
}

void MainFramePlaybars::SubToolbarSetPos(int half, const BlockFrame& position)
{
    if (SubBar())
        subBar_->Half(half).ShowCurrentPosition(position);
}

void MainFramePlaybars::SubToolbarSetSliderRange(int half, const BlockFrame& first, const BlockFrame& last)
{
    if (SubBar())
        subBar_->Half(half).SetSliderRange(first, last);
}

void MainFramePlaybars::SubToolbarSetRange(int half, const BlockFrame& start, const BlockFrame& end)
{
    if (SubBar())
        subBar_->Half(half).ShowPlayRange(start, end);
}

void MainFramePlaybars::SetSubRecordRate(int half, int32_t rate)
{
    if (SubBar())
        subBar_->Half(half).SetRecordRate(rate);
}

void MainFramePlaybars::SetPlayStateIcon(int kind)
{
    SetPanePlayStateIcon(-1, kind);
}

void MainFramePlaybars::SetPanePlayStateIcon(int half, int kind)
{
    if (ui::OffUserInterfaceThread()) {
        target_->PostMessage(kPlayStateIconMessage, static_cast<uintptr_t>(half + 1), kind);
        return;
    }
    if (half < 0 && MainBar())
        mainBar_->SetPlayStateIcon(kind);
    else if (half >= 0 && half < 2 && SubBar())
        subBar_->Half(half).SetPlayStateIcon(kind);
}

void MainFramePlaybars::PostPlayStateIcon(int half, int kind)
{
    std::shared_ptr<ui::MessageTarget> target;
    {
        std::lock_guard lock(g_iconTargetLock);
        target = g_iconTarget;
    }
    if (target)
        target->PostMessage(kPlayStateIconMessage, static_cast<uintptr_t>(half + 1), kind);
}

bool MainFramePlaybars::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    for (int half = 0; half < 2; ++half) {
        if (msg == kPaneFrameMessage[half]) {
            OnPaneFrameShown(half);
            return true;
        }
    }
    if (msg != kPlayStateIconMessage)
        return false;
    SetPanePlayStateIcon(static_cast<int>(wParam) - 1, static_cast<int>(lParam));
    return true;
}

void MainFramePlaybars::SyncBarsToFirstPane()
{
    FollowPanePlayers();
    if (!SubBar())
        return;
    if (!IndependentTwoPane())
        return;
    for (int pane = 0; pane < 2; ++pane) {
        CBNLightDoc* doc = paneDoc(pane);
        if (!doc)
            continue;
        SetSubRecordRate(pane, doc->GetFrameCounterMode() == 1 ? doc->GetRecordRate() : 0);
        const SBILIST list = doc->GetBlockList();
        SubToolbarSetBlockList(pane, list.mode, list);
        SubToolbarSetSliderRange(pane, doc->GetFirstFrame(), doc->GetLastFrame());
        SubToolbarSetPos(pane, doc->GetCurFrame());
        SubToolbarSetRange(pane, doc->GetStartFrame(), doc->GetEndFrame());
    }
}

void MainFramePlaybars::FollowPanePlayers()
{
    for (int half = 0; half < 2; ++half) {
        const auto h = static_cast<size_t>(half);
        CBNLightDoc* doc = IndependentTwoPane() ? paneDoc(half) : nullptr;
        // Followed while it lives: only a document shared as the program's are.
        const std::weak_ptr<ui::Document> weak = doc ? doc->weak_from_this() : std::weak_ptr<ui::Document>();
        if (weak.expired())
            doc = nullptr;
        const std::shared_ptr<ui::Document> was = followed_[h].lock();
        if (doc && was.get() == doc)
            continue;
        if (auto* before = dynamic_cast<CBNLightDoc*>(was.get()); before && paneFrames_[h])
            before->RemoveFrameReceiver(paneFrames_[h]);
        followed_[h].reset();
        if (paneFrames_[h])
            paneFrames_[h]->Detach();
        paneFrames_[h].reset();
        if (!doc)
            continue;
        paneFrames_[h] = std::make_shared<ui::FrameChangedSignal>(target_->Handle(), kPaneFrameMessage[half]);
        doc->AddFrameReceiver(paneFrames_[h], /*pacesPlayer=*/false);
        followed_[h] = weak;
    }
}

void MainFramePlaybars::OnPaneFrameShown(int half)
{
    const auto h = static_cast<size_t>(half);
    if (!paneFrames_[h])
        return;
    const uint64_t number = paneFrames_[h]->Take();
    auto* doc = dynamic_cast<CBNLightDoc*>(followed_[h].lock().get());
    // A frame the half did not move its pane to: its player's (the last
    // one too, which may come after the stop).
    if (doc && IndependentTwoPane() && paneDoc(half) == doc && SubBar()) {
        PlaybarHalf& shown = subBar_->Half(half);
        const BlockFrame now = doc->GetCurFrame();
        if (shown.IndexToPosition(shown.GetSliderPos()) != now) {
            shown.ShowCurrentPosition(now);
            redrawPane(half);
        }
    }
    paneFrames_[h]->MarkPresented(number);
}

void MainFramePlaybars::ClearSubBars()
{
    if (!SubBar())
        return;
    SetSubRecordRate1(0);
    SubToolbarSetRange1({}, {});
    SubToolbarSetSliderRange1({}, {});
    SubToolbarSetPos1({});
    SetSubRecordRate2(0);
    SubToolbarSetRange2({}, {});
    SubToolbarSetSliderRange2({}, {});
    SubToolbarSetPos2({});
}

void MainFramePlaybars::RefreshPlayState()
{
    CBNLightDoc* doc = ActiveDoc();
    if (!doc)
        return;
    if (doc->IsPlaying()) {
        doc->Stop();
        doc->Play();
    } else if (doc->GetDocType() == kDocThumbnail) {
        doc->SetCurFrame(doc->GetCurFrame());
    }
}

int32_t MainFramePlaybars::RoundOn(int pane, const BlockFrame& position)
{
    CBNLightDoc* doc = DocOf(pane);
    if (!doc)
        return pane < 0 ? position.frame : 0;
    BlockFrame p = position;
    int32_t frame = position.frame;
    doc->RoundFramePosition(p, frame);
    return frame;
}

int32_t MainFramePlaybars::RoundFrameNumber(const BlockFrame& position)
{
    return RoundOn(-1, position);
}

int32_t MainFramePlaybars::TranslatePanePosition(const BlockFrame& position, int pane)
{
    return RoundOn(pane, position);
}

void MainFramePlaybars::MoveTo(int pane, const BlockFrame& position)
{
    CBNLightDoc* doc = DocOf(pane);
    if (!doc || !ActiveDoc())
        return;
    doc->SetCurFrame(position);
    currentFrame_ = position.frame;
}

void MainFramePlaybars::SetActiveDocPosition(const BlockFrame& position)
{
    MoveTo(-1, position);
}

void MainFramePlaybars::SetPanePosition(const BlockFrame& position, int pane)
{
    MoveTo(pane, position);
    if (IndependentTwoPane() && DocOf(pane))
        redrawPane(pane);
}

void MainFramePlaybars::NoteCurrentFrame(const BlockFrame& position)
{
    if (ActiveDoc())
        currentFrame_ = position.frame;
}

void MainFramePlaybars::SetRangeStart(int pane, const BlockFrame& position)
{
    CBNLightDoc* doc = DocOf(pane);
    if (!doc)
        return;
    doc->SetStartFrame(position);
    playStartFrame_ = position.frame;
    AfterPlayRange(pane, *doc);
}

void MainFramePlaybars::SetRangeEnd(int pane, const BlockFrame& position)
{
    CBNLightDoc* doc = DocOf(pane);
    if (!doc)
        return;
    doc->SetEndFrame(position);
    playEndFrame_ = position.frame;
    AfterPlayRange(pane, *doc);
}

void MainFramePlaybars::SetPlayStart(const BlockFrame& position)
{
    SetRangeStart(-1, position);
}

void MainFramePlaybars::SetPlayEnd(const BlockFrame& position)
{
    SetRangeEnd(-1, position);
}

void MainFramePlaybars::SetPanePlayStart(const BlockFrame& position, int pane)
{
    SetRangeStart(pane, position);
}

void MainFramePlaybars::SetPanePlayEnd(const BlockFrame& position, int pane)
{
    SetRangeEnd(pane, position);
}

void MainFramePlaybars::AfterPlayRange(int pane, CBNLightDoc& doc)
{
    if (CBNLightDoc* viewer = thumbnailDoc()) {
        doc.SetSavedRangeStart(viewer->GetStartFrame());
        doc.SetSavedRangeEnd(viewer->GetEndFrame());
    }
    if (pane >= 0)
        return;
    // The graph command zooms only a frame that shows wave data.
    if (ui::ChildFrameBase* child = activeFrame_.data(); child && &child->GetDocument() == &doc)
        child->OnCommand(kCmdGraphZoomToPlayRange);
    if (playRangeSet)
        playRangeSet();
}

void MainFramePlaybars::SetDocPlayRate(int pane, const std::string& label)
{
    CBNLightDoc* doc = DocOf(pane);
    if (!doc)
        return;
    const std::string before = doc->GetPlayRateLabel();
    if (!doc->SetPlayRateLabel(label))
        doc->SetPlayRateLabel(before);
    if (pane >= 0) {
        if (SubBar())
            subBar_->Half(pane).SelectPlayRate(doc->GetPlayRateLabel());
        return;
    }
    if (auto* frame = dynamic_cast<CBNLightChildFrame*>(activeFrame_.data()))
        frame->SelectPlayRateLabel(doc);
}

bool MainFramePlaybars::RunShortcut(QWidget& window, const QKeySequence& key, bool run)
{
    if (ui::ChildFrameBase* child = activeFrame_.data()) {
        for (QShortcut* shortcut : child->findChildren<QShortcut*>()) {
            if (!shortcut->isEnabled() || !shortcut->keys().contains(key))
                continue;
            if (run)
                emit shortcut->activated();
            return true;
        }
    }
    for (QAction* action : window.actions()) {
        if (!action->isEnabled() || !action->shortcuts().contains(key))
            continue;
        if (run)
            action->trigger();
        return true;
    }
    return false;
}

void MainFramePlaybars::BeginBusyCursor()
{
    if (busy_++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainFramePlaybars::ResetBusyCursor()
{
    while (busy_ > 0) {
        --busy_;
        QApplication::restoreOverrideCursor();
    }
}

void MainFramePlaybars::PostDeferred(uint32_t message)
{
    emit DeferredMessage(message);
}

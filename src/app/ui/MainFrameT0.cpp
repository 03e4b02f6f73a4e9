#include "app/ui/MainFrameT0.h"

#include "app/CollectedMessages.h"
#include "app/T0Dispatch.h"
#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "docview/ui/ActiveMdiDocument.h"
#include "docview/BNLightDoc.h"
#include "docview/ui/BNLightChildFrame.h"
#include "filedocs/ThumbnailDoc.h"
#include "platform/ui/ChildFrameBase.h"
#include "recdoc/TvrsDoc.h"
#include "wave/WaveDataSet.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace {

constexpr int kKindThumbnail = 2;

// One document as the dispatcher sees it. A recorded-data document moves
// the trigger frames in its files, so that the current frame becomes the
// typed number counted from T=0 (the converter numbers the frames from it);
// the failures it collects while its files are written and opened again go
// to the dispatcher's messages.
class DocT0 : public T0Document {
public:
    DocT0(CBNLightDoc& doc, int kind, CollectedMessages& messages, OpenPort& documents)
        : doc_(doc), tvrs_(dynamic_cast<CTvrsDoc*>(&doc)), kind_(kind), messages_(messages), documents_(documents)
    {
    }

    std::string Name() const override { return doc_.GetTitle(); }
    bool SupportsT0() const override { return !tvrs_ || tvrs_->HasTrigFrameList(); }
    bool IsBurst() const override
    {
        return doc_.GetBlockList().IsBurstMode() ||
               (tvrs_ && (tvrs_->IsBurstRecording() || tvrs_->IsLinearRecording()));
    }
    bool IsLayout() const override { return kind_ == kKindThumbnail; }
    bool HasNoBlocks() const override { return doc_.GetBlockList().blocks.empty(); }
    BlockFrame CurrentPosition() const override { return doc_.GetCurFrame(); }
    void FrameRange(bool allBlocks, int32_t& first, int32_t& last) const override
    {
        const SBILIST list = doc_.GetBlockList();
        first = 0;
        last = -1;
        SbiBlock b;
        if (!allBlocks) {
            if (list.FindBlock(CurrentPosition().block, b) || !list.blocks.empty()) {
                if (!list.FindBlock(CurrentPosition().block, b))
                    b = list.blocks.front();
                first = b.first;
                last = b.last;
            }
            return;
        }
        bool any = false;
        for (const SbiBlock& block : list.blocks) {
            first = any ? std::min(first, block.first) : block.first;
            last = any ? std::max(last, block.last) : block.last;
            any = true;
        }
    }
    int32_t GetBlockT0Frame(int16_t block) const override { return doc_.GetTrigFrameWithOffset(block); }
    double FrameToTime(int32_t frames) const override
    {
        const int32_t rate = doc_.GetRecordRate();
        return rate > 0 ? frames * 1000.0 / rate : 0.0;
    }
    bool IsEstSyncOn() const override { return doc_.GetEstMode() != 0; }
    // No wave data set is current in this program.
    T0WaveData* CurrentWaveData() override { return nullptr; }

    void SetT0Block(const BlockFrame& position, int32_t offset, int32_t number) override
    {
        if (tvrs_) {
            // Relative to the block's trigger frame: the shown numbers count
            // from the present T=0. The shown picture stays, as `number`.
            tvrs_->SetT0Frame(position.block, NewT0(position, number), false, number);
            TakeOpenErrors();
        } else {
            doc_.SetBlockFrameOffset(position.block, offset, false);
        }
    }
    void SetT0AllBlocks(const BlockFrame& position, int32_t offset, int32_t number) override
    {
        if (tvrs_) {
            // Every valid block gets the new trigger of the current block.
            tvrs_->SetT0FrameAll(position.block, NewT0(position, number), number);
            TakeOpenErrors();
            return;
        }
        for (const SbiBlock& b : doc_.GetBlockList().blocks)
            if (b.IsValid())
                doc_.SetBlockFrameOffset(b.number, offset, false);
    }
    void ResetT0Block(const BlockFrame& position) override
    {
        if (tvrs_) {
            tvrs_->ResetT0(position.block);
            TakeOpenErrors();
        } else {
            doc_.SetBlockFrameOffset(position.block, 0, true);
        }
    }
    void ResetT0AllBlocks() override
    {
        if (tvrs_) {
            tvrs_->ResetT0All();
            TakeOpenErrors();
            return;
        }
        for (const SbiBlock& b : doc_.GetBlockList().blocks)
            doc_.SetBlockFrameOffset(b.number, 0, true);
    }
    void ApplyT0Change() override { doc_.RefreshT0(true); }
    // The wave cursor and list follow the renumbered position.
    void RefreshWaveViews() override
    {
        std::vector<CBNLightDoc*> docs{&doc_};
        RefreshWaveViewsOfDocs(docs);
    }
    void MoveWaveViewToStart() override { CBNLightDoc::SetWavePosition(&doc_, BlockFrame()); }
    void RefreshPlayBar(int32_t number) override
    {
        if (auto* layout = dynamic_cast<CThumbnailDoc*>(&doc_))
            layout->RefreshPlayBar(number);
    }

private:
    // Where T=0 goes, `number` frames before the current frame, in the
    // numbers shown now (64-bit, then kept in range: the dispatcher has
    // tested the range of the renumbered frames).
    static int32_t NewT0(const BlockFrame& position, int32_t number)
    {
        const int64_t t = static_cast<int64_t>(position.frame) - number;
        return static_cast<int32_t>(std::clamp<int64_t>(t, INT32_MIN, INT32_MAX));
    }
    void TakeOpenErrors()
    {
        // Another document on the same files (a test's pane beside the
        // recording's own window) opens them again: it counts from the new
        // T=0 as well.
        const std::string path = tvrs_->OpenedPath();
        for (CBNLightDoc* other : documents_.OpenDocuments()) {
            auto* same = dynamic_cast<CTvrsDoc*>(other);
            if (same && same != tvrs_ && !path.empty() && same->OpenedPath() == path)
                same->ReloadRecording();
        }
        for (const std::string& text : CTvrsDoc::OpenErrors())
            messages_.AddCollectedMessage(text);
        CTvrsDoc::OpenErrors().clear();
    }

    CBNLightDoc& doc_;
    CTvrsDoc* tvrs_;
    int kind_;
    CollectedMessages& messages_;
    OpenPort& documents_;
};

bool IsSplit(const CBNLightDoc* doc)
{
    auto* tvrs = dynamic_cast<CTvrsDoc*>(const_cast<CBNLightDoc*>(doc));
    return tvrs && tvrs->FileSet().Files().size() > 1;
}

bool IsBurstOrLinear(CBNLightDoc* doc)
{
    if (!doc)
        return false;
    if (doc->GetBlockList().IsBurstMode())
        return true;
    auto* tvrs = dynamic_cast<CTvrsDoc*>(doc);
    return tvrs && (tvrs->IsBurstRecording() || tvrs->IsLinearRecording());
}

} // namespace

MainFrameT0::MainFrameT0(CMainFrame& frame, CDuVozeApp& app) : QObject(&frame), frame_(frame), app_(app)
{
    connect(&frame, &ui::MainFrameBase::ActiveFrameChanged, this, [this] {
        UpdateT0Bars();
        RefreshT0Bars();
    });
}

std::vector<CBNLightDoc*> MainFrameT0::OpenDocs() const
{
    std::vector<CBNLightDoc*> docs;
    for (QMdiSubWindow* child : frame_.MdiArea()->subWindowList())
        if (auto* base = dynamic_cast<ui::ChildFrameBase*>(child))
            if (auto* doc = dynamic_cast<CBNLightDoc*>(&base->GetDocument());
                doc && std::find(docs.begin(), docs.end(), doc) == docs.end())
                docs.push_back(doc);
    return docs;
}

T0DocumentState MainFrameT0::StateOf(const CBNLightDoc* doc) const
{
    T0DocumentState s;
    if (!doc)
        return s;
    const SBILIST list = doc->GetBlockList();
    s.present = true;
    s.hasBlocks = !list.blocks.empty();
    s.playing = doc->IsPlaying() != 0;
    s.noImageData = doc->HasNoImageData() != 0;
    s.layout = app_.Documents().DocumentKind(*doc) == kKindThumbnail;
    s.multiTrigger = list.mode == 2;
    s.blockCount = static_cast<int>(list.blocks.size());
    return s;
}

bool MainFrameT0::CommandEnabled() const
{
    const CBNLightDoc* doc = GetActiveMdiDocument(frame_);
    return doc && app_.Documents().DocumentKind(*doc) < kDocCameraFirst && !doc->GetBlockList().blocks.empty() &&
           doc->IsPlaying() == 0;
}

bool MainFrameT0::IsShown(T0Mode mode) const
{
    const T0SettingDlg* dlg = Dialog(mode);
    return dlg && dlg->isVisible();
}

void MainFrameT0::Toggle(T0Mode mode)
{
    CBNLightDoc* doc = GetActiveMdiDocument(frame_);
    const int32_t frame = doc ? doc->GetCurFrame().frame : 0;
    T0SettingDlg*& dlg = dialogs_[static_cast<int>(mode)];
    if (!dlg) {
        dlg = new T0SettingDlg(mode, *this, &frame_);
        dlg->setWindowFlag(Qt::Tool);
        dlg->SetFrameNumberText(frame);
        dlg->adjustSize();
        dlg->show();
        // At the screen's right edge, below the frame's caption and menu,
        // and inside the screen whatever its size: placed by its frame,
        // which it has once shown.
        const QRect screen = (frame_.screen() ? frame_.screen() : QApplication::primaryScreen())->availableGeometry();
        const QSize size = dlg->frameGeometry().size();
        const int top = screen.top() + frame_.frameGeometry().height() - frame_.geometry().height() + 24;
        dlg->move(std::max(screen.left(), screen.right() + 1 - size.width()),
                  std::max(screen.top(), std::min(top, screen.bottom() + 1 - size.height())));
    } else if (dlg->isVisible()) {
        dlg->hide();
    } else {
        dlg->SetFrameNumberText(frame);
        dlg->show();
    }
    UpdateT0Bars();
    RefreshT0Bars();
}

void MainFrameT0::UpdateT0Bars()
{
    if (!IsShown(T0Mode::Reset) && !IsShown(T0Mode::Set) && !IsShown(T0Mode::FrameNumber))
        return;
    const T0DocumentState state = StateOf(GetActiveMdiDocument(frame_));
    for (T0SettingDlg* dlg : dialogs_)
        if (dlg && dlg->isVisible())
            dlg->UpdateT0Controls(state, false);
}

void MainFrameT0::RefreshT0Bars()
{
    CBNLightDoc* doc = GetActiveMdiDocument(frame_);
    const T0DocumentState state = StateOf(doc);
    const bool refused = IsBurstOrLinear(doc);
    for (T0SettingDlg* dlg : dialogs_)
        if (dlg && dlg->isVisible())
            dlg->RefreshT0Dialog(state, refused);
}

bool MainFrameT0::ActiveIsSplitRecording() { return IsSplit(GetActiveMdiDocument(frame_)); }

std::vector<std::string> MainFrameT0::SplitRecordings()
{
    std::vector<std::string> paths;
    for (CBNLightDoc* doc : OpenDocs())
        if (IsSplit(doc))
            paths.push_back(static_cast<CTvrsDoc*>(doc)->FileSet().Files().front().path);
    return paths;
}

void MainFrameT0::ApplyT0FromDialog(T0Mode mode, int operation, bool option1, bool option2, int32_t number)
{
    CBNLightDoc* active = GetActiveMdiDocument(frame_);
    if (!active)
        return;
    CollectedMessages messages;
    std::vector<std::unique_ptr<DocT0>> docs;
    std::vector<T0Document*> open;
    T0Arguments args;
    args.mode = mode;
    args.type = operation;
    args.anyBurst = option1;
    args.anyUnsupported = option2;
    args.number = number;
    DocT0* target = nullptr;
    for (CBNLightDoc* doc : OpenDocs()) {
        docs.push_back(std::make_unique<DocT0>(*doc, app_.Documents().DocumentKind(*doc), messages, app_.Documents()));
        open.push_back(docs.back().get());
        if (doc == active)
            target = docs.back().get();
        // The all-files question names what the setting will skip.
        args.anyBurst = args.anyBurst || docs.back()->IsBurst();
        args.anyUnsupported = args.anyUnsupported || !docs.back()->SupportsT0();
    }
    if (!target) {
        docs.push_back(std::make_unique<DocT0>(*active, app_.Documents().DocumentKind(*active), messages, app_.Documents()));
        target = docs.back().get();
    }
    SetT0ForDoc(target, args, open, messages);
    // A recording opened again counts from its new T=0: the playback bar
    // takes its range and position anew.
    if (auto* frame = dynamic_cast<CBNLightChildFrame*>(frame_.ActiveFrame()))
        frame->UpdateMainFrameBars(true);
    UpdateT0Bars();
    RefreshT0Bars();
}

bool ApplyPanesT0(CDuVozeApp& app, const std::vector<CBNLightDoc*>& docs, bool set)
{
    CollectedMessages messages;
    std::vector<std::unique_ptr<DocT0>> targets;
    for (CBNLightDoc* doc : docs)
        targets.push_back(std::make_unique<DocT0>(*doc, app.Documents().DocumentKind(*doc), messages, app.Documents()));
    T0Arguments args;
    args.mode = set ? T0Mode::Set : T0Mode::Reset;
    args.type = static_cast<int>(set ? T0Request::SetBlock : T0Request::ResetBlock);
    for (const std::unique_ptr<DocT0>& target : targets) {
        if (RefusesT0(*target, args)) {
            // The refusing one tells why, and changes nothing.
            SetT0ForDoc(target.get(), args, {}, messages);
            return false;
        }
    }
    for (const std::unique_ptr<DocT0>& target : targets)
        SetT0ForDoc(target.get(), args, {}, messages);
    return true;
}

MainFrameT0& MapT0Commands(CMainFrame& frame, CDuVozeApp& app, const uint32_t (&ids)[3])
{
    auto* t0 = new MainFrameT0(frame, app);
    // Keys of their own while no bar of this program carries the buttons;
    // they go the commands' way, update rule first.
    static constexpr const char* kKeys[3] = {"Ctrl+Alt+R", "Ctrl+Alt+T", "Ctrl+Alt+N"};
    for (int m = 0; m < 3; ++m) {
        const auto mode = static_cast<T0Mode>(m);
        frame.MapCommand(ids[m], [t0, mode] { t0->Toggle(mode); });
        auto* key = new QShortcut(QKeySequence(QString::fromLatin1(kKeys[m])), &frame); // child of the frame
        QObject::connect(key, &QShortcut::activated, t0, [&frame, id = ids[m]] { frame.Router().Execute(id); });
        frame.MapUpdate(ids[m], [t0, mode](ui::CommandUpdate& update) {
            update.Enable(t0->CommandEnabled());
            update.SetCheck(t0->IsShown(mode) ? 1 : 0);
            // Play-state changes reach the shown dialogs with the rules.
            if (mode == T0Mode::Reset)
                t0->UpdateT0Bars();
        });
    }
    return *t0;
}

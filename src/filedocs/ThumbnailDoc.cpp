// The layout document: panes, time axis, synchronisation and positions.

#include "filedocs/ThumbnailDoc.h"

#include "common/RelTime.h"
#include "filedocs/AviDoc.h"
#include "filedocs/LayoutAnnotations.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/PaneWorkers.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayOperations.h"
#include "platform/win/StopToken.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace {

// Pane workers besides the thread that synchronises: with it, one per pane.
constexpr size_t kPaneWorkerThreads = 3;

const char* const kRenderObjectNames[] = {"ImageSuperimposeRenderTopLeft", "ImageSuperimposeRenderTopRight",
                                          "ImageSuperimposeRenderBottomLeft", "ImageSuperimposeRenderBottomRight"};
constexpr win::COLORREF kRenderAreaColour = 0xFF0000;
constexpr win::COLORREF kSourceAreaColour = 0x00FFFF;

// Wave documents keep no frames on the layout's time axis.
bool TakesPartInBlockTiming(const CBNLightDoc& doc) { return doc.GetDocType() != kDocWave; }

std::unique_ptr<OverlayList> MakePaneOverlayList()
{
    auto list = std::make_unique<OverlayList>();
    const auto inert = [](std::unique_ptr<COverlayImageSuperimpose> object, win::COLORREF colour) {
        object->backColor = colour;
        object->visible = 0;
        object->interactive = 0;
        object->imageBound = 1;
        return object;
    };
    for (const char* name : kRenderObjectNames)
        list->Add(inert(std::make_unique<COverlayImageSuperimpose>(name), kRenderAreaColour));
    auto source = inert(std::make_unique<COverlayImageSuperimpose>("ImageSuperimposeSourceArea"), kSourceAreaColour);
    source->rotatable = 0;
    list->Add(std::move(source));
    list->Add(CreatePartitionSplitter());
    return list;
}

} // namespace

CThumbnailDoc::CThumbnailDoc(std::shared_ptr<LayoutPanesPort> panes)
    : workers_(std::make_unique<PaneWorkers>(kPaneWorkerThreads))
{
    if (!panes) {
        auto table = std::make_shared<LayoutPaneTable>();
        table_ = table.get();
        panes = std::move(table);
    }
    panes_ = std::move(panes);
    // A table handed in (the application's test list) is the layout's own.
    if (!table_)
        table_ = dynamic_cast<LayoutPaneTable*>(panes_.get());
    for (auto& list : overlays_)
        list = MakePaneOverlayList();
    AddDefaultAnnotations(*this);
    SetRecordRate(0);
    opened = 1;
}

CThumbnailDoc::~CThumbnailDoc()
{
    // The player steps through the panes and the workers: it ends first.
    StopPlayer();
    workers_.reset();
}

// ---- wave data --------------------------------------------------------------------------

void CThumbnailDoc::LinkWaveData(const std::vector<WaveDataPtr>& sets)
{
    std::lock_guard lock(stateLock_);
    for (const WaveDataPtr& set : sets) {
        if (!set || set->GetChannelCount() <= 0)
            continue;
        ++offeredWaves_;
        if (std::find(linkedWaves_.begin(), linkedWaves_.end(), set) == linkedWaves_.end())
            linkedWaves_.push_back(set);
    }
}

int CThumbnailDoc::GetWaveGraphValue() const
{
    size_t linked = 0;
    int offered = 0;
    {
        std::lock_guard lock(stateLock_);
        linked = linkedWaves_.size();
        offered = offeredWaves_;
    }
    if (linked == 0)
        return 0;
    return linked >= 2 || offered != panes_->CountPaneDocs() ? 1 : 0;
}

bool CThumbnailDoc::HasCurWaveDataSet() const
{
    std::lock_guard lock(stateLock_);
    return !linkedWaves_.empty();
}

void CThumbnailDoc::ShiftWaveOffsetTime(double milliseconds)
{
    std::vector<WaveDataPtr> sets;
    {
        std::lock_guard lock(stateLock_);
        sets = linkedWaves_;
    }
    // Each set tells the documents that show it, this one among them.
    for (const WaveDataPtr& set : sets)
        set->ShiftOffsetTime(milliseconds);
}

void CThumbnailDoc::ResetWaveOffset()
{
    std::vector<WaveDataPtr> sets;
    {
        std::lock_guard lock(stateLock_);
        sets = linkedWaves_;
    }
    for (const WaveDataPtr& set : sets)
        set->ResetOffset();
}

WaveDataPtr CThumbnailDoc::GetLinkedWaveData() const
{
    std::lock_guard lock(stateLock_);
    return linkedWaves_.empty() ? nullptr : linkedWaves_.front();
}

std::string CThumbnailDoc::GetWaveInfoText() const
{
    const WaveDataPtr first = GetLinkedWaveData();
    return first ? first->GetHeaderText() : std::string();
}

int32_t CThumbnailDoc::TimeToFrameFloor(double milliseconds) const
{
    const int32_t rate = GetRecordRate();
    int32_t f = TimeToFrame(milliseconds / 1000.0, rate);
    while (f > INT32_MIN && RelTime(rate, f, 0).ToMilliseconds() > milliseconds)
        --f;
    return f;
}

// ---- panes ------------------------------------------------------------------------------

int32_t CThumbnailDoc::GetMaxPaneRecordRate() const
{
    const LayoutPaneSnapshot panes = panes_->Snapshot();
    int32_t rate = 0;
    for (int pane = 0; pane < panes.ActiveCount(); ++pane)
        if (const CBNLightDoc* doc = panes.Doc(pane))
            rate = std::max(rate, doc->GetRecordRate());
    return rate;
}

bool CThumbnailDoc::IsPanePlaying(int pane) const
{
    const LayoutPaneSnapshot panes = panes_->Snapshot();
    const CBNLightDoc* doc = panes.Doc(pane);
    return doc && doc->IsPlaying();
}

bool CThumbnailDoc::IsAnyPlaying() const
{
    if (IsPlaying())
        return true;
    const LayoutPaneSnapshot panes = panes_->Snapshot();
    for (int pane = 0; pane < panes.ActiveCount(); ++pane)
        if (const CBNLightDoc* doc = panes.Doc(pane); doc && doc->IsPlaying())
            return true;
    return false;
}

bool CThumbnailDoc::PaneShowsPlaceholder(int pane) const
{
    if (pane < 0 || pane >= kMaxPanes)
        return false;
    std::lock_guard lock(stateLock_);
    return placeholder_[static_cast<size_t>(pane)];
}

std::vector<PaneTiming> CThumbnailDoc::PaneTimings(const LayoutPaneSnapshot& panes)
{
    std::vector<PaneTiming> timings(static_cast<size_t>(panes.ActiveCount()));
    for (size_t pane = 0; pane < timings.size(); ++pane) {
        const CBNLightDoc* doc = panes.Doc(static_cast<int>(pane));
        if (!doc || !doc->IsOpened() || !TakesPartInBlockTiming(*doc))
            continue;
        const PlaybackStatePtr state = doc->PlaybackSnapshot();
        timings[pane] = {true, state->recordRate, state->blocks};
    }
    return timings;
}

// ---- time axis ----------------------------------------------------------------------------

int32_t CThumbnailDoc::TimeToFrame(double seconds, int32_t rate) const
{
    return LayoutTimeToFrame(*PlaybackSnapshot()->blocks, seconds, rate);
}

double CThumbnailDoc::FrameToTime(int32_t frame, int32_t rate) const { return LayoutFrameToTime(frame, rate); }

void CThumbnailDoc::BuildLayoutBlockList(int32_t rate, BlockFrame& first, BlockFrame& last)
{
    LayoutBlocks built = BuildLayoutBlocks(PaneTimings(panes_->Snapshot()), rate);
    blockList = std::move(built.list);
    PublishBlockList();
    first = built.first;
    last = built.last;
    SetFirstFrame(first);
    SetStartFrame(first);
    SetLastFrame(last);
    SetEndFrame(last);
    if (blockList.mode == 2)
        RebuildBlockMarks();
}

void CThumbnailDoc::RebuildBlockList(int32_t rate)
{
    BlockFrame first;
    BlockFrame last;
    BuildLayoutBlockList(rate, first, last);
}

void CThumbnailDoc::UpdateLayoutBar()
{
    const int32_t rate = GetMaxPaneRecordRate();
    SetRecordRate(rate);
    const BlockFrame current = GetCurFrame();
    BlockFrame first;
    BlockFrame last;
    BuildLayoutBlockList(rate, first, last);
    if (PlaybarFeedPort* frame = FramePorts().playbars) {
        frame->ToolbarSetBlockList(blockList.mode, blockList);
        frame->ToolbarSetSliderRange(first, last);
        frame->ToolbarSetRange(first, last);
        frame->ToolbarSetPos(current);
    }
    SetLayoutStale();
}

void CThumbnailDoc::RefreshPlayBar(int32_t frame)
{
    RebuildBlockList(GetMaxPaneRecordRate());
    const BlockFrame current = GetCurFrame();
    if (PlaybarFeedPort* bar = FramePorts().playbars) {
        bar->ToolbarSetBlockList(blockList.mode, blockList);
        bar->ToolbarSetSliderRange(GetFirstFrame(), GetLastFrame());
        bar->ToolbarSetRange(GetStartFrame(), GetEndFrame());
        bar->ToolbarSetPos(BlockFrame(current.block, frame));
    }
    RefreshWaveParts(3);
    if (WaveTabPort* tab = GetWaveTabView())
        tab->SetPositionUnlessLocked(current);
}

void CThumbnailDoc::StopPanesAndRebuild()
{
    const LayoutPaneSnapshot panes = panes_->Snapshot();
    for (int pane = 0; pane < panes.ActiveCount(); ++pane) {
        CBNLightDoc* doc = panes.Doc(pane);
        if (doc && !doc->IsTickMaster() && doc->IsPlaying()) {
            doc->Stop();
            doc->SetLoopPlay(0);
        }
    }
    // A pane's handles would stay on a pane that moved or went.
    DeselectAllOverlays();
    HandOverPaneBoxes(panes);
    SetLayoutStale();
    opened = 1;
    UpdateLayoutBar();
}

void CThumbnailDoc::HandOverPaneBoxes(const LayoutPaneSnapshot& panes)
{
    for (int pane = 0; pane < kMaxPanes; ++pane) {
        CBNLightDoc* shown = panes.Doc(pane);
        BoxesHolder& held = overlayDocs_[static_cast<size_t>(pane)];
        const std::shared_ptr<ui::Document> holder = held.doc.lock();
        if (held.known && (!holder || holder.get() != static_cast<ui::Document*>(shown)))
            HandOverMeasurementBoxes(*EditPaneOverlayList(pane), dynamic_cast<CBNLightDoc*>(holder.get()), shown);
        held.doc = shown ? shown->weak_from_this() : std::weak_ptr<ui::Document>();
        held.known = true;
    }
}

void CThumbnailDoc::StopLinkedPlayback()
{
    // Panes that play on their own are stopped too: a close or a rebuild must
    // not leave one playing.
    if (IsPlaying())
        Stop();
    const LayoutPaneSnapshot panes = panes_->Snapshot();
    for (int pane = 0; pane < panes.ActiveCount(); ++pane)
        if (CBNLightDoc* doc = panes.Doc(pane); doc && doc->IsPlaying())
            doc->Stop();
    ReinitWaveGraph();
}

// ---- synchronisation ------------------------------------------------------------------------

bool CThumbnailDoc::SyncPanesToTime(const BlockFrame& position, double seconds)
{
    // The panes of this synchronisation, pinned until it ends; the table is
    // not read again.
    return SyncPanesToTime(panes_->Snapshot(), position, seconds);
}

void CThumbnailDoc::ExpectPaneFrames(const LayoutPaneSnapshot& panes,
                                     const std::vector<std::pair<BlockFrame, double>>& next)
{
    if (next.empty())
        return;
    const std::vector<PaneTiming> timings = PaneTimings(panes);
    const std::shared_ptr<const SBILIST> layoutList = PlaybackSnapshot()->blocks;
    for (size_t pane = 0; pane < timings.size(); ++pane) {
        CBNLightDoc* doc = panes.Doc(static_cast<int>(pane));
        if (!doc || !timings[pane].present)
            continue;
        std::vector<BlockFrame> frames;
        for (const auto& [position, seconds] : next) {
            const PaneTarget target = PaneTargetForTime(*layoutList, timings[pane], position, seconds);
            if (!target.inRange)
                break;
            frames.push_back(target.position);
        }
        if (!frames.empty())
            doc->ExpectFrames(frames);
    }
}

bool CThumbnailDoc::SyncPanesToTime(const LayoutPaneSnapshot& panes, const BlockFrame& position, double seconds,
                                    SyncDrawing drawing)
{
    synchronising_ = true;
    Lock();
    bool ok = true;
    try {
        const std::vector<PaneTiming> timings = PaneTimings(panes);
        const std::shared_ptr<const SBILIST> layoutList = PlaybackSnapshot()->blocks;
        {
            std::lock_guard lock(stateLock_);
            synced_ = position;
            syncedTime_ = seconds;
        }
        std::array<bool, kMaxPanes> outside{};
        std::atomic<bool> failed{false};
        PaneLoads loads;
        std::vector<int> drawn;
        for (size_t pane = 0; pane < timings.size(); ++pane) {
            CBNLightDoc* doc = panes.Doc(static_cast<int>(pane));
            if (!doc)
                continue;
            drawn.push_back(static_cast<int>(pane));
            if (!timings[pane].present)
                continue;
            const PaneTarget target = PaneTargetForTime(*layoutList, timings[pane], position, seconds);
            outside[pane] = !target.inRange;
            // A pane outside its recording keeps its frame and shows the
            // placeholder; nothing is read for it.
            if (!target.inRange)
                continue;
            loads[pane] = [this, doc, target, &failed, stop = win::CurrentStopToken()] {
                if (cancelSync_)
                    return;
                // The pane's read is cancelled with the synchronisation's thread.
                const win::StopTokenScope reads(stop);
                // A pane that cannot be read fails this synchronisation, not
                // the worker.
                try {
                    doc->LoadFrame(target.position, GetFrameTime(target.position, *doc));
                } catch (...) {
                    failed = true;
                }
            };
        }
        {
            std::lock_guard lock(stateLock_);
            const bool independent = panes.independent && panes.ActiveCount() == 2;
            for (size_t pane = 0; pane < kMaxPanes; ++pane)
                placeholder_[pane] = !independent && outside[pane];
        }
        // Each pane is loaded and drawn on a worker; a cancel keeps the
        // picture shown.
        if (!cancelSync_) {
            if (drawing == SyncDrawing::PanesOnly)
                LoadPanes(panes, drawn, loads);
            else
                DrawPanes(panes, drawn, loads);
        }
        CBNLightDoc::SetCurFrame(position);
        ok = !cancelSync_ && !failed;
    } catch (...) {
        ok = false;
    }
    Unlock(position);
    synchronising_ = false;
    return ok && !cancelSync_;
}

bool CThumbnailDoc::SyncPanesToRows(const LayoutPaneSnapshot& panes, const BlockFrame& position, double seconds,
                                    PaneRows& rows)
{
    rows = {};
    if (cancelSync_)
        return false;
    synchronising_ = true;
    Lock();
    bool all = true;
    try {
        const std::vector<PaneTiming> timings = PaneTimings(panes);
        const std::shared_ptr<const SBILIST> layoutList = PlaybackSnapshot()->blocks;
        for (size_t pane = 0; all && pane < kMaxPanes; ++pane) {
            const CBNLightDoc* doc = panes.Doc(static_cast<int>(pane));
            if (!doc)
                continue;
            const auto* movie = dynamic_cast<const CAviDoc*>(doc);
            all = movie != nullptr && pane < timings.size() && timings[pane].present;
            if (!all)
                break;
            const PaneTarget target = PaneTargetForTime(*layoutList, timings[pane], position, seconds);
            rows[pane] = target.inRange ? movie->StoredFrameRows(target.position) : nullptr;
            all = rows[pane] != nullptr;
        }
        if (all) {
            {
                // As a synchronisation leaves the layout, every pane inside
                // its recording: no placeholder.
                std::lock_guard lock(stateLock_);
                synced_ = position;
                syncedTime_ = seconds;
                placeholder_ = {};
            }
            CBNLightDoc::SetCurFrame(position);
        }
    } catch (...) {
        all = false;
    }
    Unlock(position);
    synchronising_ = false;
    if (!all)
        rows = {};
    return all;
}

bool CThumbnailDoc::ResyncPanes() { return SyncPanesToTime(SyncedPosition(), SyncedTime()); }

BlockFrame CThumbnailDoc::RequestedPosition() const
{
    std::lock_guard lock(stateLock_);
    return requested_;
}

BlockFrame CThumbnailDoc::SyncedPosition() const
{
    std::lock_guard lock(stateLock_);
    return synced_;
}

double CThumbnailDoc::SyncedTime() const
{
    std::lock_guard lock(stateLock_);
    return syncedTime_;
}

void CThumbnailDoc::ShowFrame(const BlockFrame& position)
{
    SyncPanesToTime(position, FrameToTime(position.frame, GetRecordRate()));
}

bool CThumbnailDoc::MoveNow(const BlockFrame& position)
{
    const int32_t rate = GetRecordRate();
    LoadFrame(position, FrameToTime(position.frame, rate) * 1000.0);
    if (OnOwnerThread())
        Views().UpdateAllViews();
    return !cancelSync_;
}

win::BOOL CThumbnailDoc::SetCurFrame(BlockFrame& position)
{
    const PlaybackStatePtr state = PlaybackSnapshot();
    position = ClampLayoutPosition(*state->blocks, state->first, state->last, position);
    {
        std::lock_guard lock(stateLock_);
        requested_ = position;
    }
    if (synchronising_)
        return win::FALSE;
    if (IsPlaying()) {
        SeekWhilePlaying(position);
        return win::TRUE;
    }
    // The transport buttons wait while the panes are brought there.
    PlaybarFeedPort* bars = OnOwnerThread() ? FramePorts().playbars : nullptr;
    std::vector<bool> buttons;
    if (bars)
        bars->SetPlayButtonStates(false, buttons);
    MoveNow(position);
    // A request that came in meanwhile is carried out once, now.
    const BlockFrame latest = RequestedPosition();
    if (latest != position)
        MoveNow(latest);
    if (bars)
        bars->SetPlayButtonStates(true, buttons);
    return win::TRUE;
}

win::BOOL CThumbnailDoc::SetCurFrame(const BlockFrame& position)
{
    BlockFrame copy = position;
    return SetCurFrame(copy);
}

void CThumbnailDoc::SeekWhilePlaying(const BlockFrame& position)
{
    CBNLightDoc::SetCurFrame(position);
    auto request = std::make_shared<SeekRequest>();
    request->position = position;
    Seek(std::move(request));
}

bool CThumbnailDoc::SeekPosition(const BlockFrame& position)
{
    if (synchronising_)
        return false;
    if (IsPlaying()) {
        SeekWhilePlaying(position);
        return true;
    }
    return MoveNow(position);
}

void CThumbnailDoc::SeekToTime(double milliseconds)
{
    if (IsPlaying())
        return;
    const int32_t frame = TimeToFrame(milliseconds / 1000.0, GetRecordRate());
    SetCurFrame(BlockFrame(0, frame));
}

int CThumbnailDoc::NextFrame(const BlockFrame& position, BlockFrame& next, double& milliseconds)
{
    const int result = CBNLightDoc::NextFrame(position, next, milliseconds);
    milliseconds = FrameToTime(next.frame, PlaybackSnapshot()->recordRate) * 1000.0;
    return result;
}

// ---- overlays -------------------------------------------------------------------------------

const OverlayList* CThumbnailDoc::GetPaneOverlayList(int pane) const
{
    return pane >= 0 && pane < kMaxPanes ? overlays_[static_cast<size_t>(pane)].get() : nullptr;
}

OverlayListEdit CThumbnailDoc::EditPaneOverlayList(int pane) const
{
    if (pane < 0 || pane >= kMaxPanes)
        return {};
    return OverlayListEdit(overlays_[static_cast<size_t>(pane)].get(), pictureLock_);
}

bool CThumbnailDoc::SwapPaneOverlays(int a, int b)
{
    if (a < 0 || a >= kMaxPanes || b < 0 || b >= kMaxPanes)
        return false;
    auto lock = LockPicture();
    std::swap(overlays_[static_cast<size_t>(a)], overlays_[static_cast<size_t>(b)]);
    std::swap(overlayDocs_[static_cast<size_t>(a)], overlayDocs_[static_cast<size_t>(b)]);
    return true;
}

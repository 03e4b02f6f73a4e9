// Wave data sets per memory segment and the hooks to the graph pane.
//
// Sets are shared (std::shared_ptr): the document's array holds one
// reference, and whoever reads a set (the player following the wave cursor,
// a graph view) takes its own, so releasing a set here never frees it under
// a reader. Attach and Detach only keep the set's list of documents.

#include "docview/BNLightDoc.h"
#include "docview/LoadCancels.h"

#include "foundation/PathHelpers.h"
#include "platform/win/DebugOutput.h"
#include "strings/StringIds.h"

namespace {

constexpr int kMaxSegments = 1024;

WaveDataFactory* g_waveFactory = nullptr;
WaveLoadRunner* g_loadRunner = nullptr;

using Outcome = WaveLoadRunner::Outcome;

Outcome RunLoad(const std::string& path, const std::function<bool(const JobProgress&)>& load)
{
    const Outcome outcome = g_loadRunner ? g_loadRunner->Run(path, load) : load({}) ? Outcome::Loaded : Outcome::Failed;
    if (outcome == Outcome::Cancelled)
        CountCancelledLoad();
    return outcome;
}

// The user's notice names the wave file; why the set did not load goes to
// the log.
void LogLoadFailure(const WaveDataPtr& set)
{
    if (set && !set->LoadError().empty())
        win::OutputDebugString("Wave file not loaded: " + set->LoadError() + "\n");
}

} // namespace

void CBNLightDoc::SetWaveDataFactory(WaveDataFactory* factory) { g_waveFactory = factory; }

void CBNLightDoc::SetWaveLoadRunner(WaveLoadRunner* runner) { g_loadRunner = runner; }

// Only camera documents record several memory segments, and none is created
// in this program: every other kind shows its set at index 0.
int CBNLightDoc::CurWaveIndex() const { return 0; }

int CBNLightDoc::SegmentCountOf() const
{
    const int kind = GetDocType();
    if (kind >= kDocCameraFirst)
        return std::max(GetSegmentCount(), 0);
    if (kind == kDocThumbnail || kind == kDocWave)
        return 0;
    return 1;
}

int CBNLightDoc::GetWaveDataSetCount() const
{
    std::lock_guard lock(waveLock);
    return static_cast<int>(waveDataSets.size());
}

WaveDataPtr CBNLightDoc::GetWaveDataSet(int segment) const
{
    std::lock_guard lock(waveLock);
    if (segment < 0 || segment >= static_cast<int>(waveDataSets.size()))
        return nullptr;
    return waveDataSets[static_cast<size_t>(segment)];
}

bool CBNLightDoc::HasWaveDataSet(int segment) const
{
    return GetWaveDataSet(UsesSegments() ? segment : 0) != nullptr;
}

WaveDataPtr CBNLightDoc::GetCurWaveDataSet() const { return GetWaveDataSet(CurWaveIndex()); }

bool CBNLightDoc::HasCurWaveDataSet() const { return GetCurWaveDataSet() != nullptr; }

void CBNLightDoc::SetCurWaveDataSet(const WaveDataPtr& set)
{
    WaveDataPtr previous;
    {
        std::lock_guard lock(waveLock);
        const int index = CurWaveIndex();
        if (index < 0 || index >= static_cast<int>(waveDataSets.size()))
            return;
        previous = waveDataSets[static_cast<size_t>(index)];
        waveDataSets[static_cast<size_t>(index)] = set;
    }
    // The set that was there loses this document as a user.
    if (previous && previous != set)
        previous->Detach(this);
    if (set && previous != set)
        set->Attach(this);
}

void CBNLightDoc::DetachCurWaveDataSet()
{
    WaveDataPtr previous;
    {
        std::lock_guard lock(waveLock);
        const int index = CurWaveIndex();
        if (index < 0 || index >= static_cast<int>(waveDataSets.size()))
            return;
        previous = std::move(waveDataSets[static_cast<size_t>(index)]);
        waveDataSets[static_cast<size_t>(index)].reset();
    }
    if (previous)
        previous->Detach(this);
}

void CBNLightDoc::ReleaseAllWaveData()
{
    if (graphFrame)
        graphFrame->UpdateGraphWnd(false);
    std::vector<WaveDataPtr> released;
    {
        std::lock_guard lock(waveLock);
        released.swap(waveDataSets);
    }
    for (const WaveDataPtr& set : released) {
        if (set)
            set->Detach(this);
    }
}

void CBNLightDoc::AllocWaveDataSets()
{
    if (GetWaveDataSetCount() > 0)
        ReleaseAllWaveData();
    const int count = SegmentCountOf();
    if (count < 1 || count > kMaxSegments)
        return;
    std::lock_guard lock(waveLock);
    waveDataSets.assign(static_cast<size_t>(count), nullptr);
}

void CBNLightDoc::AdoptWaveDataSets(std::vector<WaveDataPtr>& sets)
{
    std::vector<WaveDataPtr> previous;
    {
        std::lock_guard lock(waveLock);
        previous.swap(waveDataSets);
        // The array takes as many entries as there are sets.
        waveDataSets = sets;
    }
    for (const WaveDataPtr& set : previous) {
        if (set)
            set->Detach(this);
    }
    for (const WaveDataPtr& set : sets) {
        if (set)
            set->Attach(this);
    }
    sets.clear();
}

WaveDataPtr CBNLightDoc::AttachWaveFile(const std::string& path, bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    WaveDataPtr set = g_waveFactory ? g_waveFactory->Create() : nullptr;
    // Loaded before the current set is let go: a file that does not load,
    // or a load the user cancels, leaves the document with the wave data it
    // had.
    const Outcome outcome =
        set ? RunLoad(path, [&](const JobProgress& progress) { return set->LoadFile(path, true, progress); })
            : Outcome::Failed;
    if (outcome == Outcome::Cancelled) {
        if (cancelled)
            *cancelled = true;
        return nullptr;
    }
    if (outcome == Outcome::Failed) {
        LogLoadFailure(set);
        PostError(IDS_WAVE_OPEN_FAILED, path);
        return nullptr;
    }
    DetachCurWaveDataSet();
    return set;
}

void CBNLightDoc::AttachWaveDataToDoc(const WaveDataPtr& set)
{
    if (!graphFrame)
        return;
    SetCurWaveDataSet(set);
    graphFrame->UpdateGraphWnd(true);
    graphFrame->SetGraphData({set});
    graphFrame->RestoreGraphPaneSizes();
}

bool CBNLightDoc::LoadWavePair(const std::string& path, std::vector<WaveDataPtr>& sets)
{
    if (!g_waveFactory)
        return false;
    WaveDataPtr timeSet = g_waveFactory->Create();
    WaveDataPtr sampleSet = g_waveFactory->Create();
    if (!timeSet || !sampleSet)
        return false;
    // Both sets in one run: the time set is the first half of the progress.
    bool sampleLoaded = false;
    const Outcome outcome = RunLoad(path, [&](const JobProgress& progress) {
        const auto half = [&](double offset) {
            return [&, offset](double done) { return !progress || progress(offset + done / 2); };
        };
        if (!timeSet->LoadFile(path, false, half(0.0)))
            return false;
        sampleLoaded = sampleSet->LoadFile(path, true, half(0.5));
        // A cancel during the second half stops the whole pair.
        return !progress || progress(1.0);
    });
    if (outcome == Outcome::Cancelled)
        return false;
    if (outcome == Outcome::Failed) {
        LogLoadFailure(timeSet);
        PostError(IDS_WAVE_OPEN_FAILED, path);
        return false;
    }
    DetachCurWaveDataSet();
    sets.push_back(timeSet);
    if (sampleLoaded) {
        sets.push_back(sampleSet);
        timeSet->SetChannelName(0, "G-T Graph");
        sampleSet->SetChannelName(0, "G-S Graph");
    }
    return true;
}

void CBNLightDoc::SetWaveDataSetsOnFrame(std::vector<WaveDataPtr>& sets)
{
    if (graphFrame) {
        const std::vector<WaveDataPtr> list = sets;
        AdoptWaveDataSets(sets);
        LinkWaveData(list);
        graphFrame->UpdateGraphWnd(true);
        graphFrame->SetGraphData(list);
        graphFrame->RestoreGraphPaneSizes();
    }
    sets.clear();
}

void AttachWaveDataAndRefresh(CBNLightDoc& doc, const WaveDataPtr& set)
{
    doc.AttachWaveDataToDoc(set);
    doc.ReinitWaveView();
}

void CBNLightDoc::ShowCurWaveData(const WaveDataPtr& set)
{
    if (!graphFrame)
        return;
    if (!HasCurWaveDataSet()) {
        graphFrame->UpdateGraphWnd(false);
        return;
    }
    graphFrame->UpdateGraphWnd(true);
    graphFrame->SetGraphData({set});
    graphFrame->RestoreGraphPaneSizes();
    ReinitWaveView();
}

void CBNLightDoc::AttachRelatedWaveFiles(std::vector<std::string>& paths)
{
    graphDivision = AppSettings().GetAppGViewDiv();
    WaveSourcePort* frame = mainFramePorts.waves;
    if (IsNormalOrEventMode() && frame) {
        if (const WaveDataPtr current = frame->GetCurWaveDataSet()) {
            AttachWaveDataToDoc(current);
            paths.clear();
            return;
        }
        std::vector<std::string> readable;
        for (const std::string& path : paths) {
            if (IsExistingFile(path) && g_waveFactory && g_waveFactory->IsReadableWaveFile(path))
                readable.push_back(path);
        }
        std::string chosen;
        if (readable.size() >= 2) {
            if (!frame->SelectWaveFile(readable, chosen))
                chosen.clear();
        } else if (readable.size() == 1) {
            chosen = readable.front();
        }
        std::vector<WaveDataPtr> sets;
        if (!chosen.empty() && LoadWavePair(chosen, sets) && !sets.empty()) {
            if (AppSettings().GetOpenGraphSettingsForNewPair() && graphFrame && sets.size() == 2)
                graphFrame->RunGraphDisplaySettings(sets);
            SetWaveDataSetsOnFrame(sets);
        }
    }
    paths.clear();
}

void CBNLightDoc::ClearWaveViewsAndReleaseAll()
{
    if (waveTabView)
        waveTabView->ClearViews();
    ReleaseAllWaveData();
}

void CBNLightDoc::ReinitWaveView()
{
    if (waveTabView)
        waveTabView->ReinitWave();
}

void CBNLightDoc::SetWavePosition(CBNLightDoc* doc, const BlockFrame& position)
{
    if (doc && doc->waveTabView)
        doc->waveTabView->SetPositionRedraw(position);
}

void UpdateWaveGraphDoc(CBNLightDoc* doc)
{
    if (doc && doc->GetWaveTabView())
        doc->GetWaveTabView()->UpdateGraphDoc();
}

void CBNLightDoc::ReleaseWaveData()
{
    if (waveTabView)
        waveTabView->ClearViews();
    DetachCurWaveDataSet();
}

void CBNLightDoc::RefreshWaveParts(int flags)
{
    if (HasCurWaveDataSet() && waveTabView)
        waveTabView->RefreshParts(flags);
}

std::string CBNLightDoc::GetWaveFilePath() const
{
    const WaveDataPtr set = GetCurWaveDataSet();
    return set ? set->GetPathName() : std::string();
}

void CBNLightDoc::ShiftWaveOffsetTime(double milliseconds)
{
    if (const WaveDataPtr set = GetCurWaveDataSet())
        set->ShiftOffsetTime(milliseconds);
}

void CBNLightDoc::ResetWaveOffset()
{
    if (const WaveDataPtr set = GetCurWaveDataSet())
        set->ResetOffset();
}

std::string CBNLightDoc::GetWaveInfoText() const
{
    const WaveDataPtr set = GetCurWaveDataSet();
    return set ? set->GetHeaderText() : std::string();
}

void CBNLightDoc::RedrawWaveGraph()
{
    if (waveTabView)
        waveTabView->PlayStarted();
}

void CBNLightDoc::ReinitWaveGraph()
{
    if (waveTabView)
        waveTabView->PlayEnded();
}

int CBNLightDoc::GetGViewDiv()
{
    if (graphDivision != 0 && graphDivision != 1)
        SetGViewDiv(AppSettings().GetAppGViewDiv());
    return graphDivision;
}

void CBNLightDoc::CloseWithOwnGraphDivision()
{
    if (MainWindowPort* window = mainFramePorts.window)
        window->EnableSysMenuClose(true);
    // The frame window stores its pane sizes under this document's division
    // when it carries the close out.
    RequestClose(kCloseWithOwnGraphDivision);
}

void CBNLightDoc::ShowContextMenu(const win::RECT& screenRect)
{
    std::vector<int> disabled;
    CollectDisabledMenuItems(disabled);
    PopupMenu menu = LoadDocContextMenu(GetContextSubMenuIndex());
    DisableMenuItemsByPosition(menu, disabled);
    AdjustContextMenu(menu);
    if (MainWindowPort* window = mainFramePorts.window)
        window->TrackDocContextMenu(menu, screenRect.left, screenRect.bottom);
}

int CBNLightDoc::GetWaveCursorTime(double& milliseconds) const
{
    const PlaybackStatePtr state = PlaybackSnapshot();
    return WaveCursorTimeIn(*state, milliseconds) ? 1 : 0;
}

bool CBNLightDoc::WaveCursorTimeIn(const PlaybackState& state, double& milliseconds) const
{
    // Wave sync needs a sampled channel 0 to step along; without one the
    // document steps by its own frames. The cursor time is the one the wave
    // graph published.
    const WaveDataPtr set = GetCurWaveDataSet();
    int32_t rate = 0;
    int64_t first = 0;
    int64_t last = 0;
    if (!set || !state.hasCursorTime || !set->GetChannelTiming(0, rate, first, last) || rate <= 0)
        return false;
    milliseconds = state.cursorTime;
    return true;
}

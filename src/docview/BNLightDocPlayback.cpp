// The document's side of playback: play flags, the play-rate table and the
// requests it queues for its player thread.

#include "docview/BNLightDoc.h"

#include "docview/DocMessages.h"
#include "docview/PlaybackMath.h"
#include "common/SdbgLog.h"
#include "platform/win/Format.h"
#include "platform/win/HeldLocks.h"

#include <cassert>
#include <cmath>

namespace {

DocPlayerFactory* g_playerFactory = nullptr;

// How long the user-interface thread waits for its player to carry out a
// stop: a frame load and a step, generously.
constexpr uint32_t kPlayerAnswerLimitMs = 10000;

} // namespace

void CBNLightDoc::SetPlayerFactory(DocPlayerFactory* factory) { g_playerFactory = factory; }

void CBNLightDoc::SetPlaying(int flag)
{
    playback.Update([&](PlaybackState& s) { s.playing = flag; });
    NotifyPlayState(this, flag);
}

void CBNLightDoc::SetLoopPlay(int flag)
{
    playback.Update([&](PlaybackState& s) { s.loopPlay = flag; });
    NotifyPlayState(this, flag);
}

void NotifyPlayState(CBNLightDoc* doc, int flag)
{
    if (PlaybarFeedPort* frame = doc->FramePorts().playbars) {
        frame->UpdateT0Bars(doc, flag);
        frame->NotifyT0BarsPlayState(doc, flag);
    }
}

int PlayStateIconKind(int step, int playing)
{
    if (playing != 1 || step == 0)
        return 0;
    return (step == 1 || step == -1) ? 1 : 2;
}

void SetToolbarPlayState(CBNLightDoc* doc, int step, int playing)
{
    const int kind = PlayStateIconKind(step, playing);
    PlaybarFeedPort* frame = doc ? doc->FramePorts().playbars : nullptr;
    if (!frame)
        return;
    // The player calls this too: the layout and the split bar's flags come
    // from the values the windows published, never from the windows.
    const PlaybackStatePtr state = doc ? doc->PlaybackSnapshot() : nullptr;
    if (state && state->layoutMode == 2 && state->layoutFlag == 1) {
        // Each half of the split bar shows the state of its own pane.
        for (int half = 0; half < 2; ++half) {
            const auto h = static_cast<size_t>(half);
            if (state->inPane[h] && state->panePlayFlags[h] != 0)
                frame->SetPanePlayStateIcon(half, kind);
        }
        return;
    }
    frame->SetPlayStateIcon(kind);
}

void CBNLightDoc::RefreshToolbarPlayState()
{
    const PlaybackStatePtr state = PlaybackSnapshot();
    SetToolbarPlayState(this, state->step, state->PlaysOrLoops());
}

void CBNLightDoc::PassPlayRatesToMainFrame()
{
    std::vector<std::string> labels;
    GetPlayRates(labels);
    PlaybarFeedPort* frame = mainFramePorts.playbars;
    if (frame && isActive)
        frame->SetPlayRateLists(labels);
}

void CBNLightDoc::SetFrameTimes(uint32_t step, uint32_t load, uint32_t show)
{
    stepTime = step;
    loadTime = load;
    showTime = show;
}

void CBNLightDoc::TraceFrameTiming()
{
    if (!player || !IsPlaying() || !AppSettings().GetFrameTimingTrace())
        return;
    const uint32_t step = stepTime;
    const uint32_t load = loadTime;
    if (step == 0 || load == 0)
        return;
    SetTitle(win::FormatString(
        "after PlayRate[%0.2lf]Fps\t(Now GetImage[%u]Msec \tJump+DrawImage[%u]Msec\tDrawImage[%u]Msec )",
        1000.0 / step, load, static_cast<uint32_t>(showTime), static_cast<uint32_t>(drawTime)));
    stepTime = 0;
    loadTime = 0;
    showTime = 0;
    drawTime = 0;
}

void CBNLightDoc::PublishRates(const CPlayRate& rates)
{
    auto published = std::make_shared<const CPlayRate>(rates);
    playback.Update([&](PlaybackState& s) { s.rates = published; });
}

int CBNLightDoc::GetPlayRates(std::vector<std::string>& out)
{
    CPlayRate rates = *PlaybackSnapshot()->rates;
    rates.GetRates(out, GetPlayRateTableType());
    PublishRates(rates);
    return static_cast<int>(out.size());
}

win::BOOL CBNLightDoc::SetPlayRateLabel(const std::string& label)
{
    CPlayRate rates = *PlaybackSnapshot()->rates;
    rates.SelectByLabel(label, GetPlayRateTableType());
    PublishRates(rates);
    UpdatePlayDirection();
    PostRateChanged();
    return win::TRUE;
}

int CBNLightDoc::IsBusy() const { return (IsPlaying() || !IsOpened() || HasNoImageData()) ? 1 : 0; }

void CBNLightDoc::SetPlayRateText(const std::string& text)
{
    const double value = win::ParseLeadingDouble(text);
    if (std::trunc(value) != 0) {
        SetPlayRate(value);
        return;
    }
    SetPlayRateLabel(text);
}

void CBNLightDoc::SetPlayRate(double rate)
{
    CPlayRate rates = *PlaybackSnapshot()->rates;
    rates.SetIndex(rates.FindNearest(rate));
    PublishRates(rates);
}

void CBNLightDoc::UpdatePlayDirection()
{
    int16_t num = 0;
    int16_t den = 0;
    GetPlayRateParts(num, den);
    SetPlayStep(PlayDirection(num));
}

void CBNLightDoc::FasterRate()
{
    CPlayRate rates = *PlaybackSnapshot()->rates;
    rates.Next();
    PublishRates(rates);
    UpdatePlayDirection();
    PostRateChanged();
}

void CBNLightDoc::SlowerRate()
{
    CPlayRate rates = *PlaybackSnapshot()->rates;
    rates.Prev();
    PublishRates(rates);
    UpdatePlayDirection();
    PostRateChanged();
}

void CBNLightDoc::GetPlayRateParts(int16_t& numerator, int16_t& denominator) const
{
    const PlaybackStatePtr state = PlaybackSnapshot();
    numerator = state->rates->GetNumerator();
    denominator = state->rates->GetDenominator();
}

int CBNLightDoc::AdjustStepToRate(uint32_t loadMilliseconds)
{
    const auto stepAndRest = StepToRate(PlaybackSnapshot()->rates->GetInterval(), loadMilliseconds);
    SetPlayStepFrames(stepAndRest.step);
    return stepAndRest.remainingMs;
}

void CBNLightDoc::SetPlayStepFrames(int frames)
{
    // Only the magnitude is the player's: the direction stays what the
    // user-interface thread set, even when it changed since the rate was read.
    const PlaybackStatePtr state =
        playback.Update([&](PlaybackState& s) { s.step = s.step < 0 ? -frames : frames; });
    SetToolbarPlayState(this, state->step, state->PlaysOrLoops());
}

// A document owns at most one player: a second start keeps the running one.
void CBNLightDoc::StartPlayer()
{
    if (player || !g_playerFactory)
        return;
    RefreshWindowValues();
    player = g_playerFactory->Start(*this);
    if (player)
        SetPlayRateText(AppSettings().GetPlayRateText());
}

void CBNLightDoc::StopPlayer()
{
    if (player) {
        // A read the player is stuck in is cancelled first, so the stop gets
        // through at once: closing never waits out a blocked read.
        player->CancelReads();
        Stop();
        player->Quit();
    }
    player.reset();
}

void CBNLightDoc::PostToPlayer(int messageId, std::shared_ptr<SeekRequest> request)
{
    if (player)
        player->PostRequest(messageId, std::move(request));
}

void CBNLightDoc::Play()
{
    RefreshWindowValues();
    const int stepSize = GetStepSize();
    playback.Update([stepSize](PlaybackState& s) { s.stepSize = stepSize; });
    RedrawWaveGraph();
    PostToPlayer(kPlayerPlay);
}

void CBNLightDoc::Stop()
{
    // Always asked, whatever the published flag says: a play still queued
    // (asked just before) is carried out first and then stopped. The player
    // never waits for this thread, so waiting for its answer here is
    // bounded; a document lock held here could stall it.
    assert(win::LocksHeldByThisThread() == 0 && "a player is stopped without a document lock held");
    if (player && !player->Stop(kPlayerAnswerLimitMs))
        DebugLog().Write("Player: no answer to stop within the limit");
    ReinitWaveGraph();
}

void CBNLightDoc::Seek(std::shared_ptr<SeekRequest> request) { PostToPlayer(kPlayerSeek, std::move(request)); }

void CBNLightDoc::StepSegment() { PostToPlayer(kPlayerSegmentStep); }

void CBNLightDoc::PostRateChanged() { PostToPlayer(kPlayerRateChanged); }

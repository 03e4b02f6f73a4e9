// The document's side of playback: play flags, the play-rate table and the
// requests it queues for its player thread.

#include "docview/BNLightDoc.h"

#include "platform/win/Format.h"

#include <cmath>

namespace {

DocPlayerFactory* g_playerFactory = nullptr;

} // namespace

void CBNLightDoc::SetPlayerFactory(DocPlayerFactory* factory) { g_playerFactory = factory; }

void CBNLightDoc::SetPlaying(int flag)
{
    playing = flag;
    NotifyPlayState(this, flag);
}

void CBNLightDoc::SetLoopPlay(int flag)
{
    loopPlay = flag;
    NotifyPlayState(this, flag);
}

void NotifyPlayState(CBNLightDoc* doc, int flag)
{
    if (MainFramePort* frame = CBNLightDoc::GetMainFrame()) {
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
    MainFramePort* frame = CBNLightDoc::GetMainFrame();
    if (!frame)
        return;
    if (CBNLightDoc::AppSettings().GetLayoutMode() == 2 && frame->GetLayoutFlag() == 1) {
        // Each half of the split bar shows the state of its own pane.
        for (int half = 0; half < 2; ++half) {
            if (frame->GetPaneDoc(half) == doc && frame->GetPanePlayFlag(half) != 0)
                frame->SetPanePlayStateIcon(half, kind);
        }
        return;
    }
    frame->SetPlayStateIcon(kind);
}

void CBNLightDoc::RefreshToolbarPlayState() { SetToolbarPlayState(this, playStep, IsPlaying()); }

void CBNLightDoc::PassPlayRatesToMainFrame()
{
    std::vector<std::string> labels;
    GetPlayRates(labels);
    MainFramePort* frame = GetMainFrame();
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

int CBNLightDoc::GetPlayRates(std::vector<std::string>& out)
{
    playRate.GetRates(out, GetPlayRateTableType());
    return static_cast<int>(out.size());
}

win::BOOL CBNLightDoc::SetPlayRateLabel(const std::string& label)
{
    playRate.SelectByLabel(label, GetPlayRateTableType());
    UpdatePlayDirection();
    PostRateChanged();
    return win::TRUE;
}

int CBNLightDoc::IsBusy() const { return (IsPlaying() || !IsOpened() || HasNoImageData()) ? 1 : 0; }

void CBNLightDoc::SetPlayRateText(const std::string& text)
{
    const double value = win::ParseLeadingDouble(text);
    if (std::trunc(value) != 0) {
        playRate.SetIndex(playRate.FindNearest(value));
        return;
    }
    SetPlayRateLabel(text);
}

void CBNLightDoc::SetPlayRate(double rate) { playRate.SetIndex(playRate.FindNearest(rate)); }

void CBNLightDoc::UpdatePlayDirection()
{
    int16_t num = 0;
    int16_t den = 0;
    GetPlayRateParts(num, den);
    playStep = num > 0 ? 1 : -1;
}

void CBNLightDoc::FasterRate()
{
    playRate.Next();
    UpdatePlayDirection();
    PostRateChanged();
}

void CBNLightDoc::SlowerRate()
{
    playRate.Prev();
    UpdatePlayDirection();
    PostRateChanged();
}

void CBNLightDoc::GetPlayRateParts(int16_t& numerator, int16_t& denominator) const
{
    numerator = playRate.GetNumerator();
    denominator = playRate.GetDenominator();
}

int CBNLightDoc::AdjustStepToRate(uint32_t loadMilliseconds)
{
    const float interval = playRate.GetInterval();
    int step = 1;
    int rest = 0;
    if (interval > 0.11f) {
        const float load = static_cast<float>(loadMilliseconds);
        step = static_cast<int>(load / interval + 1.0f);
        rest = static_cast<int>(static_cast<float>(step) * interval - load);
    }
    playStep = playStep < 0 ? -step : step;
    RefreshToolbarPlayState();
    return rest;
}

// A document owns at most one player: a second start keeps the running one.
void CBNLightDoc::StartPlayer()
{
    if (player || !g_playerFactory)
        return;
    player = g_playerFactory->Start(*this);
    if (player)
        SetPlayRateText(AppSettings().GetPlayRateText());
}

void CBNLightDoc::StopPlayer()
{
    if (player) {
        Stop();
        player->Quit();
    }
    player.reset();
}

void CBNLightDoc::PostToPlayer(int messageId, void* argument)
{
    if (player)
        player->PostRequest(messageId, argument);
}

void CBNLightDoc::Play()
{
    RedrawWaveGraph();
    PostToPlayer(kPlayerPlay);
}

void CBNLightDoc::Stop()
{
    if (player && IsPlaying())
        player->StopAndWait();
    ReinitWaveGraph();
}

void CBNLightDoc::Seek(void* seekRecord) { PostToPlayer(kPlayerSeek, seekRecord); }

void CBNLightDoc::StepSegment() { PostToPlayer(kPlayerSegmentStep); }

void CBNLightDoc::PostRateChanged() { PostToPlayer(kPlayerRateChanged); }

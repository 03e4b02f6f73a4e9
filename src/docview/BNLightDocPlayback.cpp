// The document's side of playback: play flags, the play-rate table and the
// requests it queues for its player thread.

#include "docview/BNLightDoc.h"

#include "platform/win/Format.h"

#include <cmath>

namespace {

DocPlayerFactory* g_playerFactory = nullptr;

} // namespace

void CBNLightDoc::SetPlayerFactory(DocPlayerFactory* factory) { g_playerFactory = factory; }

void CBNLightDoc::SetPlaying(int flag) { playing = flag; }

void CBNLightDoc::SetLoopPlay(int flag) { loopPlay = flag; }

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
    return rest;
}

// A document owns at most one player: a second start keeps the running one.
void CBNLightDoc::StartPlayer()
{
    if (player || !g_playerFactory)
        return;
    player = g_playerFactory->Start(*this);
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

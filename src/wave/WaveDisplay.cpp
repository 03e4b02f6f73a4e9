#include "wave/WaveDisplay.h"

#include "wave/WaveDataSet.h"

#include <algorithm>
#include <cmath>

namespace wave {

namespace {

int32_t KindOf(const WaveChannel& block)
{
    const uint8_t* b = block.Block();
    const uint32_t version = block.FormatVersion();
    constexpr uint32_t v111 = (1u << 16) + 11;
    const uint32_t frameValue = Get<uint32_t>(b + kPrmCameraRate);
    if (block.CameraSynchronised() == 1 &&
        (version > v111 || (version == v111 && frameValue >= 1 && frameValue <= 1300000)))
        return 2;
    if (block.ExternalClock() == 2)
        return 3;
    return (b[kHdrFlags] & 1) ? 0 : 1;
}

} // namespace

bool ComputeDisplayKinds(const std::vector<std::shared_ptr<WaveDataSet>>& sets, std::vector<int32_t>& kinds)
{
    kinds.clear();
    for (const auto& set : sets) {
        if (!set)
            continue;
        for (int i = 0; i < set->GetChannelCount(); ++i) {
            if (const WaveChannel* block = set->GetChannelData(i))
                kinds.push_back(KindOf(*block));
        }
    }
    return !kinds.empty();
}

void PlaceExternallyClocked(const std::vector<DisplayEntry>& entries, const std::function<double(int32_t)>& seconds)
{
    if (entries.empty() || entries.front().kind != 3 || !seconds)
        return;
    for (const DisplayEntry& e : entries) {
        if (!e.set)
            continue;
        int32_t maxRate = 0;
        for (int i = 0; i < e.set->GetChannelCount(); ++i) {
            const WaveChannel& block = *e.set->GetChannelData(i);
            const int32_t rate = block.GetSampleRate();
            maxRate = std::max(maxRate, rate);
            if (rate == 0 || block.IsOffsetChanged())
                continue;
            double offset = seconds(maxRate);
            if (offset <= -10)
                offset = 0;
            // The nearest sample either way: truncating 0.5 - e x r would
            // land one sample short whenever e is positive.
            const double samples = std::round(-offset * rate);
            e.set->SetBlockOffset(i, static_cast<int32_t>(std::clamp(samples, -2147483648.0, 2147483647.0)));
        }
    }
}

bool FollowsDocumentPosition(const FollowState& state, bool playing)
{
    if (!state.hasDocument || state.documentKind == 2)
        return false;
    if (state.documentKind == 9)
        return state.cameraReadyPlayOrLoop;
    if (state.documentKind == 18)
        return !playing && !state.cameraPlayOrLoop;
    return true;
}

} // namespace wave

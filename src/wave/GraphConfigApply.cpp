#include "wave/GraphConfigApply.h"

#include "wave/GraphConfigModel.h"
#include "wave/WaveBlock.h"
#include "wave/WaveDataSet.h"

#include <algorithm>
#include <cstring>

namespace {

// The names the dialog edits are the time chart's: over stroke data an axis
// reads the unit its own first channel has there ("stroke"), which the time
// chart's names would otherwise replace.
WaveChannelInfo WithStrokeUnits(const WaveChannelInfo& config, const WaveDataSet& set)
{
    std::vector<SubGraphAxis> axes = config.Axes();
    for (size_t a = 0; a < axes.size(); ++a) {
        const auto first = std::find_if(config.Lines().begin(), config.Lines().end(),
                                        [a](const GraphChannelLine& line) { return line.on && line.axis == a; });
        if (first == config.Lines().end())
            continue;
        const wave::WaveChannel* block = set.GetChannelData(first->device);
        if (!block || block->Stroke() != 1 || first->channel >= block->GetChannelCount())
            continue;
        const std::string unit = block->Unit(first->channel);
        if (unit.empty())
            continue;
        wave::PutField(axes[a].name, sizeof axes[a].name, unit);
    }
    WaveChannelInfo out;
    out.frame = config.frame;
    for (const GraphChannelLine& line : config.Lines())
        out.AddLine(line);
    for (const SubGraphAxis& axis : axes)
        out.AddAxis(axis);
    return out;
}

} // namespace

void ApplyGraphConfig(const WaveChannelInfo& config, WaveDataSet& timeSet, WaveDataSet* sampleSet)
{
    timeSet.SetChannelInfo(0, config);
    if (!sampleSet)
        return;
    WaveChannelInfo own = WithStrokeUnits(config, *sampleSet);
    if (const WaveChannelInfo* before = sampleSet->GetChannelInfo(0))
        std::memcpy(own.frame.title, before->frame.title, sizeof own.frame.title);
    own.frame.intervalV = 0;
    sampleSet->SetChannelInfo(0, own);
}

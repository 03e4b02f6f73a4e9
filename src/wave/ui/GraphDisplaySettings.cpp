#include "wave/ui/GraphDisplaySettings.h"

#include "wave/GraphConfigApply.h"
#include "wave/WaveDataSet.h"
#include "wave/ui/GVCfgDlg.h"

namespace wave {

void ApplyGraphSettings(const WaveChannelInfo& config, WaveDataSet& timeSet, WaveDataSet* sampleSet,
                        const GraphSettingsHost& host)
{
    if (host.setCurrent)
        host.setCurrent(config);
    ApplyGraphConfig(config, timeSet, sampleSet);
}

void RunGraphDisplaySettings(QWidget* parent, const std::vector<WaveDataPtr>& pair, const GraphSettingsHost& host)
{
    auto* timeSet = pair.size() >= 2 ? dynamic_cast<WaveDataSet*>(pair[0].get()) : nullptr;
    auto* sampleSet = pair.size() >= 2 ? dynamic_cast<WaveDataSet*>(pair[1].get()) : nullptr;
    if (!timeSet || !sampleSet || !timeSet->GetChannelInfo(0))
        return;
    std::vector<const WaveChannel*> blocks;
    for (int i = 0; i < timeSet->GetChannelCount(); ++i)
        blocks.push_back(timeSet->GetChannelData(i));
    const WaveChannelInfo timeBefore = *timeSet->GetChannelInfo(0);
    const WaveChannelInfo* sampleRecord = sampleSet->GetChannelInfo(0);
    const WaveChannelInfo sampleBefore = sampleRecord ? *sampleRecord : WaveChannelInfo();
    const auto apply = [&](const WaveChannelInfo& config) { ApplyGraphSettings(config, *timeSet, sampleSet, host); };

    CGVCfgDlg dialog(blocks, timeBefore, true, host.defaults, parent);
    dialog.SetApply(apply);
    const int result = host.run ? host.run(dialog) : dialog.exec();
    if (result == QDialog::Accepted) {
        if (dialog.IsModified())
            apply(dialog.GetConfig());
    } else if (dialog.WasApplied()) {
        if (host.setCurrent)
            host.setCurrent(timeBefore);
        timeSet->SetChannelInfo(0, timeBefore);
        if (sampleRecord)
            sampleSet->SetChannelInfo(0, sampleBefore);
    }
    if (host.storeDefaults)
        host.storeDefaults(dialog.Defaults());
}

} // namespace wave

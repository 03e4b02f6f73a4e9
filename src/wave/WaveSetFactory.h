#pragma once

// Makes the documents' wave data sets over the loaded add-ins.

#include "docview/DocPorts.h"
#include "wave/WaveDataSet.h"

class WaveSetFactory : public WaveDataFactory {
public:
    WaveSetFactory(const WaveAddinTables* addins, WaveDataSet::AskWriteBack ask, WaveDataSet::SaveFailed saveFailed)
        : addins_(addins), ask_(std::move(ask)), saveFailed_(std::move(saveFailed))
    {
    }
    WaveDataPtr Create() override
    {
        auto set = std::make_shared<WaveDataSet>(addins_, ask_, saveFailed_);
        set->SetAcquiredDefaults(acquiredDefaults_);
        return set;
    }
    // What the sets' acquired blocks start their channel record from.
    void SetAcquiredDefaults(std::function<AcquiredWaveDefaults()> defaults) { acquiredDefaults_ = std::move(defaults); }
    bool IsReadableWaveFile(const std::string& path) const override { return WaveDataSet(addins_).CanOpen(path); }

private:
    const WaveAddinTables* addins_;
    WaveDataSet::AskWriteBack ask_;
    WaveDataSet::SaveFailed saveFailed_;
    std::function<AcquiredWaveDefaults()> acquiredDefaults_;
};

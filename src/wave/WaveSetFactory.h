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
    WaveDataPtr Create() override { return std::make_shared<WaveDataSet>(addins_, ask_, saveFailed_); }
    bool IsReadableWaveFile(const std::string& path) const override { return WaveDataSet(addins_).CanOpen(path); }

private:
    const WaveAddinTables* addins_;
    WaveDataSet::AskWriteBack ask_;
    WaveDataSet::SaveFailed saveFailed_;
};

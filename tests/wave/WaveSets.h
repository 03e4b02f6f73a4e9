#pragma once

// Wave data sets loaded from generated ".zwf" files through Wavport and our
// reader, as the program loads them.

#include "AddinFolder.h"
#include "ZwfFixtures.h"
#include "wave/WaveDataSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class WaveSets {
public:
    WaveSets()
    {
        folder_.Add(WAVPORT_ADM);
        folder_.Add(ZWF_READER);
        loaded_ = folder_.Load(false);
        if (loaded_)
            tables_.converters = folder_.host->CollectTables(addin::kKindWaveConverter);
    }

    // A set of one block written from the options; null when it did not load.
    // With `convert` the converter marks the data as stroke data (shown as
    // displacement).
    std::shared_ptr<WaveDataSet> Make(const std::string& name, const zwffix::Options& options, bool convert = false)
    {
        const std::string path = folder_.dir.write(name, zwffix::ZwfBytes(options)).string();
        auto set = std::make_shared<WaveDataSet>(&tables_);
        if (!loaded_ || !set->LoadFile(path, convert)) {
            ADD_FAILURE() << "cannot load " << name << ": " << set->LoadError();
            return nullptr;
        }
        return set;
    }
    const std::filesystem::path& Folder() const { return folder_.dir.path(); }
    // The add-ins' tables, for a factory of sets as the program makes them.
    const WaveAddinTables* Tables() const { return &tables_; }

private:
    AddinFolder folder_;
    WaveAddinTables tables_;
    bool loaded_ = false;
};

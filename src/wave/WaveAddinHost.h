#pragma once

// The program's add-in side, started after the main window exists and
// stopped at exit: the CORE table, the loaded add-ins, their tables by kind
// for the wave data sets, and the current graph configuration, which is read
// from the settings file only when the add-ins loaded and written back at
// exit.

#include "wave/AddinFiles.h"
#include "wave/WaveChannelInfo.h"
#include "wave/WaveSetFactory.h"

#include <memory>
#include <string>

class WaveAddinHost {
public:
    struct Options {
        addin::CAddinFiles::Options addins;
        std::string iniPath;
        WaveDataSet::AskWriteBack askWriteBack;
        WaveDataSet::SaveFailed saveFailed;
    };

    explicit WaveAddinHost(Options options);
    ~WaveAddinHost();
    WaveAddinHost(const WaveAddinHost&) = delete;
    WaveAddinHost& operator=(const WaveAddinHost&) = delete;

    // Loads the add-ins; false when none was found.
    bool Start();
    // Writes the graph configuration and unloads the add-ins.
    void Stop();

    WaveSetFactory& Factory() { return factory_; }
    const WaveAddinTables& Tables() const { return tables_; }
    WaveChannelInfo& GraphSettings() { return graphSettings_; }
    const addin::CAddinFiles* Addins() const { return addins_.get(); }

private:
    Options options_;
    AIWord* core_ = nullptr;
    std::unique_ptr<addin::CAddinFiles> addins_;
    WaveAddinTables tables_;
    WaveChannelInfo graphSettings_;
    WaveSetFactory factory_;
};

// The program's add-in folders: "addins" beside the executable, and the
// folder VARIR_ADDIN_FOLDER names, when set.
std::vector<std::filesystem::path> ProgramAddinFolders();

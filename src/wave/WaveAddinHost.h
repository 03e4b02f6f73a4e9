#pragma once

// The program's add-in side, started after the main window exists and
// stopped at exit: the CORE table, the loaded add-ins, their tables by kind
// for the wave data sets, and the current graph configuration, which is read
// from the settings file only when the add-ins loaded and written back at
// exit.
//
// The add-ins' trial starts take as long as their slowest start: the
// program runs them on a thread of the executor (StartProbe) so that its
// window need not wait, and loads the add-ins (Finish) on its own thread
// when they ended, or earlier when something needs the add-ins.

#include "platform/win/ExecutorJob.h"
#include "wave/AddinFiles.h"
#include "wave/WaveChannelInfo.h"
#include "wave/WaveSetFactory.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class WaveAddinHost {
public:
    struct Options {
        addin::CAddinFiles::Options addins;
        std::string iniPath;
        WaveDataSet::AskWriteBack askWriteBack;
        WaveDataSet::SaveFailed saveFailed;
        // Without wave data no converter add-in is asked.
        bool waveEnabled = true;
    };

    explicit WaveAddinHost(Options options);
    ~WaveAddinHost();
    WaveAddinHost(const WaveAddinHost&) = delete;
    WaveAddinHost& operator=(const WaveAddinHost&) = delete;

    // Loads the add-ins; false when none was found.
    bool Start();
    // Starts the trial starts on a thread of `executor`; `probed` is called
    // on that thread once they ended. Where no thread can start, `probed`
    // is called here at once and Finish runs the trial starts. Once, before
    // Finish.
    void StartProbe(std::function<void()> probed, win::Executor& executor = win::Executor::Shared());
    // Waits for the trial starts (runs them here when none was started or
    // no thread took them), then loads the add-ins that passed, once: false
    // when none loaded. A call while the loading runs (from a message it
    // shows) answers false at once.
    bool Finish();
    // Whether the loading is over, with add-ins or without.
    bool Ready() const { return phase_ == Phase::Ready; }
    // Writes the graph configuration and unloads the add-ins; trial starts
    // still running are ended, and nothing is loaded then.
    void Stop();

    WaveSetFactory& Factory() { return factory_; }
    const WaveAddinTables& Tables() const { return tables_; }
    WaveChannelInfo& GraphSettings() { return graphSettings_; }
    // Null until the add-ins are ready, and when none loaded.
    const addin::CAddinFiles* Addins() const { return Ready() ? addins_.get() : nullptr; }

private:
    enum class Phase { Idle, Probing, Loading, Ready };

    // The loaded add-ins' converter and reader tables, in add-in order.
    void LoadAddinTables();

    Options options_;
    std::atomic<Phase> phase_{Phase::Idle}; // set on the thread that loads; Ready is asked anywhere
    win::ExecutorJob probe_;
    // The trial starts were asked for and no thread took them: Finish runs them.
    bool probeLeft_ = false;
    AIWord* core_ = nullptr;
    std::unique_ptr<addin::CAddinFiles> addins_;
    WaveAddinTables tables_;
    WaveChannelInfo graphSettings_;
    WaveSetFactory factory_;
};

// The program's add-in folders: "addins" beside the executable, and the
// folder VARIR_ADDIN_FOLDER names, when set.
std::vector<std::filesystem::path> ProgramAddinFolders();

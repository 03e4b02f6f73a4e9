#include "wave/WaveAddinHost.h"

#include "wave/CoreTable.h"
#include "wave/GraphSettings.h"

#include <cstdlib>

WaveAddinHost::WaveAddinHost(Options options)
    : options_(std::move(options)), factory_(&tables_, options_.askWriteBack, options_.saveFailed)
{
}

WaveAddinHost::~WaveAddinHost() { Stop(); }

bool WaveAddinHost::Start() { return Finish(); }

void WaveAddinHost::StartProbe(std::function<void()> probed, win::Executor& executor)
{
    if (phase_ != Phase::Idle)
        return;
    addins_ = std::make_unique<addin::CAddinFiles>(options_.addins);
    phase_ = Phase::Probing;
    const std::error_code error = probe_.Start(
        [files = addins_.get(), probed] {
            files->Probe();
            if (probed)
                probed();
        },
        executor);
    if (!error)
        return;
    // No thread took the trial starts: Finish runs them, and the caller
    // hears at once that it may ask for the loading.
    probeLeft_ = true;
    if (probed)
        probed();
}

bool WaveAddinHost::Finish()
{
    if (phase_ == Phase::Ready)
        return addins_ != nullptr;
    if (phase_ == Phase::Loading)
        return false;
    if (phase_ == Phase::Idle) {
        addins_ = std::make_unique<addin::CAddinFiles>(options_.addins);
        probeLeft_ = true;
    }
    if (probeLeft_) {
        probeLeft_ = false;
        addins_->Probe();
    }
    probe_.Wait();
    phase_ = Phase::Loading;
    core_ = addin::CreateCoreTable();
    if (!addin::LoadAddins(addins_, core_)) {
        phase_ = Phase::Ready;
        return false;
    }
    ReadGraphSettings(options_.iniPath, graphSettings_);
    LoadAddinTables();
    phase_ = Phase::Ready;
    return true;
}

void WaveAddinHost::LoadAddinTables()
{
    tables_.converters = addins_->CollectTables(addin::kKindWaveConverter);
    tables_.readersWriters = addins_->CollectTables(addin::kKindWaveIo);
    tables_.waveEnabled = options_.waveEnabled;
}

void WaveAddinHost::Stop()
{
    if (!probe_.Done())
        addins_->CancelProbe();
    probe_.Wait();
    probeLeft_ = false;
    if (addins_ && phase_ == Phase::Ready) {
        WriteGraphSettings(options_.iniPath, graphSettings_);
        tables_ = WaveAddinTables();
        addins_->UnloadAll();
    }
    addins_.reset();
    phase_ = Phase::Idle;
    addin::TableFree(core_);
    core_ = nullptr;
}

std::vector<std::filesystem::path> ProgramAddinFolders()
{
    std::vector<std::filesystem::path> folders{addin::GetAddinFolder()};
    if (const char* own = std::getenv("VARIR_ADDIN_FOLDER"); own && *own)
        folders.emplace_back(own);
    return folders;
}

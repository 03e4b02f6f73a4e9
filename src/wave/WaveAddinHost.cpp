#include "wave/WaveAddinHost.h"

#include "wave/CoreTable.h"
#include "wave/GraphSettings.h"

#include <cstdlib>

WaveAddinHost::WaveAddinHost(Options options)
    : options_(std::move(options)), factory_(&tables_, options_.askWriteBack, options_.saveFailed)
{
}

WaveAddinHost::~WaveAddinHost() { Stop(); }

bool WaveAddinHost::Start()
{
    core_ = addin::CreateCoreTable();
    addins_ = std::make_unique<addin::CAddinFiles>(options_.addins);
    if (!core_ || !addins_->Load(core_)) {
        addins_.reset();
        return false;
    }
    ReadGraphSettings(options_.iniPath, graphSettings_);
    tables_.converters = addins_->CollectTables(addin::kKindWaveConverter);
    tables_.readersWriters = addins_->CollectTables(addin::kKindWaveIo);
    return true;
}

void WaveAddinHost::Stop()
{
    if (addins_) {
        WriteGraphSettings(options_.iniPath, graphSettings_);
        tables_ = WaveAddinTables();
        addins_->UnloadAll();
        addins_.reset();
    }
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

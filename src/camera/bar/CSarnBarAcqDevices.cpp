// The acquisition add-ins that record beside the cameras: each add-in the
// bar holds is started, and its devices are opened by name (those that
// "Wacq.ini" marks in use, or all), each as one entry of the bar's list.

#include "camera/bar/CSarnBar.h"

#include "camera/bar/AcqDeviceRef.h"
#include "wave/WacqDevices.h"

#include <filesystem>

// Opens the devices of the add-ins ("Wacq.ini" names those in use;
// enabledOnly opens only them) and appends them to entries; the number
// of entries afterwards.
int64_t CSarnBar::CollectCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                      const std::vector<std::shared_ptr<addin::AIWAcq>>& tables, int32_t enabledOnly)
{
    if (tables.empty())
        return static_cast<int64_t>(entries.size());

    const std::string saveFolder = host_->SaveFolder();
    const std::filesystem::path programFolder = host_->ProgramFolder();
    WacqDeviceMap inUse;
    ReadWacqDevice(programFolder / "addins", inUse);

    for (const auto& table : tables) {
        if (!table)
            continue;
        // One wrapper per add-in, shared by its entries; it goes with the
        // last of them, or here when none opened.
        auto wrapper = std::make_shared<addin::AIWAcq>();
        wrapper->SetTable(table->Table());
        if (!wrapper->Check() || wrapper->OpenAddin() == 0)
            continue;
        const int32_t count = wrapper->GetDeviceCount();
        if (count <= 0)
            continue;
        wrapper->SetSaveFolder(saveFolder);
        for (int32_t i = 0; i < count; ++i) {
            const std::string name = wrapper->GetDeviceName(i);
            const auto found = inUse.find(name);
            const int use = found == inUse.end() ? 0 : found->second;
            if (enabledOnly == 1 && use == 0)
                continue;
            AddinCallbackEntry entry;
            entry.Wrapper = wrapper;
            if (OpenAcqDevice(entry, name) == 0)
                continue;
            entry.Kind = use;
            wrapper->SetDeviceIniFile(entry.Context, MakeAddinIniPath(programFolder, name).string());
            entries.push_back(std::move(entry));
        }
    }
    return static_cast<int64_t>(entries.size());
}

int64_t CSarnBar::CollectAllCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                         const std::vector<std::shared_ptr<addin::AIWAcq>>& tables)
{
    return CollectCameraAddins(entries, tables, 0);
}

int64_t CSarnBar::CollectEnabledCameraAddins(std::vector<AddinCallbackEntry>& entries,
                                             const std::vector<std::shared_ptr<addin::AIWAcq>>& tables)
{
    return CollectCameraAddins(entries, tables, 1);
}

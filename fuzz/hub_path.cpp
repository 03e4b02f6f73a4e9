// Cameras report where they hang on the synchronisation hubs as a text: any
// text parses, and the connection list answers every lookup of its node.

#include "camera/bar/CTHubConnectInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CTHubConnectInfo info;
    info.AddCameraPath(1, text, "key", "type", "camera", "doc");
    info.AddCameraPath(2, text, "key2", "type", "camera", "doc");
    info.SortPaths();
    const CTHubPathInfo& entry = *info.GetEntry(0);
    // A level found is a level the text has, and its letter follows it.
    for (const CTHubInfo* hub : {static_cast<const CTHubInfo*>(&entry.Master), static_cast<const CTHubInfo*>(&entry.MasterKo),
                                 &entry.Slave}) {
        if (hub->IsCamera && (hub->Level < 0 || hub->LevelText.size() != 1 || hub->Level >= static_cast<int32_t>(size)))
            std::abort();
    }
    if (info.GetNodeFlagFirst(1) != (entry.Master.IsCamera ? 1 : 0) || info.GetNodeFlagFirst(3) != -1)
        std::abort();
    info.ReparseNode(2, text);
    info.RemoveNode(1);
    if (info.GetEntryCount() != 1 || info.SortedPaths.size() != 1)
        std::abort();
    return 0;
}

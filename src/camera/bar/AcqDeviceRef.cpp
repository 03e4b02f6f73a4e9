#include "camera/bar/AcqDeviceRef.h"

int32_t CloseAcqDevice(CSarnBar::AddinCallbackEntry& entry)
{
    if (entry.Context == 0 || !entry.Wrapper)
        return 0;
    const int32_t result = entry.Wrapper->CloseDevice(entry.Context);
    entry.Context = 0;
    return result;
}

int32_t OpenAcqDevice(CSarnBar::AddinCallbackEntry& entry, const std::string& name)
{
    if (name.empty() || !entry.Wrapper)
        return 0;
    if (entry.Context != 0)
        CloseAcqDevice(entry);
    entry.Context = entry.Wrapper->OpenDevice(name);
    if (entry.Context == 0)
        return 0;
    entry.DeviceName = name;
    return 1;
}

#include "camera/sdk/SarnGeneration.h"

namespace camsdk {

const char* SarnControlProgId(SarnGeneration generation, bool extended)
{
    switch (generation) {
    case SarnGeneration::V5: return extended ? "SarnV5.SarnV5CtrlEx" : "SarnV5.SarnV5Ctrl";
    case SarnGeneration::V6: return extended ? "SarnV6.SarnV6CtrlEx" : "SarnV6.SarnV6Ctrl";
    case SarnGeneration::V7: break;
    }
    return extended ? "SarnV7.SarnV7CtrlEx" : "SarnV7.SarnV7Ctrl";
}

const char* SarnSettingsKey(SarnGeneration generation)
{
    switch (generation) {
    case SarnGeneration::V5: return "SOFTWARE\\ZEV\\SARN_V5";
    case SarnGeneration::V6: return "SOFTWARE\\ZEV\\SARN_V6";
    case SarnGeneration::V7: break;
    }
    return "SOFTWARE\\ZEV\\SARN_V7";
}

} // namespace camsdk

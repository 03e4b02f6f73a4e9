#pragma once

// The generations of the camera control objects driven by dispatch id.

namespace camsdk {

enum class SarnGeneration { V5, V6, V7 };

// The ProgID of a generation's control object: "SarnV6.SarnV6Ctrl", or
// "SarnV6.SarnV6CtrlEx" for the extended form. A node creates the one its
// camera control asks for and never falls back to the other.
const char* SarnControlProgId(SarnGeneration generation, bool extended);

// The generation's settings key below HKEY_LOCAL_MACHINE:
// "SOFTWARE\ZEV\SARN_V5", "SOFTWARE\ZEV\SARN_V6" or "SOFTWARE\ZEV\SARN_V7".
const char* SarnSettingsKey(SarnGeneration generation);

} // namespace camsdk

#pragma once

// The generations of the camera control objects driven by dispatch id.

namespace camsdk {

enum class SarnGeneration { V5, V6, V7 };

// The ProgID of a generation's control object: "SarnV6.SarnV6Ctrl", or
// "SarnV6.SarnV6CtrlEx" for the extended form. A node creates the one its
// camera control asks for and never falls back to the other.
const char* SarnControlProgId(SarnGeneration generation, bool extended);

} // namespace camsdk

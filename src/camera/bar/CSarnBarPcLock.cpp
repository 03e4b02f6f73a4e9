// Camera command 0 and the release of the PC's control lock over the SDK
// cameras of one family (CameraFamilyWalks).

#include "camera/bar/CSarnBar.h"

using namespace camerabar;

// Camera command 0 once per camera of the family's node map (connected
// ones, in node order); 1 when every command succeeded.
int32_t CSarnBar::RunCommand0Kind9() { return walks_.RunCommand0(kFamilyV5); }
int32_t CSarnBar::RunCommand0Kind13() { return walks_.RunCommand0(kFamilyV6); }
int32_t CSarnBar::RunCommand0Kind15to17() { return walks_.RunCommand0(kFamilyV7); }
// Cameras the PC has locked ("PC", "BOTH") are named in one question
// (string 289); on Yes every camera of the map gets its new lock text:
// "PCULK" for the locked ones, its own text for the others.
void CSarnBar::ReleasePcLockKind9() { walks_.ReleasePcLock(kFamilyV5); }
void CSarnBar::ReleasePcLockKind13() { walks_.ReleasePcLock(kFamilyV6); }

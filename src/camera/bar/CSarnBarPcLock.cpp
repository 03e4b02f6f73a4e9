// Camera command 0 and the release of the PC's control lock over the SDK
// cameras of one family (CameraFamilyWalks).

#include "camera/bar/CSarnBar.h"

using namespace camerabar;

int32_t CSarnBar::RunCommand0Kind9() { return walks_.RunCommand0(kFamilyV5); }
int32_t CSarnBar::RunCommand0Kind13() { return walks_.RunCommand0(kFamilyV6); }
int32_t CSarnBar::RunCommand0Kind15to17() { return walks_.RunCommand0(kFamilyV7); }
void CSarnBar::ReleasePcLockKind9() { walks_.ReleasePcLock(kFamilyV5); }
void CSarnBar::ReleasePcLockKind13() { walks_.ReleasePcLock(kFamilyV6); }

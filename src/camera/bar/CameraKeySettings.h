#pragma once

// Settings sent once to every physical camera, and the trigger mode all
// cameras share. Several documents may show one camera: a key checker made
// for the call lets only the first document of each camera key through.

#include "camera/bar/CameraNodeMap.h"

#include <cstdint>

class CameraDocLists;

class CameraKeySettings {
public:
    explicit CameraKeySettings(const CameraDocLists& docs) : docs_(docs) {}

    // Once per camera (the first document of each camera key, in list
    // order), connected and READY or VIEW: the download-range mode
    // ("SETTING" for a non-zero flag, else "PLAY"); 1. The list is taken
    // over: the caller's vector is left empty.
    int32_t SetDloadRangeAll(CameraDocList& docs, int32_t setting);
    // 1 "LEGACY1", 2 "LEGACY2", 3 "STANDARD"; false for any other code,
    // nothing sent. A camera not connected leaves its key to the next one.
    bool SetExpTimingAll(CameraDocList& docs, int32_t code);
    // Mode 1 "EXPOSURE", 0 "TRIGGER" once per camera of the family's node
    // map (connected, READY or VIEW), written only where it differs; 0 for
    // another mode.
    int32_t SetTriggerModeKind9(int32_t mode);
    int32_t SetTriggerModeKind13(int32_t mode);
    int32_t SetTriggerModeKind15to17(int32_t mode);
    // The trigger mode common to the SDK families, then the V3 cameras
    // (parameter 1086): 1 "EXPOSURE", 0 "TRIGGER", -1 when they differ or
    // none answers.
    int32_t GetCommonTriggerMode();

private:
    const CameraDocLists& docs_;
};

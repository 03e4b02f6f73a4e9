#pragma once

// What a third-generation camera document learnt about its camera: the
// capabilities read after a connection (bits are only ever added), the
// connection's block and control information, and what the camera table and
// the camera's own settings said (model, text line, AE setting, custom
// shutter, the recording size's code).

#include "camparam/CAESettingParam.h"

#include <cstdint>
#include <string>

class SarnV3ParamAccess;

struct SarnV3CameraFacts {
    enum Capability : uint32_t { kCapSegments = 1, kCapExternalSync = 2, kCapBlockNumber = 4, kCapKnee = 8 };

    // The capability bits the camera's parameters show, the block it is on
    // and the control's information word (0 when the control cannot say).
    void ReadCapabilities(const SarnV3ParamAccess& camera);
    bool Has(Capability bit) const { return (capabilities & bit) != 0; }

    uint32_t capabilities = 0;
    int16_t connectionBlock = 0;
    int32_t controlInfo = 0;
    CAESettingParam aeSetting;
    std::string modelName;
    std::string entryTextLine;
    int32_t docMode = 0;
    int32_t connectionType = 0;
    int32_t customShutterUs = 0;
    int32_t frameSizeCode = 0;
};

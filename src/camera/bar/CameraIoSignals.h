#pragma once

// The input/output signal settings of all SDK cameras: one record written
// to every camera, section by section, and the record the cameras share.

#include "camera/bar/CameraNodeMap.h"
#include "camparam/IoParam.h"

#include <cstdint>

class CameraDocLists;

class CameraIoSignals {
public:
    explicit CameraIoSignals(const CameraDocLists& docs) : docs_(docs) {}

    // Each applier writes once per camera, in the order kind 9, kind 13,
    // kinds 15-17; a field of -2 (or an empty text) leaves its section out.
    // The whole record goes to connected READY or VIEW cameras; 1.
    int32_t SetIoParamAll(const CIoParamVer3& record);
    // One section each, to READY or VIEW cameras.
    void SetIoPolarityAll(const CIoParamVer3& record);
    void SetIoTrigIFAll(const CIoParamVer3& record);
    void SetIoEstAll(const CIoParamVer3& record);
    // kind 1 "OFF", 6 "SYNC1K", 7 "PERIOD"; -1 keeps a camera's own "OFF",
    // "SYNC1K" or "PERIOD"; others take the record's mode.
    void SetIoEstModeAll(const CIoParamVer3& record, int32_t kind);
    // Kinds 9 and 13 only.
    void SetIoDioAll(const CIoParamVer3& record);
    void SetIoFilterAll(const CIoParamVer3& record);
    // What the connected cameras share, field by field: -1 (or "---") where
    // they differ, -2 (or empty) where none told. estOffDiffers: a camera
    // on EST "OFF" counts as differing.
    CIoParamVer3& GetCommonIoParam(CIoParamVer3& out, int32_t estOffDiffers) const;
    // Time source 1 internal, 2 hub, 3 IRIG, 4 trigger reset; EST mode 1
    // OFF, 5 EST with a clock, 4 without, 6 SYNC1K, 7 PERIOD; sync input 1
    // INT, 4 EST; -1 differing, -2 unknown. 1.
    int32_t GetCommonSyncCodes(int32_t& timeSource, int32_t& estMode, int32_t& syncInput) const;

private:
    const CameraDocLists& docs_;
};

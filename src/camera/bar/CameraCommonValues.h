#pragma once

// What the connected cameras share, read from all of them: exposure
// timing, on-screen display, warning flags, time stamp, sensitivity, the
// V3 cameras' IRIG/INT and EST; and the SDK cameras gathered for external
// sync.

#include "camera/bar/CameraNodeMap.h"
#include "camparam/OsdParam.h"

#include <cstdint>
#include <string>
#include <vector>

class CameraDocLists;

class CameraCommonValues {
public:
    explicit CameraCommonValues(const CameraDocLists& docs) : docs_(docs) {}

    // sync: -2 none, -1 differ, 0 INT, 1 IRIG; est: -2, -1, 1 OFF, 4 ON.
    int32_t GetSyncSourceState(int32_t& sync, int32_t& est) const;
    int32_t SetSyncSource(int32_t sync, int32_t est);
    // 3 "STANDARD", 2 "LEGACY2", 1 "LEGACY1", -2 none known, -1 differing;
    // choices: the choices of the documents read, without repeats.
    int32_t GetCommonExpTiming(std::vector<std::string>& choices) const;
    void GetCommonOsdSetting(OsdParam& out, const CameraDocList& list) const;
    // 0/1 per warning bit, 2 where the cameras differ.
    void GetCommonWarningFlags(std::vector<int>& out) const;
    // "----" when the cameras differ.
    void GetCommonTimeStamp(std::string& out, const CameraDocList& list) const;
    // out: 1 all "SENSITIVE", 0 all another value, -1 differing, -2 none; 1.
    int32_t GetCommonSensitivity(int32_t& out) const;
    // The connected SDK cameras on external sync without IRIG: the first in
    // the sync-set document, the others in the list; true when every
    // document is unconnected or gathered.
    bool CollectExtSyncCameras();
    CDevCtlDoc* GetSyncSetDoc() const { return SyncSetDoc; }
    const CameraDocList& GetSyncSetDocs() const { return SyncSetDocs; }

private:
    const CameraDocLists& docs_;
    CDevCtlDoc* SyncSetDoc = nullptr;
    CameraDocList SyncSetDocs;
};

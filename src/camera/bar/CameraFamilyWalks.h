#pragma once

// The walks over one family's node map that the connection runs: waiting
// until the cameras report READY, the INIT test read through the family's
// control, the refreshes after a family's set-up and the DAze cameras'
// probes. Every wait runs on the documents' own wait context (camera
// command 6 between polls, messages flowing), never in a sleep.

#include "camera/bar/CameraNodeMap.h"
#include "camera/bar/SarnBarTables.h"

#include <cstdint>
#include <memory>

class CSarnV5Doc;
namespace camsdk {
class CCamCtlBase;
}

// What the walks need of the bar: its node maps and the SDK families'
// controls (null when the family has none).
class CameraFamilyWalksPort {
public:
    virtual ~CameraFamilyWalksPort() = default;
    virtual const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const = 0;
    virtual camsdk::CCamCtlBase* Control(camerabar::CameraFamily family) const = 0;
};

class CameraFamilyWalks {
public:
    explicit CameraFamilyWalks(std::unique_ptr<CameraFamilyWalksPort> port);

    // Every connected document of the family waits until its camera
    // reports READY within the document's time limit. stopAtFirst: a
    // camera that does not get READY ends the walk with 0 at once; else
    // the walk goes on and answers 0 at the end. 1 for an empty map.
    int32_t WaitCamerasReady(camerabar::CameraFamily family, bool stopAtFirst) const;
    // The wait of the V3, SDK v5, v6 and v7 families in this order, every
    // one run even after another failed; 1 when all four answered 1. The
    // X9 family has no part in it.
    int32_t WaitAllFamiliesReady(bool stopAtFirst) const;
    // 0 when a connected camera of the SDK family reports "INIT" in its
    // status (1502, read through the family's control), else 1.
    int32_t NoCameraInInit(camerabar::CameraFamily family) const;
    // doc waits for READY; then every other connected SDK-v5 document of
    // the same camera (device type and head) polls its status until READY
    // within its own time limit. 1 when all got READY.
    int32_t WaitSameCameraDocsReady(CSarnV5Doc& doc) const;
    // The SDK-v6 cameras' full-resolution flags and live ratio texts read
    // again after their family's set-up.
    void QueryV6FullResolution() const;
    void UpdateV6LiveRatioTexts() const;
    // The connected DAze cameras' stored sensor gain written again; 1.
    int32_t ReapplyV7SensorGains() const;
    // The first document of each connected multi-head SDK-v5 camera waits
    // with the camera's other documents (WaitSameCameraDocsReady).
    void WaitMultiHeadCamerasReady() const;
    // Each connected DAze document of the SDK-v7 map probes its camera.
    void RefreshDAzeStates() const;
    // Camera command 0 once per camera of the family's map (connected
    // documents in node order, the twins of one camera once); 1 when every
    // command succeeded.
    int32_t RunCommand0(camerabar::CameraFamily family) const;
    // Cameras the PC has locked ("PC", "BOTH") are named in one question;
    // on Yes every camera of the map gets its new lock text: "PCULK" for
    // the locked ones, its own text for the others.
    void ReleasePcLock(camerabar::CameraFamily family) const;

private:
    std::unique_ptr<CameraFamilyWalksPort> port_;
};

#pragma once

// What the start-up and the main frame's close ask of the multi-camera bar.
// The camera layer is dormant in this program: until the bar exists these
// answers are the ones a bar without cameras gives.

#include <string>

class MultiCameraBarPort {
public:
    virtual ~MultiCameraBarPort() = default;

    // The installed V5 camera SDK's version text; empty without a V5 control object.
    virtual std::string GetV5SdkVersion() const { return {}; }
    // Set while the bar saves from the cameras; the close then waits.
    virtual bool IsContinuousSaving() const { return false; }
    // Deletes the bar's V5, V6, V7 and fourth control objects, in that order.
    virtual void DeleteControls() {}
    // Refreshes the active camera window (only a camera document has one).
    virtual void RefreshActiveCameraFrame() {}
    // Control > Syncing: the next synchronisation leaves the BZ, PZ and L
    // cameras' clocks and sync settings alone.
    virtual void RequestSyncing() {}
};

#pragma once

// The continuous save's own job inside the multi-camera bar: which scenes
// start first within the download limits, the segments the cameras showed
// before the save and their return afterwards, the cancel of the scenes
// not begun, the state a finished scene is left in, and the camera saves'
// lines in the application's error log. The bar's download list is handed
// in; the documents and the application are reached through a narrow port.

#include "camera/download/ContDownloadParam.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CameraMainFramePort;
class CDevCtlDoc;
class SceneCamera;

class ContSavePort {
public:
    virtual ~ContSavePort() = default;
    // The document a scene's camera stands for (null once it is gone), and
    // the camera a document stands as in the scenes (null when none).
    virtual CDevCtlDoc* DocOfSceneCamera(SceneCamera* camera) const = 0;
    virtual SceneCamera* SceneCameraOf(const CDevCtlDoc& doc) const = 0;
    // Every connected camera is of the advanced kind.
    virtual bool AreAllConnectedDocsAdvanced() const = 0;
    // The camera back on a segment behind the busy dialog: its live segment
    // or its current one.
    virtual void ChangeLiveSegment(CDevCtlDoc& doc, uint32_t segment) = 0;
    virtual void ChangeSegment(CDevCtlDoc& doc, uint32_t segment) = 0;
    // A line of the save's end report for the camera.
    virtual void AddCameraMessage(CDevCtlDoc& doc, const std::string& text) = 0;
    // The main frame's busy cursor; null without a main frame.
    virtual CameraMainFramePort* MainFrame() const = 0;
    // A line of a camera save in the application's error log, after the tick.
    virtual void WriteErrorLogTicked(const std::string& text) = 0;
};

// The limits of the first starts: [OPTION] MULTI_DL_CNT and the L-series
// counts of the fast and the slow link.
struct ContSaveLimits {
    uint32_t total = 0;
    uint32_t fastL = 0;
    uint32_t slowL = 0;
};

// What the start choice reads of a scene's camera.
struct ContSaveCandidate {
    bool present = false;      // the scene still has its camera
    bool lModel = false;
    bool withinSpeed = false;  // an L camera within its link's speed
    bool downloaded = false;   // the scene's download is already done
};

class ContinuousSave {
public:
    explicit ContinuousSave(ContSavePort& port) : port_(port) {}

    // Starts the first saves (indexes in `order`; `start` answers whether
    // the scene's save was started): the L cameras within their link's
    // speed first, then the other L cameras, then every other camera not
    // yet downloaded; the first class that starts one ends the passes. Each
    // class stops at its own limit and at the total. The count started.
    static uint32_t StartFirstScenes(const std::vector<int>& order, const std::vector<ContSaveCandidate>& scenes,
                                     const ContSaveLimits& limits, const std::function<bool(int)>& start);

    // The segment every checked scene's camera is on, by family (kt, BZ,
    // PZ, L) and node; forgotten when nothing is remembered.
    void RememberCameraSegments(const ContDownloadParam& list);
    void ForgetCameraSegments();
    // Each camera of the list once back on its remembered segment: a PZ
    // camera's live segment when every connected camera is advanced.
    void RestoreCameraSegments(const ContDownloadParam& list);
    const std::array<std::map<int32_t, int32_t>, 4>& SavedSegments() const { return segments_; }

    // No further scene starts: the checked scenes not begun read "Save
    // Cancel" and leave the save.
    static void CancelScenesNotBegun(ContDownloadParam& list);
    // The scene doc's camera was saving is done with: unchecked, and its
    // state as SavedStateOf gives it while it was still saving.
    void ClearSceneCheck(ContDownloadParam& list, CDevCtlDoc& doc, bool cancelled);
    // "Saved" once a recorded-data output opens with the camera's frames
    // (other outputs are written by the program); "Save Cancel" for a
    // cancelled save that left no file; otherwise "Failed", with the report
    // line for the camera.
    int32_t SavedStateOf(const SceneParam& scene, CDevCtlDoc& doc, bool cancelled);

    // The end of a save ran its closing steps once more.
    void NoteEnd() { ++ends_; }
    int32_t EndCount() const { return ends_; }

    // A camera save's error line in the application's error log.
    void WriteErrorLog(const std::string& line) { port_.WriteErrorLogTicked(line); }

private:
    ContSavePort& port_;
    std::array<std::map<int32_t, int32_t>, 4> segments_;
    int32_t ends_ = 0;
};

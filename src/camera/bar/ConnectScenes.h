#pragma once

// What the end of a connection leaves behind: a scene per connected camera
// in the bar's scene list (kept across connections, so a camera keeps its
// output name), the cameras' download range, the main frame's item bars
// and the application's note of the connection, the copy-frame reads of
// the cameras that still have frames to copy, and each camera's frame and
// segment information brought up to date.

#include "camera/bar/CameraDocLists.h"

#include <functional>
#include <string>

class ChipSelectionCameras;
class SarnBarHost;
class SceneCamera;
class SceneList;

class ConnectScenes {
public:
    // The camera a scene of the bar's lists stands for; made on first use.
    using SceneCameraFor = std::function<SceneCamera*(CDevCtlDoc&)>;
    ConnectScenes(SarnBarHost& host, const CameraDocLists& docLists, const ChipSelectionCameras& chipCameras,
                  SceneCameraFor sceneCameraFor);

    // Each connected camera's scene in scenes, refreshed or new (named in
    // the save folder, unique in the list, saving the download range), the
    // range given to the first camera, the main frame's item bars refreshed
    // (with [OPTION] ITEM_TOOL_BAR_SIZE 0), the connection noted in the
    // application, the save base made a path in the save folder and the
    // names made unique; the first connected camera, null without one.
    CDevCtlDoc* Build(const CameraDocList& docs, SceneList& scenes, std::string& saveBaseName,
                      const std::string& saveExtension) const;
    // The copy-frame read of every READY camera (one per chip camera, none
    // of an L model) that has nothing left to copy, the application's count
    // of times.
    void StartCopyFrameReads() const;
    // Every connected camera's update flag, its frame taking up the camera
    // and its segment information afresh.
    void RefreshConnectedSegments() const;

private:
    SarnBarHost& host_;
    const CameraDocLists& docLists_;
    const ChipSelectionCameras& chipCameras_;
    SceneCameraFor sceneCameraFor_;
};

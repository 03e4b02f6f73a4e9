#pragma once

// The cameras the download scenes stand for: one per camera document whose
// scenes the bar collected, kept while the document is listed, and the two
// ways between a scene's camera and the document registered for it. The
// scenes hold plain pointers into the book, so a document that goes takes
// its camera out of every scene list first.

#include "camera/bar/CameraNodeMap.h"
#include "camera/bar/SarnBarTables.h"
#include "camera/download/SceneList.h"

#include <map>
#include <memory>
#include <vector>

class ContDownloadParam;
class SceneCamera;

// What the book reads of the bar: the families' node maps, the running
// save's list and every list whose scenes may point at a camera.
class SceneCameraBookPort {
public:
    virtual ~SceneCameraBookPort() = default;
    virtual const CameraNodeMap& NodeMap(camerabar::CameraFamily family) const = 0;
    virtual const ContDownloadParam& SaveList() const = 0;
    virtual std::vector<SceneList*> SceneLists() = 0;
};

class SceneCameraBook {
public:
    explicit SceneCameraBook(std::unique_ptr<SceneCameraBookPort> port);
    ~SceneCameraBook();
    SceneCameraBook(const SceneCameraBook&) = delete;
    SceneCameraBook& operator=(const SceneCameraBook&) = delete;

    // The camera of doc; made on first use.
    SceneCamera* CameraFor(CDevCtlDoc& doc);
    // A document that goes: no scene names its camera any longer, and the
    // camera is freed.
    void Forget(const CDevCtlDoc* doc);
    // The camera of the running save's list that stands for doc: same
    // family and node; null when doc is not registered or the list has none.
    SceneCamera* CameraOf(const CDevCtlDoc* doc) const;
    // The document registered for the camera's family and node; null when
    // none is.
    CDevCtlDoc* DocOf(SceneCamera* camera) const;

private:
    std::unique_ptr<SceneCameraBookPort> port_;
    std::map<const CDevCtlDoc*, std::unique_ptr<SceneCamera>> cameras_;
};

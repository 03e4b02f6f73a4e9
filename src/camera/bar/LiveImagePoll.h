#pragma once

// The live-image poll of the bar's timer 114: each camera of the SDK
// families (one device type and head) is served once per tick, a camera
// of several chips through its cells, an L5v camera that asked for a
// composite picture through the composite requests, any other by taking
// its live image; only the active document's frame is told of the new
// image (and resumes the timer once it has shown it), the other served
// documents' views are updated here.

#include "camera/bar/CameraNodeMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CBNLightDoc;
class CDevCtlDoc;

// What the poll needs of the bar.
class LiveImagePollPort {
public:
    virtual ~LiveImagePollPort() = default;
    // The listed documents of the SDK v5, v6 and v7 families, in order.
    virtual CameraDocList SdkCameraDocs() const = 0;
    virtual bool LiveImagesOn() const = 0;
    virtual uint32_t Now() const = 0;
    virtual void PauseTimer() = 0;
    virtual void ResumeTimer() = 0;
    // A camera of several selected chips: its images to its cells.
    virtual void ShowChipImages(CDevCtlDoc& doc) = 0;
    // The document's live image taken and given to it; false when none came.
    virtual bool TakeLiveImage(CDevCtlDoc& doc) = 0;
    // The connected SDK-v7 document of the device type and head; null for none.
    virtual CDevCtlDoc* FindV7Doc(const std::string& type, const std::string& head) const = 0;
};

// A composite picture asked for by an L5v camera: every node of the map
// sends one live image, then the node's redraw waits are released with
// the two keys.
struct CmpstRequest {
    struct Node {
        int32_t number = 0;
        bool served = false;
    };
    int32_t first = 0;
    int32_t second = 0;
    std::map<int32_t, Node> nodes;
    CDevCtlDoc* doc = nullptr;
};

class LiveImagePoll {
public:
    explicit LiveImagePoll(std::unique_ptr<LiveImagePollPort> port);

    // One tick; the timer stays paused when the active frame was told.
    void PollLiveImages(const CBNLightDoc* active);
    // Serves the first request of doc's camera; true when an image was
    // taken. Once all its nodes are served every request is released and
    // the queue emptied.
    bool ServeCmpstRequest(CDevCtlDoc& doc);
    // An L5v camera with its split display on, while a thumbnail layout
    // is open, takes composite requests.
    static bool AcceptsCmpstRequest(CDevCtlDoc& doc);

    std::vector<CmpstRequest>& Requests() { return cmpstRequests_; }

private:
    void ReleaseRequests(const CmpstRequest& request);
    std::unique_ptr<LiveImagePollPort> port_;
    std::vector<CmpstRequest> cmpstRequests_;
};

#pragma once

// Which document and frame window stand for each camera node of a family,
// as the multi-camera bar files them.

#include <cstdint>
#include <map>
#include <vector>

class CDevCtlDoc;
class CameraFrameEvents;
namespace ui {
class MessageTarget;
}

// The document and frame window that stand for one camera node; neither is
// owned.
struct CameraNodeEntry {
    CDevCtlDoc* Document = nullptr;
    ui::MessageTarget* FrameWindow = nullptr;
    // ---- the frame's calls for the camera events ----
    // The frame's side of the events (its view frame's, taken from the
    // document when it is filed); null when the frame offers none.
    CameraFrameEvents* FrameCalls = nullptr;
};
using CameraNodeMap = std::map<int32_t, CameraNodeEntry>;

// The document / frame window filed for node; null when none is.
inline CDevCtlDoc* DocOf(const CameraNodeMap& map, int32_t node)
{
    const auto found = map.find(node);
    return found == map.end() ? nullptr : found->second.Document;
}
inline ui::MessageTarget* FrameOf(const CameraNodeMap& map, int32_t node)
{
    const auto found = map.find(node);
    return found == map.end() ? nullptr : found->second.FrameWindow;
}

// Non-owning; the documents belong to the document framework.
using CameraDocList = std::vector<CDevCtlDoc*>;

#pragma once

// Where a camera's live images go: an SDK document's live image (its
// full-resolution frame while that transfer is asked for, else its
// live-data frame) becomes its live bitmap, and a multi-head camera's
// per-head images go to the document of their model, head and segment or,
// without one, straight into the camera's cell.

#include "camera/bar/CameraDocLists.h"

#include <cstdint>
#include <memory>
#include <string>

class Bitmap;
class CSarnV5Doc;

// The completion a node's live redraw waits for.
inline constexpr int32_t kLiveRedrawEvent = 1900;

// What the images need of the bar: the live-image option and its cells.
class CameraLiveImagesPort {
public:
    virtual ~CameraLiveImagesPort() = default;
    virtual bool LiveImagesOn() const = 0;
    virtual void UpdateCameraCell(const std::string& model, const std::string& head, int16_t segment,
                                  const Bitmap* image, const std::string& label) = 0;
};

class CameraLiveImages {
public:
    CameraLiveImages(const CameraDocLists& lists, std::unique_ptr<CameraLiveImagesPort> port);

    // 1 when an image became the document's live bitmap; 0 with live
    // images off or when none came.
    int32_t RefreshV5LiveImage(CSarnV5Doc& doc);
    // For a multi-head camera whose live image holds one image per head:
    // each head's image to the document of its model, head and segment
    // (its live image and cell, and the head's live redraw signalled), or
    // to the cell with the camera's superimposed information. True when at
    // least one image was shown; the images go back to the control always.
    bool ShowLiveImagesInCells(CSarnV5Doc& doc);

private:
    const CameraDocLists& lists_;
    std::unique_ptr<CameraLiveImagesPort> port_;
};

#pragma once

// What came with an SDK-v5 camera's newest live image: its live record
// ("f0,f1,..." as the bar fetched it), the name text of a multi-head
// camera's head, and the image's size; and how this camera's live images
// are composed from that record (orientation, colouring, superimposed
// information). The document's orientation and the application's marker
// settings come through the port, so composition can be tried without a
// camera.

#include "camera/docs/LiveComposition.h"
#include "camera/sdk/CLiveData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Bitmap;

class SarnV5LiveInfo {
public:
    // What the composition asks of the camera document.
    struct Port {
        // The document's rotation in degrees and its mirroring flags.
        std::function<int32_t()> rotation;
        std::function<bool()> flipTopBottom;
        std::function<bool()> flipLeftRight;
        // The brightness colouring of the document's exposure display.
        std::function<std::function<void(Bitmap&)>()> colouring;
        // A full-resolution transfer is requested: its frames carry no markers.
        std::function<bool()> fullResRequested;
        std::function<LiveMarkerSettings()> markerSettings;
        std::function<std::function<void(Bitmap&, const SpiEventInfo&)>()> markerPainter;
    };

    explicit SarnV5LiveInfo(Port port) : port_(std::move(port)) {}

    void SetInfoText(const std::string& text) { infoText_ = text; }
    const std::string& InfoText() const { return infoText_; }
    // The live record read from the info text.
    camsdk::CLiveData Record() const;

    void SetNameText(const std::string& text) { nameText_ = text; }
    const std::string& NameText() const { return nameText_; }

    void SetImageSize(int32_t width, int32_t height)
    {
        width_ = width;
        height_ = height;
    }
    int32_t ImageWidth() const { return width_; }
    int32_t ImageHeight() const { return height_; }

    // How the camera's live images are composed now; positionFlag: a
    // chosen position is shown.
    LiveComposition Composition(int positionFlag) const;
    // The image composed from the info text's record with a marker set of
    // its own, so the markers of the document's own last live image stay;
    // null when it cannot be made.
    std::shared_ptr<const Bitmap> ComposeInfoImage(const Bitmap& image) const;

private:
    Port port_;
    std::string infoText_;
    std::string nameText_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

#pragma once

// The zoom and scroll rules of the scrolling image view, without a window:
// the ratio list, zoom clamping, zoom in and out at a point, fitting,
// scroll-origin limits, scroll bars, wheel notches, hand dragging and the
// rectangle zoom. The view applies the results to its scroll bars and paints.

#include "docview/BmpDspControl.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <vector>

class PosInViewGeometry {
public:
    enum class Axis { Horizontal, Vertical };

    struct RectZoom {
        int32_t percent = 0;
        win::POINT centre; // image pixels
        friend bool operator==(const RectZoom&, const RectZoom&) = default;
    };

    PosInViewGeometry();

    // The 31 ratios from 16/1 down to 1/16, largest magnification first.
    static std::vector<uint32_t> DefaultZoomRatios();
    const std::vector<uint32_t>& ZoomRatios() const { return zoomRatios_; }
    void SetZoomRatios(std::vector<uint32_t> ratios) { zoomRatios_ = std::move(ratios); }

    BmpDspControl& Control() { return control_; }
    const BmpDspControl& Control() const { return control_; }

    // A size below 1 either way means no image. True when the size changed.
    bool SetImageSize(win::SIZE size);
    void SetClientSize(win::SIZE size) { control_.clientSize = size; }

    // Stores the ratio, clamped to the list; false when it had to be clamped
    // (or was no ratio at all). The centre of the visible part stays centred.
    // Without an image only the clamping result is given.
    bool SetZoom(int32_t numerator, int32_t denominator);
    // Zooms keeping the image point under its client point, or centring it.
    void SetZoomAt(win::POINT image, uint32_t zoomWord, bool zoomCentres);
    // One list step from the current zoom; false when there is none to take.
    bool ZoomInAt(win::POINT image, bool zoomCentres);
    bool ZoomOutAt(win::POINT image, bool zoomCentres);
    // The list ratio the next step would take.
    uint32_t NextZoomIn() const;
    uint32_t NextZoomOut() const;

    win::POINT GetViewCentre() const;
    void CenterOn(win::POINT image);
    // Scrolls so that the image point lands under the client point.
    void ScrollToPlace(win::POINT image, win::POINT client);
    // Sets the scroll origin, kept inside the image.
    void UpdateScrollOrigin(win::POINT image);

    // Scroll-bar extent and position in display pixels.
    win::SIZE ScrollSize() const;
    win::POINT ScrollPosition() const;
    // A tenth of a page, the page being a tenth of the whole (display pixels).
    win::SIZE ScrollLineSize() const;
    // A scroll bar moved to position; atEnd when its thumb reached the far end.
    void ScrollBarTo(Axis axis, int32_t position, bool atEnd);

    // The zoom percentage that fits the image into the available area.
    int32_t FitPercent(win::SIZE available) const;
    // Fits and scrolls to the top-left corner; true when the zoom changed.
    bool FitToWindow(win::SIZE available);
    // The client size that shows the image from the scroll origin to its end.
    win::SIZE FitWindowSize() const;

    // Whole notches of a wheel delta, truncated toward zero.
    static int32_t WheelNotches(int32_t delta);
    // Scrolls vertically when the image is taller than the view, else
    // horizontally when wider; true when the origin moved.
    bool Wheel(int32_t delta);
    // The hand tool moved from one client point to another; true when the
    // origin moved (the drag then restarts from `to`).
    bool HandDrag(win::POINT from, win::POINT to);

    // The zoom that fills the client area with the dragged rectangle, and
    // the rectangle's centre. A rectangle under one image pixel counts as one.
    RectZoom ComputeRectZoom(win::POINT from, win::POINT to) const;
    void ApplyRectZoom(const RectZoom& zoom);

    // A client point limited to the picture (and to `limit` when it is not
    // empty), snapped to the image-pixel grid.
    win::POINT ClientToImageClamped(win::POINT client, const win::RECT& limit) const;

private:
    win::POINT LimitOrigin(win::POINT origin) const;

    BmpDspControl control_;
    std::vector<uint32_t> zoomRatios_;
};

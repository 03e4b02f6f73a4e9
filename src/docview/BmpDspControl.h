#pragma once

// Where an image view shows its bitmap: the part of the image that is
// visible at the zoom and scroll position, and where it lands in the client
// area. Conversions between client and image points go through it. It holds
// no pixels: the view keeps the bitmap and tells it the size.

#include "docview/ZoomWord.h"
#include "platform/win/Types.h"

#include <cstdint>

struct ImagePointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const ImagePointF&, const ImagePointF&) = default;
};

class BmpDspControl {
public:
    // How a picture smaller than the client area is placed; the first set bit
    // of each group, in this order, wins.
    enum Align : int32_t {
        AlignTop = 0x80,
        AlignNoVertical = 0x01,
        AlignVCentre = 0x02,
        AlignBottom = 0x04,
        AlignLeft = 0x08,
        AlignNoHorizontal = 0x10,
        AlignHCentre = 0x20,
        AlignRight = 0x40,
    };

    virtual ~BmpDspControl() = default;

    win::SIZE imageSize;
    win::SIZE clientSize;
    win::POINT displayOrigin;
    // Whether the view has a bitmap to show: the geometry is meaningless without.
    bool hasBitmap = false;
    int32_t alignFlags = AlignVCentre | AlignHCentre;
    uint32_t zoom = MakeZoomWord(1, 1);
    // The scroll position in image pixels.
    win::POINT imageOrigin;

    int32_t Numerator() const;
    int32_t Denominator() const;

    // The visible part of the image (right and bottom exclusive) and the
    // client rectangle it is stretched onto.
    void GetDisplayRects(win::RECT& imageRect, win::RECT& clientRect) const;
    bool PtInPicture(win::POINT client) const;
    // The visible part in image pixels, at most the bitmap's size.
    void GetVisibleExtent(int32_t& width, int32_t& height) const;

    // With `aligned` the placement offset of the picture is taken into account.
    win::POINT ClientToImage(win::POINT client, bool aligned) const;
    win::POINT ImageToClient(win::POINT image, bool aligned) const;
    ImagePointF ClientToImageF(win::POINT client, bool aligned) const;
    win::POINT ImageToClientF(ImagePointF image, bool aligned) const;

private:
    win::POINT PictureOffset() const;
};

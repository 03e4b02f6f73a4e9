#pragma once

// The geometry of the cut-out dialog, apart from its widgets: which part of
// a frame a conversion keeps and at which scale. Four spaces meet here:
// image pixels (the frame as delivered, W x H); output units (one pixel of
// the converted image; the scaled image lies centred in a square of 800
// units); preview pixels (the 800 x 800 preview at a display magnification);
// and the frame space of the rectangle frame that the user drags. The
// cut-out is kept so that along each axis it lies within the image or covers
// it. Every division truncates toward zero, as the stored settings expect.

#include "platform/win/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

// What the plain dialog and its variant for the PZ camera series differ in.
struct CutOutLimits {
    int maxCutWidth = 1500;
    int minCutWidth = 4;
    int maxCutHeight = 1500;
    int minCutHeight = 4;
    int frameSpaceWidth = 3000;
    int frameSpaceHeight = 3000;
    std::vector<int> zoomSteps{50, 100, 200, 400};
    std::vector<std::string> sizePresets;
    int startZoom = 50;
};
const CutOutLimits& StandardCutOutLimits();
const CutOutLimits& PzCutOutLimits();

// "%dx%d" of a size list entry; false for any other text.
bool ParseCutOutSizeText(const std::string& text, int& width, int& height);
std::string CutOutSizeText(int width, int height);

inline constexpr int kCutOutPreviewSide = 800;

class CutOutImgGeometry {
public:
    // The colour index and the mirroring are the dialog's; everything that
    // decides pixels is here.
    CutOutImgGeometry(const CutOutLimits& limits, int imageWidth, int imageHeight, win::SIZE cutSize,
                      win::POINT imageOffset, int resize, int binning);

    const CutOutLimits& Limits() const { return limits_; }
    int ImageWidth() const { return imageWidth_; }
    int ImageHeight() const { return imageHeight_; }
    // The image size becomes known when the preview frame is read.
    void SetImageSize(int width, int height);

    // Resize (100 or 50), halved again when binning is ON (1) or TYPE1 (2).
    int GetEffectiveScale() const;
    int Resize() const { return resize_; }
    int Binning() const { return binning_; }
    int Zoom() const { return zoom_; }
    // Both keep the cut-out's rectangle in output units, then snap it.
    void SetResize(int resize);
    void SetBinning(int mode);
    // The next larger / smaller magnification; false when none.
    bool ZoomIn();
    bool ZoomOut();

    // Output units, right and bottom exclusive.
    win::RECT ImageRect() const;
    win::RECT CutRect() const { return cut_; }
    win::SIZE CutSize() const { return {cutWidth_, cutHeight_}; }
    win::RECT ImageRectInPreview() const;
    win::RECT OutputToPreview(const win::RECT& r) const;
    win::RECT OutputToFrameSpace(const win::RECT& r) const;
    win::RECT FrameSpaceToOutput(const win::RECT& r) const;
    // A preview pixel in frame space, on a multiple of 4.
    win::POINT FrameSpacePoint(const win::POINT& previewPixel) const;
    // The part of the image that the preview shows (image pixels): x, y, w, h.
    win::RECT PreviewSourceRect() const;

    // X from the image's left edge; Y upward from the image's bottom edge to
    // the cut-out's bottom edge.
    win::POINT GetCutPosition() const;
    win::POINT GetImageOffset() const;
    void InitCutRect(win::POINT imageOffset);
    int SetCutX(int x);
    int SetCutY(int y);
    // The left edge stays; both axes snapped.
    int SetCutWidth(int width);
    // The bottom edge stays.
    int SetCutHeight(int height);
    int ClampCutWidth(int value) const;
    int ClampCutHeight(int value) const;
    // Within the image or covering it along each axis, else moved to the
    // nearer image edge (equal distances: right, bottom). True when moved.
    bool KeepCutInsideImage();
    void CentreCut();
    // The rectangle the user drew (output units); the size follows.
    void SetCutRect(const win::RECT& r);
    // What one step of the X or Y up-down control moves: four image pixels.
    int PositionStep() const;
    // A frame-space rectangle at least 4 and at most the maximum on each
    // side (the bottom edge stays when too tall); true when unchanged.
    bool NormalizeFrameRect(win::RECT& r) const;
    // Width and height out to the next multiple of 4 (OK).
    void RoundSizeUpTo4();
    // The cut-out in image pixels, inclusive, starting and ending on
    // multiples of 4; (0, 0, 0, 0) when it misses the image.
    win::RECT GetCutRectInImage() const;

private:
    bool KeepAxis(int32_t& lo, int32_t& hi, int32_t imageLo, int32_t imageHi);

    CutOutLimits limits_;
    int imageWidth_;
    int imageHeight_;
    win::RECT cut_;
    int cutWidth_;
    int cutHeight_;
    int resize_;
    int binning_;
    int zoom_;
};

} // namespace conversion

#pragma once

// The arithmetic of the recorded-data document's cut-out window: a window of
// fixed size shows the frame zoomed to 100, 50 or 25 percent, turned by the
// rotation and mirrored by the flips; the converter cuts out the rectangle of
// file pixels the window shows. Rectangles are inclusive, in file pixels.
// Pure functions of the settings, so a view, a conversion and the document
// agree on every pixel.

#include <compare>
#include <cstdint>

struct CutRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    friend bool operator==(const CutRect&, const CutRect&) = default;
};

struct CutPoint {
    int x = 0, y = 0;
    friend bool operator==(const CutPoint&, const CutPoint&) = default;
};

struct CutoutSettings {
    int imageWidth = 0;  // as the converter delivers the file
    int imageHeight = 0;
    int windowWidth = 640;
    int windowHeight = 480;
    int zoomPercent = 100; // 100, 50 or 25
    int16_t rotation = 0;  // 0, 90, 180, 270
    bool flipTopBottom = false;
    bool flipLeftRight = false;
    bool cutoutOn = false;
    bool binningHalf = false; // the converter delivers half width and height
};

// The rotation the converter is sent: with exactly one flip set, 90 and 270
// exchange (a mirrored image turns the other way).
int16_t GetConverterRotation(const CutoutSettings& s);
// The image size after the converter's rotation.
int GetOutputWidth(const CutoutSettings& s);
int GetOutputHeight(const CutoutSettings& s);

// The offset that centres the image in the window, each direction reduced
// to a multiple of 4 toward zero.
CutPoint CenterInCutoutWindow(const CutoutSettings& s);

struct CenteredCutout {
    CutPoint origin;   // where the zoomed image goes in the window
    bool hasRect = false;
    CutRect rect;      // what the converter cuts out (cut-out on only)
};
// Centres the zoomed image in the window and, with the cut-out on, the file
// rectangle the window then shows (clamped to the image and 4-aligned).
CenteredCutout CenterCutout(const CutoutSettings& s);

// A proposed offset of the zoomed image: kept when the image lies wholly in
// the window or covers it; else snapped to the nearer edge.
CutPoint ClampCutoutOffset(const CutoutSettings& s, CutPoint proposed);

// The file rectangle of a saved window, offset and zoom (conversions that
// apply saved settings).
CutRect GetConversionCutoutRect(const CutoutSettings& s, int windowWidth, int windowHeight, CutPoint offset,
                             int zoomPercent, bool binning);
CutRect MirrorCutoutRect(const CutoutSettings& s, const CutRect& rect, int16_t degrees, bool binning);
// A rectangle of the turned image back in file coordinates.
CutRect RotateRect(const CutoutSettings& s, int16_t degrees, const CutRect& rect);
// Inside the image, starts on multiples of 4 and ends just before one.
CutRect AlignRectTo4(const CutoutSettings& s, const CutRect& rect);

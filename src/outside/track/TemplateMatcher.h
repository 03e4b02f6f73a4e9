#pragma once

// Template matching for the automatic tracking, in place of the camera
// maker's matching library: a template is cut from a frame as grey values,
// then searched inside an area of another frame by zero-mean normalised
// cross-correlation (OpenCV's TM_CCOEFF_NORMED). Grey value of a pixel:
// BT.601 luma, 0.299 R + 0.587 G + 0.114 B, on the 0..255 scale; an 8-bit
// grey or indexed pixel gives the grey of its colour.

#include <QImage>
#include <QRect>

#include <cstddef>
#include <vector>

namespace track {

// Grey values of the template row by row, with their mean and standard
// deviation; the matcher owns nothing of the caller's.
struct Template {
    int width = 0;
    int height = 0;
    std::vector<float> grey;
    double mean = 0.0;
    double stdDev = 0.0;
    // The grey values less their mean, and the sum of their squares: what
    // every match of the template works with.
    std::vector<float> centred;
    double centredSquares = 0.0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // No variation to correlate with: every match of it fails.
    bool IsFlat() const { return IsEmpty() || stdDev <= 1e-6; }
    bool IsConsistent() const
    {
        const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
        return grey.size() == n && centred.size() == n;
    }
};

enum MatchStatus : int { kMatchFound = 0, kMatchFailed = 1 };

struct MatchResult {
    int status = kMatchFailed;
    // Top-left corner of the best position in frame pixels.
    double x = 0.0;
    double y = 0.0;
    // -1 .. 1; 0 for a window without variation.
    double corr = 0.0;
};

inline float GreyOf(int r, int g, int b)
{
    return 0.299f * static_cast<float>(r) + 0.587f * static_cast<float>(g) + 0.114f * static_cast<float>(b);
}

// The number of grey values a template of the rectangle holds; 0 for an
// empty rectangle.
size_t MoTrk_GetTemplateBrightnessSize(const QRect& rect);
// The pixels of `rect` of the frame; pixels outside the frame count as
// black, as a template cut at the frame's edge is.
Template MoTrk_GetTemplateBrightness(const QImage& frame, const QRect& rect);

// The best position of the template inside `searchRect`, which is first
// clipped to the frame. Status kMatchFailed for a flat template or when the
// template fits nowhere inside the clipped area.
MatchResult MoTrk_MatchTemplate2(const Template& templ, const QImage& frame, const QRect& searchRect);

} // namespace track

#include "conversion/CutOutImgGeometry.h"

#include "platform/win/Format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace conversion {

namespace {

constexpr int kSide = kCutOutPreviewSide;
constexpr int kHalf = kSide / 2;

const std::vector<std::string> kStandardPresets{"320x240",  "512x512",   "640x480",  "1024x768",
                                                "1024x1024", "1280x720", "1280x1024"};

int DownTo4(int v) { return v / 4 * 4; }

// Positions typed or read from settings may be anywhere in 32 bits; far
// beyond the preview they all snap alike, and sums stay in range.
constexpr int64_t kFar = 1 << 24;
int32_t Near(int64_t v) { return static_cast<int32_t>(std::clamp(v, -kFar, kFar)); }

} // namespace

const CutOutLimits& StandardCutOutLimits()
{
    static const CutOutLimits limits{.sizePresets = kStandardPresets};
    return limits;
}

const CutOutLimits& PzCutOutLimits()
{
    static const CutOutLimits limits = [] {
        CutOutLimits l{.maxCutWidth = 3000,
                       .maxCutHeight = 3000,
                       .frameSpaceWidth = 6000,
                       .frameSpaceHeight = 6000,
                       .zoomSteps = {25, 50, 100, 200, 400},
                       .sizePresets = kStandardPresets,
                       .startZoom = 25};
        l.sizePresets.push_back("2560x1920");
        return l;
    }();
    return limits;
}

bool ParseCutOutSizeText(const std::string& text, int& width, int& height)
{
    int w = 0, h = 0;
    if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2)
        return false;
    width = w;
    height = h;
    return true;
}

std::string CutOutSizeText(int width, int height) { return win::FormatString("%dx%d", width, height); }

CutOutImgGeometry::CutOutImgGeometry(const CutOutLimits& limits, int imageWidth, int imageHeight,
                                     win::SIZE cutSize, win::POINT imageOffset, int resize, int binning)
    : limits_(limits), imageWidth_(std::max(0, imageWidth)), imageHeight_(std::max(0, imageHeight)),
      cutWidth_(cutSize.cx), cutHeight_(cutSize.cy),
      resize_(resize == 50 || resize == 25 ? resize : 100), binning_(binning),
      zoom_(limits.startZoom)
{
    InitCutRect(imageOffset);
}

void CutOutImgGeometry::SetImageSize(int width, int height)
{
    imageWidth_ = std::max(0, width);
    imageHeight_ = std::max(0, height);
}

int CutOutImgGeometry::GetEffectiveScale() const
{
    // Any mode but "not available" and OFF bins: an unknown mode halves too.
    const bool binned = binning_ != -1 && binning_ != 0;
    return binned ? resize_ / 2 : resize_;
}

void CutOutImgGeometry::SetResize(int resize)
{
    if (resize != 100 && resize != 50)
        return;
    resize_ = resize;
    KeepCutInsideImage();
}

void CutOutImgGeometry::SetBinning(int mode)
{
    binning_ = mode;
    KeepCutInsideImage();
}

bool CutOutImgGeometry::ZoomIn()
{
    const std::vector<int>& steps = limits_.zoomSteps;
    const auto at = std::find(steps.begin(), steps.end(), zoom_);
    if (at == steps.end()) {
        zoom_ = steps.front();
        return true;
    }
    if (at + 1 == steps.end())
        return false;
    zoom_ = *(at + 1);
    return true;
}

bool CutOutImgGeometry::ZoomOut()
{
    const std::vector<int>& steps = limits_.zoomSteps;
    const auto at = std::find(steps.begin(), steps.end(), zoom_);
    if (at == steps.end() || at == steps.begin())
        return false;
    zoom_ = *(at - 1);
    return true;
}

win::RECT CutOutImgGeometry::ImageRect() const
{
    const int s = GetEffectiveScale();
    const int k = s * imageWidth_ / 100, m = s * imageHeight_ / 100;
    const int left = (kSide - k) / 2, top = (kSide - m) / 2;
    return {left, top, left + k, top + m};
}

win::RECT CutOutImgGeometry::ImageRectInPreview() const
{
    const int64_t sz = int64_t{GetEffectiveScale()} * zoom_;
    const int kp = static_cast<int>(sz * imageWidth_ / 10000), mp = static_cast<int>(sz * imageHeight_ / 10000);
    const int left = (kSide - kp) / 2, top = (kSide - mp) / 2;
    return {left, top, left + kp, top + mp};
}

win::RECT CutOutImgGeometry::OutputToPreview(const win::RECT& r) const
{
    // By centre and half size, so that both edges move alike.
    const auto axis = [&](int32_t lo, int32_t hi, int32_t& outLo, int32_t& outHi) {
        const int centre = (lo + hi) / 2, half = (hi - lo) / 2;
        const int c = kHalf - zoom_ * (kHalf - centre) / 100;
        const int h = zoom_ * half / 100;
        outLo = c - h;
        outHi = c + h;
    };
    win::RECT out;
    axis(r.left, r.right, out.left, out.right);
    axis(r.top, r.bottom, out.top, out.bottom);
    return out;
}

win::RECT CutOutImgGeometry::OutputToFrameSpace(const win::RECT& r) const
{
    const int dx = (limits_.frameSpaceWidth - kSide) / 2, dy = (limits_.frameSpaceHeight - kSide) / 2;
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

win::RECT CutOutImgGeometry::FrameSpaceToOutput(const win::RECT& r) const
{
    const int dx = (limits_.frameSpaceWidth - kSide) / 2, dy = (limits_.frameSpaceHeight - kSide) / 2;
    return {r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
}

win::POINT CutOutImgGeometry::FrameSpacePoint(const win::POINT& p) const
{
    return {DownTo4((p.x - kHalf) * 100 / zoom_ + limits_.frameSpaceWidth / 2),
            DownTo4((p.y - kHalf) * 100 / zoom_ + limits_.frameSpaceHeight / 2)};
}

win::RECT CutOutImgGeometry::PreviewSourceRect() const
{
    const int side = kSide * 10000 / (GetEffectiveScale() * zoom_);
    return {(imageWidth_ - side) / 2, (imageHeight_ - side) / 2, side, side};
}

win::POINT CutOutImgGeometry::GetCutPosition() const
{
    const win::RECT image = ImageRect();
    return {cut_.left - image.left, image.bottom - cut_.bottom};
}

win::POINT CutOutImgGeometry::GetImageOffset() const
{
    const win::RECT image = ImageRect();
    return {image.left - cut_.left, image.top - cut_.top};
}

void CutOutImgGeometry::InitCutRect(win::POINT imageOffset)
{
    const win::RECT image = ImageRect();
    cutWidth_ = Near(cutWidth_);
    cutHeight_ = Near(cutHeight_);
    cut_.left = Near(int64_t{image.left} - imageOffset.x);
    cut_.right = cut_.left + cutWidth_;
    cut_.top = Near(int64_t{image.top} - imageOffset.y);
    cut_.bottom = cut_.top + cutHeight_;
}

int CutOutImgGeometry::SetCutX(int x)
{
    const win::RECT image = ImageRect();
    cut_.left = Near(int64_t{image.left} + x);
    cut_.right = cut_.left + cutWidth_;
    KeepAxis(cut_.left, cut_.right, image.left, image.right);
    return GetCutPosition().x;
}

int CutOutImgGeometry::SetCutY(int y)
{
    const win::RECT image = ImageRect();
    cut_.bottom = Near(int64_t{image.bottom} - y);
    cut_.top = cut_.bottom - cutHeight_;
    KeepAxis(cut_.top, cut_.bottom, image.top, image.bottom);
    return GetCutPosition().y;
}

int CutOutImgGeometry::SetCutWidth(int width)
{
    cutWidth_ = Near(width);
    cut_.right = cut_.left + cutWidth_;
    KeepCutInsideImage();
    return cut_.right - cut_.left;
}

int CutOutImgGeometry::SetCutHeight(int height)
{
    cutHeight_ = Near(height);
    cut_.top = cut_.bottom - cutHeight_;
    KeepCutInsideImage();
    return cut_.bottom - cut_.top;
}

int CutOutImgGeometry::ClampCutWidth(int value) const
{
    return std::clamp(DownTo4(value), limits_.minCutWidth, limits_.maxCutWidth);
}

int CutOutImgGeometry::ClampCutHeight(int value) const
{
    return std::clamp(DownTo4(value), limits_.minCutHeight, limits_.maxCutHeight);
}

bool CutOutImgGeometry::KeepAxis(int32_t& lo, int32_t& hi, int32_t imageLo, int32_t imageHi)
{
    const bool within = imageLo <= lo && hi <= imageHi;
    const bool covers = lo <= imageLo && hi >= imageHi;
    if (within || covers)
        return false;
    const int32_t size = hi - lo;
    if (std::abs(imageLo - lo) < std::abs(hi - imageHi)) {
        lo = imageLo;
        hi = lo + size;
    } else {
        hi = imageHi;
        lo = hi - size;
    }
    return true;
}

bool CutOutImgGeometry::KeepCutInsideImage()
{
    const win::RECT image = ImageRect();
    const bool x = KeepAxis(cut_.left, cut_.right, image.left, image.right);
    const bool y = KeepAxis(cut_.top, cut_.bottom, image.top, image.bottom);
    return x || y;
}

void CutOutImgGeometry::CentreCut()
{
    const int w = cut_.right - cut_.left, h = cut_.bottom - cut_.top;
    cut_ = {kHalf - w / 2, kHalf - h / 2, kHalf + w / 2, kHalf + h / 2};
}

void CutOutImgGeometry::SetCutRect(const win::RECT& r)
{
    cut_ = r;
    cutWidth_ = r.right - r.left;
    cutHeight_ = r.bottom - r.top;
}

int CutOutImgGeometry::PositionStep() const { return 4 * GetEffectiveScale() / 100; }

bool CutOutImgGeometry::NormalizeFrameRect(win::RECT& r) const
{
    if (r == win::RECT{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN})
        return true;
    const win::RECT before = r;
    if (r.left / 4 == r.right / 4 || r.right - r.left < 4)
        r.right = r.left + 4;
    if (r.top / 4 == r.bottom / 4 || r.bottom - r.top < 4)
        r.bottom = r.top + 4;
    if (r.right - r.left > limits_.maxCutWidth)
        r.right = r.left + limits_.maxCutWidth;
    if (r.bottom - r.top > limits_.maxCutHeight)
        r.top = r.bottom - limits_.maxCutHeight;
    return r == before;
}

void CutOutImgGeometry::RoundSizeUpTo4()
{
    const auto up = [](int32_t lo, int32_t& hi) {
        const int size = hi - lo;
        if (size % 4 != 0)
            hi = lo + (size / 4 + 1) * 4;
    };
    up(cut_.left, cut_.right);
    up(cut_.top, cut_.bottom);
    cutWidth_ = cut_.right - cut_.left;
    cutHeight_ = cut_.bottom - cut_.top;
}

win::RECT CutOutImgGeometry::GetCutRectInImage() const
{
    const win::RECT image = ImageRect();
    win::RECT r{std::max(cut_.left, image.left), std::max(cut_.top, image.top), std::min(cut_.right, image.right),
                std::min(cut_.bottom, image.bottom)};
    if (r.left >= r.right || r.top >= r.bottom)
        return {0, 0, 0, 0};
    const int factor = 100 / GetEffectiveScale();
    const auto toImage = [&](int32_t v, int32_t origin) { return DownTo4((v - origin) * factor); };
    r = {toImage(r.left, image.left), toImage(r.top, image.top), toImage(r.right, image.left),
         toImage(r.bottom, image.top)};
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, imageWidth_);
    r.bottom = std::min(r.bottom, imageHeight_);
    return {r.left, r.top, r.right - 1, r.bottom - 1};
}

} // namespace conversion

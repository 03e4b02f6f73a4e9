#include "conversion/CutOutSimpleGeometry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace conversion {

namespace {

constexpr int kCutHeightUnits = 480;

int AtLeast1(int v) { return v == 0 ? 1 : v; }

} // namespace

void CutOutSimpleGeometry::SetPreviewSize(int width, int height)
{
    previewWidth_ = width;
    previewHeight_ = height;
}

void CutOutSimpleGeometry::SetCutRect(const win::RECT& r)
{
    x_ = r.left;
    y_ = r.top;
    width_ = r.right - r.left;
    height_ = r.bottom - r.top;
}

void CutOutSimpleGeometry::SetSteps(int xUnits, int xPixels, int yUnits, int yPixels)
{
    xAxis_.unitsPerStep = AtLeast1(xUnits);
    xAxis_.pixelsPerStep = AtLeast1(xPixels);
    yAxis_.unitsPerStep = AtLeast1(yUnits);
    yAxis_.pixelsPerStep = AtLeast1(yPixels);
}

void CutOutSimpleGeometry::SetRanges(int xMin, int xMax, int yMin, int yMax)
{
    xAxis_.minimum = xMin;
    xAxis_.maximum = xMax;
    yAxis_.minimum = yMin;
    yAxis_.maximum = yMax;
}

void CutOutSimpleGeometry::SetFrame(int width, int height, int resize)
{
    frameWidth_ = std::max(0, width);
    frameHeight_ = std::max(0, height);
    resize_ = resize;
}

void CutOutSimpleGeometry::Start()
{
    dragStart_ = {x_, y_};
    x_ = x_ / xAxis_.pixelsPerStep * xAxis_.pixelsPerStep;
    y_ = y_ / yAxis_.pixelsPerStep * yAxis_.pixelsPerStep;
}

win::RECT CutOutSimpleGeometry::ImageDisplayRect() const
{
    const int left = (previewWidth_ - frameWidth_ / 2) / 2, top = (previewHeight_ - frameHeight_ / 2) / 2;
    return {left, top, left + frameWidth_ / 2, top + frameHeight_ / 2};
}

void CutOutSimpleGeometry::GetCutInImage(win::RECT& part, win::POINT& offset) const
{
    const win::RECT image = ImageDisplayRect();
    const int left = std::max(x_, image.left), top = std::max(y_, image.top);
    part = {left - image.left, top - image.top, std::min(image.right, x_ + width_) - image.left,
            std::min(image.bottom, y_ + height_) - image.top};
    offset = {left - x_, top - y_};
}

bool CutOutSimpleGeometry::MoveAxis(int& pos, int size, int imageLo, int imageHi, int imageSize, int step,
                                    int delta)
{
    pos += delta;
    bool limited = false;
    if (size < imageSize) {
        if (pos < imageLo) {
            pos = imageLo;
            limited = true;
        } else if (pos + size > imageHi) {
            pos = imageHi - size;
            limited = true;
        }
    } else {
        if (pos > imageLo) {
            pos = imageLo;
            limited = true;
        } else if (pos + size < imageHi) {
            pos = imageHi - size;
            limited = true;
        }
    }
    pos = pos / step * step;
    return !limited;
}

bool CutOutSimpleGeometry::MoveCutX(int pointX)
{
    if (pointX == dragStart_.x)
        return true;
    const win::RECT image = ImageDisplayRect();
    const bool free =
        MoveAxis(x_, width_, image.left, image.right, frameWidth_ / 2, xAxis_.pixelsPerStep, pointX - dragStart_.x);
    dragStart_.x = x_;
    return free;
}

bool CutOutSimpleGeometry::MoveCutY(int pointY)
{
    if (pointY == dragStart_.y)
        return true;
    const win::RECT image = ImageDisplayRect();
    const bool free = MoveAxis(y_, height_, image.top, image.bottom, frameHeight_ / 2, yAxis_.pixelsPerStep,
                               pointY - dragStart_.y);
    dragStart_.y = y_;
    return free;
}

int CutOutSimpleGeometry::ResizedHeight() const
{
    return resize_ == 100 ? frameHeight_ : resize_ * frameHeight_ / 100;
}

int CutOutSimpleGeometry::XValue() const
{
    return (x_ - ImageDisplayRect().left) / xAxis_.pixelsPerStep * xAxis_.unitsPerStep;
}

int CutOutSimpleGeometry::YUnits() const
{
    return (y_ - ImageDisplayRect().top) / yAxis_.pixelsPerStep * yAxis_.unitsPerStep;
}

int CutOutSimpleGeometry::YValue() const { return ResizedHeight() - YUnits() - kCutHeightUnits; }

int CutOutSimpleGeometry::TargetX(int xValue) const
{
    return xValue / xAxis_.unitsPerStep * xAxis_.pixelsPerStep + ImageDisplayRect().left;
}

int CutOutSimpleGeometry::TargetY(int yValue) const
{
    const int yt = ResizedHeight() - yValue - kCutHeightUnits;
    return yt / yAxis_.unitsPerStep * yAxis_.pixelsPerStep + ImageDisplayRect().top;
}

bool CutOutSimpleGeometry::ValidatePositionText(bool xAxis, const std::string& text, int& value) const
{
    std::string t = text;
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.pop_back();
    size_t at = t.empty() || (t[0] != '-' && t[0] != '+') ? 0 : 1;
    if (at == t.size() || t.size() - at > 9)
        return false;
    for (size_t i = at; i < t.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i])))
            return false;
    const int v = std::atoi(t.c_str());
    const CutOutAxis& axis = xAxis ? xAxis_ : yAxis_;
    if (v % axis.unitsPerStep != 0 || v < axis.minimum || v > axis.maximum)
        return false;
    value = v;
    return true;
}

} // namespace conversion

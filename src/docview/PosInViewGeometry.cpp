#include "docview/PosInViewGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int32_t kWheelDelta = 120;

int32_t Scale(int64_t value, int32_t mul, int32_t div) { return static_cast<int32_t>(value * mul / div); }

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return std::max(low, std::min(value, high)); }

// A ratio within the list's range always fits a word once reduced; ratios
// such as 1234567/1000000 are brought to 16 bits keeping their value.
uint32_t PackRatio(int64_t num, int64_t den)
{
    const int64_t g = std::gcd(num, den);
    num /= g;
    den /= g;
    if (num > 0xFFFF || den > 0xFFFF) {
        const int64_t larger = std::max(num, den);
        num = std::max<int64_t>(1, num * 0xFFFF / larger);
        den = std::max<int64_t>(1, den * 0xFFFF / larger);
    }
    return MakeZoomWord(static_cast<uint32_t>(num), static_cast<uint32_t>(den));
}

} // namespace

PosInViewGeometry::PosInViewGeometry() : zoomRatios_(DefaultZoomRatios()) {}

std::vector<uint32_t> PosInViewGeometry::DefaultZoomRatios()
{
    std::vector<uint32_t> ratios;
    for (uint32_t n = 16; n >= 1; --n)
        ratios.push_back(MakeZoomWord(n, 1));
    for (uint32_t d = 2; d <= 16; ++d)
        ratios.push_back(MakeZoomWord(1, d));
    return ratios;
}

bool PosInViewGeometry::SetImageSize(win::SIZE size)
{
    if (size.cx < 1 || size.cy < 1) {
        const bool had = control_.hasBitmap;
        control_.hasBitmap = false;
        return had;
    }
    const bool changed = !control_.hasBitmap || !(control_.imageSize == size);
    control_.hasBitmap = true;
    control_.imageSize = size;
    return changed;
}

bool PosInViewGeometry::SetZoom(int32_t numerator, int32_t denominator)
{
    if (denominator <= 0)
        return false;
    int64_t num = std::max(numerator, 0);
    int64_t den = denominator;
    bool inRange = true;
    if (!zoomRatios_.empty()) {
        const uint32_t largest = zoomRatios_.front();
        const uint32_t smallest = zoomRatios_.back();
        const int64_t key = ZoomKey(num, den);
        if (key < ZoomKey(smallest)) {
            num = ZoomNumerator(smallest);
            den = ZoomDenominator(smallest);
            inRange = false;
        } else if (key > ZoomKey(largest)) {
            num = ZoomNumerator(largest);
            den = ZoomDenominator(largest);
            inRange = false;
        }
    }
    if (num == 0)
        return false;
    if (!control_.hasBitmap)
        return inRange;
    const win::POINT centre = GetViewCentre();
    control_.zoom = PackRatio(num, den);
    CenterOn(centre);
    return inRange;
}

void PosInViewGeometry::SetZoomAt(win::POINT image, uint32_t zoomWord, bool zoomCentres)
{
    if (!control_.hasBitmap)
        return;
    if (zoomCentres) {
        SetZoom(ZoomNumerator(zoomWord), ZoomDenominator(zoomWord));
        CenterOn(image);
        return;
    }
    const win::POINT client = control_.ImageToClient(image, true);
    SetZoom(ZoomNumerator(zoomWord), ZoomDenominator(zoomWord));
    ScrollToPlace(image, client);
}

uint32_t PosInViewGeometry::NextZoomIn() const
{
    const int64_t current = ZoomKey(control_.zoom);
    const uint32_t* best = nullptr;
    for (const uint32_t& word : zoomRatios_)
        if (ZoomKey(word) > current && (!best || ZoomKey(word) < ZoomKey(*best)))
            best = &word;
    if (best)
        return *best;
    return zoomRatios_.empty() ? control_.zoom : zoomRatios_.front();
}

uint32_t PosInViewGeometry::NextZoomOut() const
{
    const int64_t current = ZoomKey(control_.zoom);
    const uint32_t* best = nullptr;
    for (const uint32_t& word : zoomRatios_)
        if (ZoomKey(word) < current && (!best || ZoomKey(word) > ZoomKey(*best)))
            best = &word;
    if (best)
        return *best;
    return zoomRatios_.empty() ? control_.zoom : zoomRatios_.back();
}

bool PosInViewGeometry::ZoomInAt(win::POINT image, bool zoomCentres)
{
    const uint32_t next = NextZoomIn();
    if (!control_.hasBitmap || ZoomKey(next) == ZoomKey(control_.zoom))
        return false;
    SetZoomAt(image, next, zoomCentres);
    return true;
}

bool PosInViewGeometry::ZoomOutAt(win::POINT image, bool zoomCentres)
{
    const uint32_t next = NextZoomOut();
    if (!control_.hasBitmap || ZoomKey(next) == ZoomKey(control_.zoom))
        return false;
    SetZoomAt(image, next, zoomCentres);
    return true;
}

win::POINT PosInViewGeometry::GetViewCentre() const
{
    win::RECT image;
    win::RECT client;
    control_.GetDisplayRects(image, client);
    return {(image.left + image.right) / 2, (image.top + image.bottom) / 2};
}

void PosInViewGeometry::CenterOn(win::POINT image)
{
    ScrollToPlace(image, {control_.clientSize.cx / 2, control_.clientSize.cy / 2});
}

void PosInViewGeometry::ScrollToPlace(win::POINT image, win::POINT client)
{
    if (!control_.hasBitmap)
        return;
    const int32_t num = control_.Numerator();
    const int32_t den = control_.Denominator();
    int32_t visibleWidth = 0;
    int32_t visibleHeight = 0;
    control_.GetVisibleExtent(visibleWidth, visibleHeight);
    const win::POINT origin{
        image.x - Scale(client.x - control_.clientSize.cx / 2, den, num) - visibleWidth / 2,
        image.y - Scale(client.y - control_.clientSize.cy / 2, den, num) - visibleHeight / 2,
    };
    UpdateScrollOrigin(origin);
}

win::POINT PosInViewGeometry::LimitOrigin(win::POINT origin) const
{
    const int32_t num = control_.Numerator();
    const int32_t den = control_.Denominator();
    const int32_t maxX = control_.imageSize.cx - Scale(control_.clientSize.cx, den, num);
    const int32_t maxY = control_.imageSize.cy - Scale(control_.clientSize.cy, den, num);
    return {std::max(0, std::min(origin.x, maxX)), std::max(0, std::min(origin.y, maxY))};
}

void PosInViewGeometry::UpdateScrollOrigin(win::POINT image)
{
    if (!control_.hasBitmap)
        return;
    control_.imageOrigin = LimitOrigin(image);
}

win::SIZE PosInViewGeometry::ScrollSize() const
{
    return {Scale(control_.imageSize.cx, control_.Numerator(), control_.Denominator()),
            Scale(control_.imageSize.cy, control_.Numerator(), control_.Denominator())};
}

win::POINT PosInViewGeometry::ScrollPosition() const
{
    return {Scale(control_.imageOrigin.x, control_.Numerator(), control_.Denominator()),
            Scale(control_.imageOrigin.y, control_.Numerator(), control_.Denominator())};
}

win::SIZE PosInViewGeometry::ScrollLineSize() const
{
    const win::SIZE total = ScrollSize();
    return {std::max(1, total.cx / 10 / 10), std::max(1, total.cy / 10 / 10)};
}

void PosInViewGeometry::ScrollBarTo(Axis axis, int32_t position, bool atEnd)
{
    if (!control_.hasBitmap)
        return;
    int32_t visibleWidth = 0;
    int32_t visibleHeight = 0;
    control_.GetVisibleExtent(visibleWidth, visibleHeight);
    const bool horizontal = axis == Axis::Horizontal;
    const int32_t farEnd = std::max(0, horizontal ? control_.imageSize.cx - visibleWidth
                                                  : control_.imageSize.cy - visibleHeight);
    const double scaled = static_cast<double>(position) * control_.Denominator() / control_.Numerator() + 0.5;
    const int32_t origin = atEnd ? farEnd : Clamp(static_cast<int32_t>(scaled), 0, farEnd);
    (horizontal ? control_.imageOrigin.x : control_.imageOrigin.y) = origin;
}

int32_t PosInViewGeometry::FitPercent(win::SIZE available) const
{
    if (control_.imageSize.cx < 1 || control_.imageSize.cy < 1)
        return 0;
    const double ratio = std::min(static_cast<double>(available.cy) / control_.imageSize.cy,
                                  static_cast<double>(available.cx) / control_.imageSize.cx);
    return static_cast<int32_t>(std::max(0.0, ratio) * 100);
}

bool PosInViewGeometry::FitToWindow(win::SIZE available)
{
    if (!control_.hasBitmap)
        return false;
    const int64_t before = ZoomKey(control_.zoom);
    control_.imageOrigin = {};
    SetZoom(FitPercent(available), 100);
    return ZoomKey(control_.zoom) != before;
}

win::SIZE PosInViewGeometry::FitWindowSize() const
{
    return {Scale(control_.imageSize.cx - control_.imageOrigin.x, control_.Numerator(), control_.Denominator()),
            Scale(control_.imageSize.cy - control_.imageOrigin.y, control_.Numerator(), control_.Denominator())};
}

int32_t PosInViewGeometry::WheelNotches(int32_t delta) { return delta / kWheelDelta; }

bool PosInViewGeometry::Wheel(int32_t delta)
{
    const int32_t notches = WheelNotches(delta);
    if (!control_.hasBitmap || notches == 0)
        return false;
    int32_t visibleWidth = 0;
    int32_t visibleHeight = 0;
    control_.GetVisibleExtent(visibleWidth, visibleHeight);
    const win::SIZE line = ScrollLineSize();
    const int32_t num = control_.Numerator();
    const int32_t den = control_.Denominator();
    win::POINT origin = control_.imageOrigin;
    if (control_.imageSize.cy > visibleHeight)
        origin.y -= Scale(static_cast<int64_t>(notches) * line.cy, den, num);
    else if (control_.imageSize.cx > visibleWidth)
        origin.x -= Scale(static_cast<int64_t>(notches) * line.cx, den, num);
    else
        return false;
    const win::POINT before = control_.imageOrigin;
    UpdateScrollOrigin(origin);
    return !(control_.imageOrigin == before);
}

bool PosInViewGeometry::HandDrag(win::POINT from, win::POINT to)
{
    if (!control_.hasBitmap)
        return false;
    const int32_t num = control_.Numerator();
    const int32_t den = control_.Denominator();
    const win::POINT moved = LimitOrigin({control_.imageOrigin.x - Scale(to.x - from.x, den, num),
                                          control_.imageOrigin.y - Scale(to.y - from.y, den, num)});
    if (moved == control_.imageOrigin)
        return false;
    control_.imageOrigin = moved;
    return true;
}

PosInViewGeometry::RectZoom PosInViewGeometry::ComputeRectZoom(win::POINT from, win::POINT to) const
{
    const win::SIZE client = control_.clientSize;
    const auto clampToClient = [&](win::POINT p) {
        return win::POINT{Clamp(p.x, 0, std::max(0, client.cx - 1)), Clamp(p.y, 0, std::max(0, client.cy - 1))};
    };
    const win::POINT a = control_.ClientToImage(clampToClient(from), true);
    const win::POINT b = control_.ClientToImage(clampToClient(to), true);
    // A flat or narrow drag at a high zoom spans no whole image pixel; it
    // must not divide by zero.
    const int32_t width = std::max(1, std::abs(b.x - a.x));
    const int32_t height = std::max(1, std::abs(b.y - a.y));
    const double ratio = std::min(static_cast<double>(client.cx) / width, static_cast<double>(client.cy) / height);
    return {static_cast<int32_t>(std::max(0.0, ratio) * 100), {(a.x + b.x) / 2, (a.y + b.y) / 2}};
}

void PosInViewGeometry::ApplyRectZoom(const RectZoom& zoom)
{
    SetZoom(zoom.percent, 100);
    CenterOn(zoom.centre);
}

win::POINT PosInViewGeometry::ClientToImageClamped(win::POINT client, const win::RECT& limit) const
{
    win::RECT image;
    win::RECT picture;
    control_.GetDisplayRects(image, picture);
    win::POINT p{Clamp(client.x, picture.left, std::max(picture.left, picture.right - 1)),
                 Clamp(client.y, picture.top, std::max(picture.top, picture.bottom - 1))};
    if (limit.right > limit.left && limit.bottom > limit.top)
        p = {Clamp(p.x, limit.left, limit.right - 1), Clamp(p.y, limit.top, limit.bottom - 1)};
    return control_.ImageToClient(control_.ClientToImage(p, true), true);
}

#include "docview/BmpDspControl.h"

#include <algorithm>

namespace {

// Free space taken by the alignment bits of one axis; the bits are given in
// the order that decides between them.
int32_t AlignOffset(int32_t flags, int32_t freeSpace, int32_t start, int32_t centre, int32_t end, int32_t none)
{
    if (freeSpace <= 0)
        return 0;
    if (flags & start)
        return 0;
    if (flags & none)
        return 0;
    if (flags & centre)
        return freeSpace / 2;
    if (flags & end)
        return freeSpace;
    return 0;
}

int32_t Scale(int64_t value, int32_t mul, int32_t div) { return static_cast<int32_t>(value * mul / div); }

} // namespace

// A word with a zero half would divide by zero everywhere; it counts as 1.
int32_t BmpDspControl::Numerator() const { return std::max(1, ZoomNumerator(zoom)); }
int32_t BmpDspControl::Denominator() const { return std::max(1, ZoomDenominator(zoom)); }

void BmpDspControl::GetDisplayRects(win::RECT& imageRect, win::RECT& clientRect) const
{
    const int32_t num = Numerator();
    const int32_t den = Denominator();
    imageRect.left = imageOrigin.x;
    imageRect.top = imageOrigin.y;
    imageRect.right = std::max(imageRect.left, std::min(imageRect.left + Scale(clientSize.cx, den, num), imageSize.cx));
    imageRect.bottom = std::max(imageRect.top, std::min(imageRect.top + Scale(clientSize.cy, den, num), imageSize.cy));

    const int32_t pictureWidth = Scale(imageRect.right - imageRect.left, num, den);
    const int32_t pictureHeight = Scale(imageRect.bottom - imageRect.top, num, den);
    clientRect.left = displayOrigin.x + AlignOffset(alignFlags, clientSize.cx - pictureWidth, AlignLeft, AlignHCentre,
                                                    AlignRight, AlignNoHorizontal);
    clientRect.top = displayOrigin.y + AlignOffset(alignFlags, clientSize.cy - pictureHeight, AlignTop, AlignVCentre,
                                                   AlignBottom, AlignNoVertical);
    clientRect.right = clientRect.left + pictureWidth;
    clientRect.bottom = clientRect.top + pictureHeight;
}

bool BmpDspControl::PtInPicture(win::POINT client) const
{
    win::RECT image;
    win::RECT picture;
    GetDisplayRects(image, picture);
    return client.x >= picture.left && client.x < picture.right && client.y >= picture.top &&
           client.y < picture.bottom;
}

void BmpDspControl::GetVisibleExtent(int32_t& width, int32_t& height) const
{
    width = std::min(Scale(clientSize.cx, Denominator(), Numerator()), imageSize.cx);
    height = std::min(Scale(clientSize.cy, Denominator(), Numerator()), imageSize.cy);
}

win::POINT BmpDspControl::PictureOffset() const
{
    win::RECT image;
    win::RECT picture;
    GetDisplayRects(image, picture);
    return {picture.left, picture.top};
}

win::POINT BmpDspControl::ClientToImage(win::POINT client, bool aligned) const
{
    const win::POINT off = aligned ? PictureOffset() : win::POINT{};
    return {Scale(client.x - off.x, Denominator(), Numerator()) + imageOrigin.x,
            Scale(client.y - off.y, Denominator(), Numerator()) + imageOrigin.y};
}

win::POINT BmpDspControl::ImageToClient(win::POINT image, bool aligned) const
{
    const win::POINT off = aligned ? PictureOffset() : win::POINT{};
    return {Scale(image.x - imageOrigin.x, Numerator(), Denominator()) + off.x,
            Scale(image.y - imageOrigin.y, Numerator(), Denominator()) + off.y};
}

ImagePointF BmpDspControl::ClientToImageF(win::POINT client, bool aligned) const
{
    const win::POINT off = aligned ? PictureOffset() : win::POINT{};
    const double scale = static_cast<double>(Denominator()) / Numerator();
    return {(client.x - off.x) * scale + imageOrigin.x, (client.y - off.y) * scale + imageOrigin.y};
}

win::POINT BmpDspControl::ImageToClientF(ImagePointF image, bool aligned) const
{
    const win::POINT off = aligned ? PictureOffset() : win::POINT{};
    const double scale = static_cast<double>(Numerator()) / Denominator();
    return {static_cast<int32_t>((image.x - imageOrigin.x) * scale) + off.x,
            static_cast<int32_t>((image.y - imageOrigin.y) * scale) + off.y};
}

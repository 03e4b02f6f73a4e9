#pragma once

// Pictures made from pictures: an area cut out, two joined side by side,
// one scaled into a size, one pixel probed, a picture file measured or
// saved. Pictures are QImages; a new one is 24-bit and starts black. A
// function that cannot make its picture answers a null image.

#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <QImage>

#include <string>

class MeasureDocument;

// The pixels of r (exclusive right and bottom edges); black where r leaves
// the source.
QImage CopyBitmapArea(const QImage& source, const GdiRect& r);
// Mode 0 puts b below a, mode 1 right of a; null for another mode or an
// empty result. A background of 0 leaves the uncovered part black.
QImage JoinBitmaps(const QImage& a, const QImage& b, int mode, win::COLORREF background);
win::SIZE GetBitmapExtent(const QImage& bitmap);
// (0, 0, width - 1, height - 1): both corners are pixels.
GdiRect GetBitmapRect(const QImage& bitmap);
bool IsSameBitmapSize(const QImage& a, const QImage& b);
// The document's image as an inclusive pixel rectangle.
GdiRect ImageRectOfDoc(const MeasureDocument& document);
// The largest size of s's aspect inside box, one side equal to the box's;
// (0, 0) when either has no area.
win::SIZE FitSize(const win::SIZE& s, const win::SIZE& box);
// The picture scaled to the size, smoothly; with keepAspect fitted and
// centred on black. A picture of that size already comes back as it is.
QImage ResizeBitmap(const QImage& source, const win::SIZE& size, bool keepAspect);
// 0x00BBGGRR of the pixel; 0 outside 0 <= x < width, 0 <= y < height.
win::COLORREF GetBitmapPixel(const QImage& bitmap, const win::POINT& p);
// The picture file's size; (0, 0) for anything but a readable picture file
// within the picture limits.
win::SIZE GetImageFileSize(const std::string& path);
// In the format of the path's extension, through a temporary file renamed
// over the path: false, with the path untouched, when it cannot be written.
bool SaveBitmapFile(const QImage& bitmap, const std::string& path);

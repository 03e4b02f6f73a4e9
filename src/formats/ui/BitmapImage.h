#pragma once

// A QImage over a Bitmap's own pixels, without a copy, for drawing and
// display. The Bitmap must outlive the image and keep its size; painting on
// the image of a non-const Bitmap changes the Bitmap.

#include "formats/Bitmap.h"

#include <QImage>
#include <QList>

inline QImage::Format BitmapImageFormat(const Bitmap& bitmap)
{
    switch (bitmap.bitCount()) {
    case 8: return QImage::Format_Indexed8;
    case 24: return QImage::Format_BGR888;
    case 32: return QImage::Format_RGB32; // B, G, R, X in memory on little-endian machines
    default: return QImage::Format_Invalid;
    }
}

inline QList<QRgb> BitmapColorTable(const Bitmap& bitmap)
{
    QList<QRgb> table;
    for (uint32_t entry : bitmap.palette())
        table.append(0xFF000000u | entry);
    return table;
}

inline QImage BitmapImage(Bitmap& bitmap)
{
    if (bitmap.isNull())
        return QImage();
    QImage image(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(), BitmapImageFormat(bitmap));
    if (bitmap.bitCount() == 8)
        image.setColorTable(BitmapColorTable(bitmap));
    return image;
}

// Read-only: drawing on it makes a copy first.
inline QImage BitmapImage(const Bitmap& bitmap)
{
    if (bitmap.isNull())
        return QImage();
    QImage image(bitmap.bits(), bitmap.width(), bitmap.height(), bitmap.stride(), BitmapImageFormat(bitmap));
    if (bitmap.bitCount() == 8)
        image.setColorTable(BitmapColorTable(bitmap));
    return image;
}

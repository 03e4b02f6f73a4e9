#pragma once

// The superimpose image: the picture file the user chose, and its two
// overlays scaled to the superimpose size (the colour one and a grey copy)
// that the recorded-data documents draw over their frames.

#include "app/AppSettings.h"

#include <QImage>

#include <memory>
#include <string>

class Bitmap;

// The superimpose size of an image of width x height by
// CONVERSION/SPI_IMG_SIZE: the small, middle or large width with the height
// in proportion (truncated), the image's own size for 3, width 0 otherwise.
void GetSpiImageSize(const AppSettings::Conversion& settings, int& width, int& height);

// The image at the superimpose size, smoothly scaled; null for a null
// image or an empty size.
QImage ScaleSpiImage(const QImage& image, const AppSettings::Conversion& settings);

// A 24-bit copy in grey: each pixel's brightness in all three bytes.
Bitmap MakeGrayDib(const QImage& image);
// A 24-bit copy of the image's colours.
Bitmap ToBitmap24(const QImage& image);

// A path whose last three characters are "bmp", "BMP", "jpg" or "JPG".
bool IsSpiImageFileName(const std::string& path);

// Qt's reader allocates no picture past 256 MB, so no file of a picture it
// can show is larger.
inline constexpr uint64_t kMaxSpiImageFileBytes = uint64_t{256} << 20;

class SpiImage {
public:
    // Loads the file; on success the image and both overlays are replaced.
    // A file that cannot be read changes nothing and, with `showError`,
    // tells the user (string 258); one past kMaxSpiImageFileBytes is refused
    // unread. True when the image loaded.
    bool LoadSpiImage(const std::string& path, bool showError, AppSettings& settings);
    bool IsLoaded() const { return !image_.isNull(); }
    // The picture as loaded; a null image when none is.
    const QImage& GetSpiImageHandle() const { return image_; }
    // Rebuilds both overlays at the current size and gives the grey one
    // when `grey`, else the colour one.
    std::shared_ptr<const Bitmap> GetSpiImageBitmap(bool grey, AppSettings& settings) const;

private:
    void RebuildOverlays(AppSettings& settings) const;

    QImage image_;
};

#pragma once

// One still image file as a bitmap: BMP, JPEG and TIFF through the program's
// own readers first, then Qt's image reader for what they do not take
// (compressed or tiled TIFF, BMP depths and compressions of other writers,
// colour spaces of other writers). A BMP is read only as far as its headers
// state; a TIFF of a depth other than 8 and 24 bits is refused whichever
// reader could decode it. On failure the result is null and `error` names
// the string of the message the user should see (0 for none).

#include "formats/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

std::shared_ptr<const Bitmap> ReadBmpImage(const std::string& path, uint32_t& error);
std::shared_ptr<const Bitmap> ReadJpegImage(const std::string& path, uint32_t& error);
std::shared_ptr<const Bitmap> ReadTiffImage(const std::string& path, uint32_t& error);
// Qt's reader, as 24-bit pixels; null when it cannot read the file.
std::shared_ptr<const Bitmap> ReadImageWithQt(const std::string& path);

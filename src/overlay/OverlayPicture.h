#pragma once

// Pictures shown in annotation boxes, read through Qt's image reader. Paths
// come from shared annotation files, so only regular files of a bounded size
// are read, and a picture whose pixels would need more than a bounded amount
// of memory is refused before it is decoded.

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>

inline constexpr int64_t kMaxOverlayPictureFileBytes = int64_t{256} << 20;
inline constexpr int64_t kMaxOverlayPicturePixelBytes = int64_t{256} << 20; // at 4 bytes a pixel

// The decoded picture, or null when the file is not a regular readable file,
// is too large, or does not decode.
std::unique_ptr<QImage> LoadOverlayPicture(const std::string& path);

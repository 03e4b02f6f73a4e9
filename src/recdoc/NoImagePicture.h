#pragma once

// What a recording without frames shows in place of a frame: a small black
// picture with one centred line of text.

#include "formats/Bitmap.h"

#include <memory>
#include <string>

inline constexpr int32_t kNoImagePictureWidth = 200;
inline constexpr int32_t kNoImagePictureHeight = 40;

// 24-bit, black, with text in white. Texts need the platform's fonts: a
// program without a GUI application gets the black picture alone.
std::shared_ptr<const Bitmap> MakeNoImagePicture(const std::string& text);

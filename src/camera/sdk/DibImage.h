#pragma once

// The packed device-independent bitmaps the camera control objects hand over
// with live and still images: a 40-byte header, the colour table, the pixels.
// The byte count follows the header (an unset image size is bit count / 8 x
// height x width; colours are biClrUsed, or 2^bitCount up to 8 bits), but
// only a header that describes a plain image that fits the bytes handed over
// is accepted: nothing is read past them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace camsdk {

inline constexpr size_t kDibHeaderSize = 40;

// The image's byte count, or none when the header is not a plausible image
// (size below 40, width or height 0 or below, a bit count other than 8, 16,
// 24 or 32, more than 256 colours) or claims more bytes than image holds.
// rowPadded: an unset image size counts rows rounded up to 4 bytes (the
// fifth generation's reading).
std::optional<size_t> DibByteCount(std::span<const std::byte> image, bool rowPadded = false);

// Writes into a copy of such an image what the receivers expect of the
// header: one plane, and the image size when it was left 0.
void CompleteDibHeader(std::span<std::byte> copy, bool rowPadded = false);

} // namespace camsdk

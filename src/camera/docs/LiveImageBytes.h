#pragma once

// The bytes of a packed bitmap that a camera's live record points at: the
// records carry no length, so the header tells it.

#include <cstddef>
#include <cstdint>

// Header, colour table and rows; 0 when the header does not describe a
// bitmap (or there is none).
size_t PackedDibSize(const uint8_t* image);

#pragma once

// String-table ids (res/strings/*.tsv) that more than one stored-file
// document uses.

#include <cstdint>

// "There is not enough resource to display the image."
inline constexpr uint32_t kStrNoResource = 4028;
// "Could not open file."
inline constexpr uint32_t kStrCannotOpenMovie = 4342;

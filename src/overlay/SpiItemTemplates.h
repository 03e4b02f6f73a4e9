#pragma once

// The fixed descriptions the twelve superimposed items are made from, in
// set order: top row, bottom row, comment.

#include "overlay/SpiItems.h"

#include <array>
#include <string>

struct SiRItemTemplate {
    enum Kind { kText, kEventMark, kMessage };
    Kind kind = kText;
    std::string caption;
    std::string value;
    SiLayout layout;
};

inline constexpr int kSpiItemCount = 12;
const std::array<SiRItemTemplate, kSpiItemCount>& SpiItemTemplates();

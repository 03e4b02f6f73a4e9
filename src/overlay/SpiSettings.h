#pragma once

// What the superimposed information reads from the application's settings
// while it is laid out and drawn, and the show/hide table of the custom
// superimpose type. Item sets that share one object (every recorded-data
// document of the program shares the application's) see each other's custom
// table, so the table filled for the screen also serves the conversion.

#include "overlay/SpiPainter.h"
#include "platform/win/Types.h"

#include <array>

// One item's (caption, value) show flags.
struct SpiEnable {
    bool caption = false;
    bool value = false;
    friend bool operator==(const SpiEnable&, const SpiEnable&) = default;
};

// The eleven row items in set order: the six of the top row, then the five of the bottom row.
inline constexpr int kSpiRowItemCount = 11;
using SpiEnableTable = std::array<SpiEnable, kSpiRowItemCount>;

struct SpiSettings {
    bool useCustomFont = false;                // "SI_USE_SI_CUSTOM_FONT"
    SiFont customFont{.height = 14};           // the custom superimpose font
    win::COLORREF fontColor = 0xFFFFFF;        // "SI_FONT_COLOR"
    bool alignLeft = false;                    // "SI_ITEM_ALIGN_LEFT"
    bool alignDistributed = true;              // "SI_ITEM_ALIGN_DISTRIBUTED"
    SpiEnableTable customEnables{};            // all hidden until a custom preset is set
};

#pragma once

// The twenty colours of the drop-down colour button's popup, and where the
// popup opens: under the button, moved up or left to stay on the screen.

#include "platform/win/Types.h"

#include <array>
#include <cstdint>

inline constexpr int32_t kPaletteFirstId = 5101;
inline constexpr int32_t kPaletteCount = 20;
inline constexpr int32_t kPaletteOtherId = 5121;

const std::array<win::COLORREF, kPaletteCount>& ColorBtnPalette();

// The popup's top-left corner for a button's window rectangle, the popup's
// size and the available area of the screen the button is on.
win::POINT PalettePopupOrigin(const win::RECT& button, win::SIZE popup, const win::RECT& screen);

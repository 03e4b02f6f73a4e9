#include "controls/ColorPalette.h"

const std::array<win::COLORREF, kPaletteCount>& ColorBtnPalette()
{
    static const std::array<win::COLORREF, kPaletteCount> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6,
        0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return palette;
}

win::POINT PalettePopupOrigin(const win::RECT& button, win::SIZE popup, const win::RECT& screen)
{
    win::POINT origin{button.left, button.bottom};
    if (origin.y + popup.cy > screen.bottom)
        origin.y -= popup.cy + 5;
    if (origin.x + popup.cx > screen.right)
        origin.x -= origin.x + popup.cx - screen.right;
    return origin;
}

#include "foundation/NumberColour.h"

win::COLORREF NumberToColour(unsigned number)
{
    const auto b = static_cast<win::BYTE>(240 - 15 * (number % 5));
    constexpr win::BYTE f = 255;
    switch (number % 7) {
    case 0: return win::RGB(b, f, f);
    case 1: return win::RGB(f, b, f);
    case 2: return win::RGB(f, f, b);
    case 3: return win::RGB(b, b, f);
    case 4: return win::RGB(f, b, b);
    case 5: return win::RGB(b, f, b);
    default: return win::RGB(b, b, b);
    }
}

#include "controls/TabViewPlacement.h"

namespace controls {

PlacedRect PlaceTabView(TabSide side, int rows, int tabWidth, int tabHeight, int cx, int cy)
{
    const int across = rows * tabHeight;
    const int beside = rows * tabWidth;
    switch (side) {
    case TabSide::Top: return {4, across + 4, cx - 8, cy - across - 8};
    case TabSide::Bottom: return {4, 4, cx - 8, cy - across - 8};
    case TabSide::Left: return {beside + 4, 4, cx - beside - 8, cy - 8};
    case TabSide::Right: return {4, 4, cx - beside - 8, cy - 8};
    }
    return {};
}

} // namespace controls

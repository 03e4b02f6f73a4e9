#pragma once

// Where a tab view puts the current tab's view inside its client area: 4
// pixels in from every edge, clear of the rows of tabs on their side.

namespace controls {

enum class TabSide { Top, Bottom, Left, Right };

struct PlacedRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PlacedRect&, const PlacedRect&) = default;
};

// tabWidth, tabHeight: one tab's size; rows: the number of tab rows.
PlacedRect PlaceTabView(TabSide side, int rows, int tabWidth, int tabHeight, int cx, int cy);

} // namespace controls

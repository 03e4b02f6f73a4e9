#pragma once

// How the custom message box grows to its message and where its three
// buttons go afterwards: pure arithmetic on pixel sizes, so the dialog only
// measures its text and applies the result.

#include <array>
#include <string>
#include <vector>

namespace controls {

// The message's lines: "\r\n" and a bare "\n" both end a line.
std::vector<std::string> SplitMessageLines(const std::string& message);

struct MsgGrowth {
    int dx = 0;
    int dy = 0;
    friend bool operator==(const MsgGrowth&, const MsgGrowth&) = default;
};

// widest: the widest line's width; lineHeight: that line's height; lines:
// the number of lines; the edit's current size. The box grows only where
// the text does not fit (5 pixels to spare across).
MsgGrowth ComputeMsgGrowth(int widest, int lineHeight, int lines, int editWidth, int editHeight);

struct MsgButtonRect {
    int x = 0;
    int y = 0;
    int width = 0;
};

struct MsgButtonPlace {
    int x = 0;
    int y = 0;
    bool visible = true;
    friend bool operator==(const MsgButtonPlace&, const MsgButtonPlace&) = default;
};

// The first, second and third button's new places after growing by
// (dx, dy), for the box's new width. Layout 1 centres the first button
// alone, layout 2 sets the first two either side of the middle, any other
// layout moves all three along with the growth.
std::array<MsgButtonPlace, 3> PlaceMsgButtons(int layout, const std::array<MsgButtonRect, 3>& buttons,
                                              MsgGrowth growth, int boxWidth);

} // namespace controls

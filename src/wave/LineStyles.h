#pragma once

// The ten line styles a channel may be drawn with, in the order the style
// combo offers them. A channel stores the code; the chart draws code - 1.
// Widths of 0 mean the one-pixel pen.

#include <array>
#include <cstdint>
#include <string>

namespace wave {

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot };

struct LineStyle {
    int code;
    PenStyle pen;
    int width;
};

inline constexpr std::array<LineStyle, 10> LineStyleTable = {{
    {1, PenStyle::Solid, 1},
    {2, PenStyle::Dash, 0},
    {3, PenStyle::Dot, 0},
    {4, PenStyle::DashDot, 0},
    {5, PenStyle::DashDotDot, 0},
    {10, PenStyle::Solid, 2},
    {6, PenStyle::Solid, 3},
    {11, PenStyle::Solid, 4},
    {7, PenStyle::Solid, 5},
    {12, PenStyle::Solid, 6},
}};

// The entry of a code; null for a code the table does not have.
const LineStyle* FindLineStyle(int code);
// The combo entry of a code: entry 0 for an unknown code.
int LineStyleEntry(int code);
// How a code is drawn: an unknown code is a solid one-pixel line.
LineStyle DrawnLineStyle(int code);

// The scale text of a Y axis: its mode's description, or the manual range.
std::string DescribeYRange(int scaleMode, double minimum, double maximum);

} // namespace wave

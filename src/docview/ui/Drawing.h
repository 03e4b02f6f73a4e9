#pragma once

// Stateless drawing helpers for views and overlays: frames, thick lines,
// marker shapes and labels. Everything (painter, points, colour, size) is
// passed in; the painter's pen and brush are restored afterwards.

#include "platform/win/Types.h"

#include <QPainter>

#include <string>

class CDrawing {
public:
    enum Marker { Circle = 2, TriangleUp = 3, TriangleDown = 4, Square = 5, Diamond = 6 };
    enum Placement { RightOf = 0, LeftOf = 1, Below = 2, Above = 3 };

    virtual ~CDrawing() = default;

    // Four lines around the rectangle (right and bottom exclusive).
    static void DrawFrameRect(QPainter& p, const win::RECT& rect, int penWidth, win::COLORREF color);
    // `width` parallel one-pixel lines, offset -width/2 .. +width/2 on both axes.
    static void DrawThickLine(QPainter& p, win::POINT from, win::POINT to, Qt::PenStyle style, int width,
                              win::COLORREF color);
    // Kinds other than the five shapes draw nothing.
    static void DrawMarker(QPainter& p, win::POINT centre, int kind, int size, win::COLORREF color);
    // Text on a transparent background beside the point, centred across it.
    static void DrawLabel(QPainter& p, win::POINT point, const std::string& text, int placement,
                          win::COLORREF color, const QFont* font = nullptr);
};

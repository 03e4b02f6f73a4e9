#pragma once

// The rectangle of the overlay geometry: left and top inclusive, right and
// bottom exclusive, so Width() is right - left and a 10 by 10 square at (0, 0)
// is (0, 0, 10, 10). Qt's QRect has an inclusive right() and bottom(); convert
// only at the drawing boundary with ToQRect / FromQRect, never by copying the
// four edges.

#include "platform/win/Types.h"

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <utility>

struct GdiRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr GdiRect() = default;
    constexpr GdiRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    // Nothing inside: a flipped rectangle is empty too.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    // Swaps left/right and top/bottom where they are the wrong way round.
    constexpr void Normalize()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    constexpr void Offset(int32_t dx, int32_t dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Grows every side outwards; negative values shrink.
    constexpr void Inflate(int32_t dx, int32_t dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    // Becomes the common part of a and b and answers true; when that is empty
    // it becomes (0, 0, 0, 0) and answers false.
    constexpr bool Intersect(const GdiRect& a, const GdiRect& b)
    {
        const GdiRect common(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                             std::min(a.bottom, b.bottom));
        if (common.IsEmpty()) {
            *this = GdiRect();
            return false;
        }
        *this = common;
        return true;
    }
    // Left and top edges inside, right and bottom edges outside.
    constexpr bool PtIn(int32_t x, int32_t y) const { return left <= x && x < right && top <= y && y < bottom; }
    constexpr bool PtIn(const win::POINT& p) const { return PtIn(p.x, p.y); }

    constexpr win::RECT ToWin() const { return win::RECT{left, top, right, bottom}; }
    static constexpr GdiRect FromWin(const win::RECT& r) { return GdiRect(r.left, r.top, r.right, r.bottom); }

    // QRect(x, y, w, h) covers the same pixels; a flipped rectangle gives an
    // invalid QRect of negative size, as Qt expects.
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }
    static GdiRect FromQRect(const QRect& r)
    {
        return GdiRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
    }

    friend constexpr bool operator==(const GdiRect&, const GdiRect&) = default;
};

#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/LiveGeometry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// Where the recording frame lies on the live image, from the live record's
// image size (fields 4, 5), displayed offset (6, 7) and display scale in
// 16.16 fixed point (8, 9).

namespace {

long Field(const camsdk::CLiveData& live, int index)
{
    return std::strtol(live.GetField(index).c_str(), nullptr, 10);
}

// Half away from zero.
win::LONG RoundHalfAway(double value)
{
    return static_cast<win::LONG>(value < 0 ? value - 0.5 : value + 0.5);
}

} // namespace

win::POINT CSarnV5Doc::GetImageCentreOffset(const camsdk::CLiveData& live)
{
    long rw = 0;
    long rh = 0;
    std::sscanf(GetRecFrameSizeStr().c_str(), "%ldx%ld", &rw, &rh);
    return {static_cast<win::LONG>((Field(live, 4) - rw) / 2), static_cast<win::LONG>((Field(live, 5) - rh) / 2)};
}

bool CSarnV5Doc::MapFrameToLive(const camsdk::CLiveData& live, int32_t W, int32_t H, win::RECT& out)
{
    const long ox = Field(live, 6);
    const long oy = Field(live, 7);
    const long w = Field(live, 4);
    const long h = Field(live, 5);
    int rw = 0;
    int rh = 0;
    const std::string size = GetRecFrameSizeStr();
    if (!size.empty() && size.size() < 32 && std::sscanf(size.c_str(), "%dx%d", &rw, &rh) != 2)
        rw = rh = 0;
    const double sx = Field(live, 8) / 65536.0;
    const double sy = Field(live, 9) / 65536.0;
    if (ox < 0 || oy < 0 || w <= 0 || h <= 0 || W <= 0 || H <= 0 || rw <= 0 || rh <= 0 || sx <= 0 || sy <= 0)
        return false;
    win::POINT centre = GetImageCentreOffset(live);
    if (IsTableModelOver9999())
        centre.y = static_cast<win::LONG>(((h - rh) / 4) * 2);
    const win::RECT frame{RoundHalfAway((centre.x - ox) * sx), RoundHalfAway((centre.y - oy) * sy),
                          RoundHalfAway((centre.x + rw - ox) * sx) - 1, RoundHalfAway((centre.y + rh - oy) * sy) - 1};
    out = MirrorRect(W, H, RotateRect(GetRotationAngle(), W, H, frame), flipLeftRight != 0, flipTopBottom != 0);
    return out.left != 0 || out.top != 0 || out.right != 0 || out.bottom != 0;
}

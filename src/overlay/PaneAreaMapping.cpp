#include "overlay/PaneAreaMapping.h"

#include "overlay/AngleGeometry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

int AlphaPercentToByte(int percent) { return static_cast<int>(percent / 100.0 * 255.0); }

int ParseAlphaPercent(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), 1000LL);
    return static_cast<int>(std::clamp(negative ? -value : value, 0LL, 100LL));
}

std::optional<OverlayShape> MapShapeBetweenPanes(const GdiRect& area, const ImageOverlaySettings::Segment& from,
                                                 const ImageOverlaySettings::Segment& to)
{
    const double fromLength = PointDistance(from.a, from.b);
    const double toLength = PointDistance(to.a, to.b);
    if (fromLength == 0 || toLength == 0)
        return std::nullopt;
    const double k = toLength / fromLength;
    const auto scaled = [k](int32_t v) { return static_cast<int32_t>(std::trunc(v * k)); };
    const GdiRect c(scaled(area.left), scaled(area.top), scaled(area.right), scaled(area.bottom));
    const win::POINT fa{scaled(from.a.x), scaled(from.a.y)};
    const win::POINT fb{scaled(from.b.x), scaled(from.b.y)};
    OverlayShape shape(c);
    shape.RotateAboutCentre(-PointDirectionAngle(fa, fb) + PointDirectionAngle(to.a, to.b));
    // The source segment turned with the shape.
    const win::POINT centre = shape.GetCentre();
    const double rotation = shape.GetRotation();
    const win::POINT a = PolarPoint(centre, PointDistance(fa, centre), rotation + PointDirectionAngle(centre, fa));
    const win::POINT b = PolarPoint(centre, PointDistance(fb, centre), rotation + PointDirectionAngle(centre, fb));
    const win::POINT middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const win::POINT target{(to.a.x + to.b.x) / 2, (to.a.y + to.b.y) / 2};
    shape.Offset({target.x - middle.x, target.y - middle.y}, 1);
    return shape;
}

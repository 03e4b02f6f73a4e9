#include "recdoc/WhiteBalance.h"

#include "platform/win/Format.h"
#include "recfile/RecordFileSet.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int16_t kWbModeCustom = 0;

} // namespace

WbGains ReadWbGains(RecordFileSet& files)
{
    WbGains g;
    g.twoGain = files.GetConvertType() == kTwoGainConvertType;
    if (g.twoGain) {
        g.r = files.GetWbRGain();
        const double yg = files.GetWbYGGain();
        g.g = yg < 0 ? 1.0 : yg;
        g.b = files.GetWbBGain();
    } else {
        g.r = files.GetWbYRGain();
        g.g = files.GetWbYGGain();
        g.b = files.GetWbYBGain();
    }
    return g;
}

std::string GainText(double gain)
{
    // The converter answers a negative gain for one it does not know.
    return gain < 0 ? std::string() : win::FormatString("%f", gain);
}

double ParseGainText(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return 0.0;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data() + begin, text.data() + text.size(), value);
    return ec == std::errc() ? value : 0.0;
}

WbApplyResult ApplyWbGains(RecordFileSet& files, int16_t convertType, double r, double g, double b)
{
    const auto inRange = [](double v) { return v >= 0.0 && v <= kMaxWbGain; };
    if (!inRange(r) || !inRange(g) || !inRange(b))
        return WbApplyResult::OutOfRange;
    files.SetWhiteBalance(kWbModeCustom);
    if (convertType == kTwoGainConvertType) {
        files.SetWbRGain(r);
        files.SetWbBGain(b);
    } else {
        files.SetWbYRGain(r);
        files.SetWbYGGain(g);
        files.SetWbYBGain(b);
    }
    return WbApplyResult::Applied;
}

std::optional<WbSampleArea> MapWbPickToFile(const WbPick& p)
{
    const int w = p.shownWidth, h = p.shownHeight;
    CutPoint end = p.end;
    if (p.start == p.end)
        end = {p.start.x + p.clickSize.x, p.start.y + p.clickSize.y};
    // Window points to points of the whole zoomed-back image.
    const int scale = p.cutoutOn ? 100 / (p.zoomPercent > 0 ? p.zoomPercent : 100) : 1;
    const int ox = p.cutoutOn ? std::max(0, scale * p.cutoutOffset.x) : 0;
    const int oy = p.cutoutOn ? std::max(0, scale * p.cutoutOffset.y) : 0;
    const int ax = scale * p.start.x - ox, bx = scale * end.x - ox;
    const int ay = scale * p.start.y - oy, by = scale * end.y - oy;
    CutRect r{std::max(0, std::min(ax, bx)), std::max(0, std::min(ay, by)), std::min(w - 1, std::max(ax, bx)),
              std::min(h - 1, std::max(ay, by))};
    if (r.y0 >= h || r.x0 >= w || r.x1 < r.x0 || r.y1 < r.y0)
        return std::nullopt;

    // The shown image is the file turned by the rotation, then mirrored:
    // turning back first leaves the flips to undo in file pixels.
    const bool quarter = p.rotation == 90 || p.rotation == 270;
    CutoutSettings file;
    file.imageWidth = quarter ? h : w;
    file.imageHeight = quarter ? w : h;
    r = RotateRect(file, p.rotation, r);
    if (p.flipTopBottom)
        r = {r.x0, file.imageHeight - 1 - r.y1, r.x1, file.imageHeight - 1 - r.y0};
    if (p.flipLeftRight)
        r = {file.imageWidth - 1 - r.x1, r.y0, file.imageWidth - 1 - r.x0, r.y1};
    return WbSampleArea{r.x0, r.y0, r.x1 - r.x0 + 1, r.y1 - r.y0 + 1};
}

void SendWbSampleArea(RecordFileSet& files, const WbSampleArea& area)
{
    files.SetAwbSampleSize(static_cast<int16_t>(area.width), static_cast<int16_t>(area.height));
    files.SetAwbSamplePos(static_cast<int16_t>(area.x), static_cast<int16_t>(area.y));
    files.SetWhiteBalance(kWbModeCustom);
}

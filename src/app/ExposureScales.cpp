#include "app/ExposureScales.h"

#include "app/ExposureColorParam.h"
#include "platform/win/Format.h"
#include "platform/win/Profile.h"
#include "foundation/TextFormat.h"
#include "strings/StringIds.h"

#include <algorithm>

uint32_t ReadOverExposureThreshold(const std::string& iniPath, uint32_t current)
{
    const int32_t value =
        win::GetPrivateProfileInt("OPTION", "EXPOSURE_COLOR", static_cast<int32_t>(current), iniPath.c_str());
    return value >= 0 && value <= 255 ? static_cast<uint32_t>(value) : current;
}

bool WriteOverExposureThreshold(const std::string& iniPath, uint32_t threshold)
{
    return win::WritePrivateProfileString("OPTION", "EXPOSURE_COLOR", std::to_string(threshold).c_str(),
                                          iniPath.c_str()) != 0;
}

int OverExposureScale::Step() const
{
    return maximum == 0 ? 0 : width / static_cast<int>(maximum);
}

int OverExposureScale::XOf(uint32_t value) const
{
    const int step = Step();
    if (step > 0)
        return static_cast<int>(value) * step;
    return maximum == 0 ? 0 : static_cast<int>(static_cast<int64_t>(value) * width / maximum);
}

uint32_t OverExposureScale::ValueAt(int x) const
{
    const int step = Step();
    int64_t value = 0;
    if (step > 0)
        value = x / step;
    else if (width > 0)
        value = static_cast<int64_t>(x) * maximum / width;
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, maximum));
}

int OverExposureScale::HitTest(int x) const
{
    const int centre = XOf(threshold);
    const int left = threshold == 0 ? 0 : centre - 3;
    const int right = threshold == 0 ? 3 : centre + 3;
    if (x >= left && x < right)
        return 1;
    if (x > right)
        return 3;
    if (x < left)
        return 2;
    return 0;
}

int OverExposureScale::NumberLeft() const
{
    const int x = XOf(threshold);
    return threshold > 14 ? x - 30 : x + 20;
}

std::vector<LegendCell> LayoutLegend(const CExposureColorParam& param, int width)
{
    // Edges proportional to the partition: a legend narrower than the
    // partition still shows every band.
    const int64_t partition = param.BrightnessPartition() == 0 ? 255 : param.BrightnessPartition();
    std::vector<LegendCell> cells;
    for (uint32_t band = 0; band < param.BandCount(); ++band) {
        uint32_t low = 0, high = 0;
        win::COLORREF colour = 0;
        if (!param.GetBand(band, low, high, colour))
            continue;
        cells.push_back({static_cast<int>(static_cast<int64_t>(width) * high / partition), static_cast<int>(high), colour});
    }
    return cells;
}

bool LegendTipText(const std::vector<LegendCell>& cells, int x, std::string& text)
{
    int low = 0;
    for (const LegendCell& cell : cells) {
        if (cell.right >= x) {
            text = win::FormatString(LoadResString(IDS_RANGE_TEXT).c_str(), low, cell.high);
            return true;
        }
        low = cell.high + 1;
    }
    return false;
}

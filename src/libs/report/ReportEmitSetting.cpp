#include "libs/report/ReportEmitSetting.h"

#include "libs/report/ReportCaptions.h"

#include <cmath>

namespace report {

namespace {

// Pages (and cells) a run holds at once: those composed or waiting for one
// of its writers, and those being written.
constexpr size_t kPooledPages = 16;

} // namespace

std::shared_ptr<FramePool> ReportPagePixels()
{
    static const std::shared_ptr<FramePool> pool = std::make_shared<FramePool>(kPooledPages);
    return pool;
}

std::shared_ptr<FramePool> ReportCellPixels(size_t cell)
{
    static const std::array<std::shared_ptr<FramePool>, 4> pools{
        std::make_shared<FramePool>(kPooledPages), std::make_shared<FramePool>(kPooledPages),
        std::make_shared<FramePool>(kPooledPages), std::make_shared<FramePool>(kPooledPages)};
    return pools[cell % pools.size()];
}

int32_t ReportEmitSetting::SetResizeCustom(int32_t width, int32_t height, bool keepAspect, bool selectCustom)
{
    if (customWidth == width && customHeight == height && customKeepsAspect == keepAspect)
        return 1;
    customWidth = width;
    customHeight = height;
    customKeepsAspect = keepAspect;
    if (selectCustom)
        resizeMode = 3;
    return 0;
}

int32_t ReportEmitSetting::SetGridColor(int32_t red, int32_t green, int32_t blue, float alpha)
{
    const auto r = static_cast<uint8_t>(red & 0xFF);
    const auto g = static_cast<uint8_t>(green & 0xFF);
    const auto b = static_cast<uint8_t>(blue & 0xFF);
    if (r == gridRed && g == gridGreen && b == gridBlue && std::fabs(gridAlpha - alpha) < 0.000001f)
        return 1;
    gridRed = r;
    gridGreen = g;
    gridBlue = b;
    gridAlpha = alpha;
    return 0;
}

bool ReportEmitSetting::SetArrangeMode(int32_t newColumns, int32_t newRows, int32_t order, int32_t& result)
{
    if (newColumns == 0 || newRows == 0)
        return false;
    if (columns == newColumns && rows == newRows && arrangeOrder == order) {
        result = 1;
        return true;
    }
    columns = newColumns;
    rows = newRows;
    arrangeOrder = order;
    result = 0;
    return true;
}

std::vector<GridLine> ReportEmitSetting::GetGridLines(int32_t x, int32_t y, int32_t width, int32_t height,
                                                      int32_t referenceWidth, int32_t referenceHeight) const
{
    std::vector<GridLine> lines;
    const auto at = [](double v) { return static_cast<int32_t>(v + 0.5); };
    if (gridMode == 1) {
        const uint32_t n = gridCount;
        if (n == 0)
            return lines;
        const double stepY = static_cast<double>(height) / n;
        const double stepX = static_cast<double>(width) / n;
        for (uint32_t i = 1; i < n; ++i) {
            const int32_t yi = at(y + stepY * i);
            lines.push_back({x, yi, x + width, yi});
        }
        for (uint32_t i = 1; i < n; ++i) {
            const int32_t xi = at(x + stepX * i);
            lines.push_back({xi, y, xi, y + height});
        }
        return lines;
    }
    const double v = gridInterval;
    if (v == 0)
        return lines;
    if (referenceHeight != 0) {
        const double stepY = v * height / referenceHeight;
        for (double t = stepY; stepY > 0 && t < height; t += stepY) {
            const int32_t yi = at(t + y);
            lines.push_back({x, yi, x + width, yi});
        }
    }
    if (referenceWidth != 0) {
        const double stepX = v * width / referenceWidth;
        for (double t = stepX; stepX > 0 && t < width; t += stepX) {
            const int32_t xi = at(t + x);
            lines.push_back({xi, y, xi, y + height});
        }
    }
    return lines;
}

std::vector<std::pair<std::string, std::string>> ReportEmitSetting::GetVisibleTestInfo() const
{
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(6);
    for (TestItem item : {TestItem::Date, TestItem::Number, TestItem::Name, TestItem::Type, TestItem::Project,
                          TestItem::Comment}) {
        if (Item(item).visible)
            pairs.emplace_back(TestItemCaption(item), Item(item).text);
    }
    return pairs;
}

} // namespace report

#pragma once

// Everything that shapes one report: output format, page layout, scaling,
// colour mode, grid, the arrangement of images on Office pages, the
// PowerPoint template and six items of test information. Setters follow the
// changed-convention: 0 when the stored value changed, 1 when it was equal.

#include "formats/FramePool.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace report {

struct GridLine {
    int32_t x1, y1, x2, y2;
    friend bool operator==(const GridLine&, const GridLine&) = default;
};

// The six test information items in the order of their fields.
enum class TestItem { Date, Number, Name, Project, Comment, Type };

struct TestInfoEntry {
    std::string text;
    bool visible = false;
};

// The process's pools of page pixels and of the pixels of cell 0 .. 3.
std::shared_ptr<FramePool> ReportPagePixels();
std::shared_ptr<FramePool> ReportCellPixels(size_t cell);

struct ReportEmitSetting {
    int32_t layoutCode = 0;
    int32_t outputFormat = 0;
    std::string templateFile;
    bool lockAspectRatio = true;
    bool printImageFileName = true;
    std::array<TestInfoEntry, 6> testInfo; // indexed by TestItem
    int32_t colourMode = 1;                // 1 colour, 0 monochrome
    int32_t resizeMode = 0;                // 0 unscaled, 1 half, 2 quarter, 3 custom
    int32_t customWidth = 0;
    int32_t customHeight = 0;
    bool customKeepsAspect = true;
    bool gridVisible = true;
    uint8_t gridRed = 168, gridGreen = 0, gridBlue = 0;
    float gridAlpha = 1.0f;
    int32_t gridMode = 0; // 0 by pixel interval, 1 by cell count
    uint32_t gridInterval = 100;
    uint32_t gridCount = 30;
    int32_t arrangeOrder = 0; // 0 across first ("Z"), 1 down first ("N")
    int32_t columns = 3;
    int32_t rows = 4;
    // The pixels of the pages and of their cells (a pool per cell, whose
    // pane keeps its size from page to page), each handed back as its page
    // lets go of it: pages reuse the few the pages in flight hold rather
    // than have fresh memory mapped (and faulted in) for every page. The
    // pools are the process's (ReportPagePixels), so the next report's pages
    // find the memory the last one's left.
    std::shared_ptr<FramePool> pagePixels = ReportPagePixels();
    std::array<std::shared_ptr<FramePool>, 4> cellPixels{ReportCellPixels(0), ReportCellPixels(1), ReportCellPixels(2),
                                                         ReportCellPixels(3)};

    TestInfoEntry& Item(TestItem item) { return testInfo[static_cast<size_t>(item)]; }
    const TestInfoEntry& Item(TestItem item) const { return testInfo[static_cast<size_t>(item)]; }

    int32_t SetResizeCustom(int32_t width, int32_t height, bool keepAspect, bool selectCustom);
    int32_t SetGridColor(int32_t red, int32_t green, int32_t blue, float alpha);
    // False for zero columns or rows, which are refused.
    bool SetArrangeMode(int32_t newColumns, int32_t newRows, int32_t order, int32_t& result);

    // Grid lines over the drawn area (x, y, width, height); the interval is
    // measured in pixels of the reference size.
    std::vector<GridLine> GetGridLines(int32_t x, int32_t y, int32_t width, int32_t height, int32_t referenceWidth,
                                       int32_t referenceHeight) const;
    // (caption with colon, text) of the visible items: date, number, name,
    // type, project, comment.
    std::vector<std::pair<std::string, std::string>> GetVisibleTestInfo() const;
};

// The changed-convention for one field.
template <class T>
int32_t StoreIfChanged(T& field, const T& value)
{
    if (field == value)
        return 1;
    field = value;
    return 0;
}

} // namespace report

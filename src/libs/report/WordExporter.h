#pragma once

// A Word document (.docx) of pushed pages: a bordered table of the visible
// test information, a centred "Page X of Y" footer, then one bordered table
// of rows x columns cells per page, each cell holding one composed page as
// a picture with the page text under it. No template is read.

#include "libs/report/OoxmlPackage.h"
#include "libs/report/ReportEmitSetting.h"

#include <memory>
#include <string>

namespace report {

class ReportLayout;

// Picture size of a page in a Word cell, in pixels at 96 dpi, and the
// caption size in points.
struct WordCellGeometry {
    int32_t cellWidth;
    int32_t limitHeight;
    int32_t cellHeight;
    int32_t captionPoints;
};
WordCellGeometry WordCellFor(int32_t columns, int32_t rows, int32_t sourceWidth, int32_t sourceHeight);

class WordExporter {
public:
    explicit WordExporter(std::shared_ptr<ReportEmitSetting> setting);
    ~WordExporter();

    // Throws ReportError naming the output file when it cannot be written.
    void Begin(const std::string& path);
    // Sizes the layout to its cell, composes it and places it; false when
    // the layout is missing; throws ReportError when the page cannot be
    // composed or spooled.
    bool PushLayout(ReportLayout* layout, const std::string& pageText);
    void Finish();

private:
    void StartPageTable();

    std::weak_ptr<ReportEmitSetting> setting_;
    std::unique_ptr<PackageWriter> writer_;
    OoxmlParts parts_;
    pugi::xml_node body_;
    pugi::xml_node pageTable_;
    int32_t pageRows_ = 2;
    int32_t pageColumns_ = 2;
    int32_t row_ = 0;
    int32_t column_ = 0;
    int32_t pageIndex_ = 0;
    int32_t order_ = 0;
    int32_t pictures_ = 0;
};

} // namespace report

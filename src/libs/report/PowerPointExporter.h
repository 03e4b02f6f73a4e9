#pragma once

// A presentation built from a template: one slide per page, copied from the
// template slide of the page arrangement into the "InsertImageSlides"
// section, each pushed layout's images placed as pictures in the area of
// its "$IMAGE_LAYOUT(n)$" shape and its text into "$IMAGE_LAYOUT_TEXT(n)$".
// The finish removes the layout sections and their slides, fills the
// placeholders and writes the file.

#include "libs/report/OoxmlPackage.h"
#include "libs/report/PptxPresentation.h"
#include "libs/report/ReportEmitSetting.h"

#include <memory>
#include <string>

namespace report {

class ReportLayout;

// The box shrunk to the image's proportions and centred in it; (0, 0)
// sized when any size is not positive.
BoxF FitBoxToImageAspect(const BoxF& box, int32_t w, int32_t h);

class PowerPointExporter {
public:
    // Reads the setting's template; throws ReportError naming the file.
    explicit PowerPointExporter(std::shared_ptr<ReportEmitSetting> setting);
    ~PowerPointExporter();

    // Checks the template and the output path; throws ReportError naming
    // the file that is wrong.
    void Begin(const std::string& path);
    // False when the layout or the setting is missing; throws ReportError
    // when an image cannot be encoded or spooled.
    bool PushLayout(const std::string& pageText, const ReportLayout* layout);
    // Writes the report; throws ReportError naming the output file.
    void Finish();

    // True when the template has a slide for the arrangement.
    bool SupportsArrangement(int32_t columns, int32_t rows) const;

private:
    // The template's slide of a page arrangement; -1 without one.
    int FindLayoutTemplateSlide(int32_t columns, int32_t rows) const;
    int FindOrAddInsertSection();
    // The shape of the n-th image or image-text placeholder; none on no slide.
    std::optional<TextShape> FindImagePlaceholderShape(int slide, int n);
    std::optional<TextShape> FindTextPlaceholderShape(int slide, int n);
    // The finish's clean-up: the arrangements' sections with their slides,
    // then the insert section's mark (its slides stay).
    void RemoveLayoutSections();
    void RemoveInsertSection();
    // The placeholders the finish replaces, over a slide's text shapes.
    void ReplaceSlidePlaceholders(int slide, int slides, const ReportEmitSetting& setting);
    // The same over the cells of a table shape; nothing for another shape.
    void ReplaceTablePlaceholders(pugi::xml_node frame, int slides, const ReportEmitSetting& setting);
    void ReplaceTextFramePlaceholders(pugi::xml_node body, int slides, const ReportEmitSetting& setting);
    int LastInsertSlideIndex() const;
    int AppendPageSlide();

    std::weak_ptr<ReportEmitSetting> setting_;
    std::unique_ptr<PptxPresentation> presentation_;
    std::unique_ptr<PackageWriter> writer_;
    int insertSection_ = -1;
    int pushed_ = 0;
    int32_t pageRows_ = 2;
    int32_t pageColumns_ = 2;
};

} // namespace report

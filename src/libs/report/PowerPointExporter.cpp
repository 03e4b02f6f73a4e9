#include "libs/report/PowerPointExporter.h"

#include "formats/ParallelBands.h"
#include "libs/report/PlaceholderText.h"
#include "libs/report/ReportLayout.h"

#include <QByteArray>
#include <QImage>

#include <regex>
#include <vector>

namespace report {

namespace {

constexpr const char* kInsertSection = "InsertImageSlides";

// A cell's picture and its PNG file (empty when the cell has no picture).
struct EncodedCell {
    QImage image;
    QByteArray png;
};

std::string ArrangementName(int32_t columns, int32_t rows)
{
    return std::to_string(columns) + "x" + std::to_string(rows);
}

void EnsurePngType(OoxmlParts& parts)
{
    pugi::xml_node types = parts.Xml("[Content_Types].xml").child("Types");
    for (pugi::xml_node d : types.children("Default")) {
        if (std::string(d.attribute("Extension").value()) == "png")
            return;
    }
    pugi::xml_node d = types.prepend_child("Default");
    d.append_attribute("Extension") = "png";
    d.append_attribute("ContentType") = "image/png";
}

} // namespace

BoxF FitBoxToImageAspect(const BoxF& box, int32_t w, int32_t h)
{
    const auto W = static_cast<int32_t>(box.width), H = static_cast<int32_t>(box.height);
    float nw = 0, nh = 0;
    if (w > 0 && h > 0 && W > 0 && H > 0) {
        const int64_t fitted = static_cast<int64_t>(w) * H / h;
        if (fitted <= W) {
            nw = static_cast<float>(fitted);
            nh = static_cast<float>(H);
        } else {
            nw = static_cast<float>(W);
            nh = static_cast<float>(static_cast<int64_t>(h) * W / w);
        }
    }
    return BoxF{box.left + (box.width - nw) * 0.5f, box.top + (box.height - nh) * 0.5f, nw, nh};
}

PowerPointExporter::PowerPointExporter(std::shared_ptr<ReportEmitSetting> setting)
    : setting_(setting), presentation_(std::make_unique<PptxPresentation>(setting->templateFile))
{
}

PowerPointExporter::~PowerPointExporter() = default;

int PowerPointExporter::FindLayoutTemplateSlide(int32_t columns, int32_t rows) const
{
    return presentation_->FirstSlideOfSection(ArrangementName(columns, rows));
}

bool PowerPointExporter::SupportsArrangement(int32_t columns, int32_t rows) const
{
    return FindLayoutTemplateSlide(columns, rows) >= 0;
}

void PowerPointExporter::Begin(const std::string& path)
{
    const auto setting = setting_.lock();
    if (!setting)
        throw ReportError("the report setting has been deleted");
    pageRows_ = setting->rows;
    pageColumns_ = setting->columns;
    const std::string quoted = "\"" + presentation_->Path() + "\"";
    // A template that cannot place a page is refused before any file is made.
    const int slide = FindLayoutTemplateSlide(pageColumns_, pageRows_);
    if (slide < 0)
        throw ReportError("the template " + quoted + " has no section \"" +
                          ArrangementName(pageColumns_, pageRows_) + "\" with a slide");
    if (!FindImagePlaceholderShape(slide, 0))
        throw ReportError("the template " + quoted + " has no shape \"" + ImagePlaceholder(0) +
                          "\" on its slide for \"" + ArrangementName(pageColumns_, pageRows_) + "\"");
    writer_ = std::make_unique<PackageWriter>(path);
    insertSection_ = FindOrAddInsertSection();
    EnsurePngType(presentation_->Parts());
    pushed_ = 0;
}

int PowerPointExporter::FindOrAddInsertSection() { return presentation_->FindOrAddSection(kInsertSection); }

std::optional<TextShape> PowerPointExporter::FindImagePlaceholderShape(int slide, int n)
{
    return slide < 0 ? std::nullopt : presentation_->FindShapeWithText(slide, ImagePlaceholder(n));
}

std::optional<TextShape> PowerPointExporter::FindTextPlaceholderShape(int slide, int n)
{
    return slide < 0 ? std::nullopt : presentation_->FindShapeWithText(slide, ImageTextPlaceholder(n));
}

int PowerPointExporter::LastInsertSlideIndex() const
{
    const auto& ids = presentation_->Sections()[static_cast<size_t>(insertSection_)].slideIds;
    return ids.empty() ? -1 : presentation_->IndexOfSlideId(ids.back());
}

int PowerPointExporter::AppendPageSlide()
{
    const int slide = FindLayoutTemplateSlide(pageColumns_, pageRows_);
    if (insertSection_ < 0 || slide < 0)
        return -1;
    return presentation_->DuplicateToSectionEnd(slide, insertSection_);
}

bool PowerPointExporter::PushLayout(const std::string& pageText, const ReportLayout* layout)
{
    const auto setting = setting_.lock();
    if (layout == nullptr || !setting || !writer_)
        return false;
    const int perPage = std::max(1, pageRows_ * pageColumns_);
    if (pushed_ % perPage == 0)
        AppendPageSlide();
    const int slide = LastInsertSlideIndex();
    if (slide >= 0) {
        int k = pushed_ % perPage;
        if (setting->arrangeOrder == 1)
            k = k / pageRows_ + (k % pageRows_) * pageColumns_;
        if (const auto area = FindImagePlaceholderShape(slide, k)) {
            const float L = area->box.left + 2, T = area->box.top + 2;
            const float W = area->box.width - 4, H = area->box.height - 4;
            const float D = setting->printImageFileName ? 15.0f : 0.0f;
            std::vector<BoxF> boxes;
            switch (layout->CellCount()) {
            case 1: boxes = {{L, T, W, H - D}}; break;
            case 2: boxes = {{L, T, W * 0.5f, H - D}, {L + W * 0.5f + 1, T, W * 0.5f, H - D}}; break;
            case 4: {
                const float w = W * 0.5f, h = H * 0.5f - D;
                boxes = {{L, T, w, h}, {L + w + 1, T, w, h}, {L, T + H * 0.5f + 1, w, h},
                         {L + w + 1, T + H * 0.5f + 1, w, h}};
                break;
            }
            default: throw ReportError("a page of " + std::to_string(layout->CellCount()) + " images cannot be placed");
            }
            // Encoding is most of a page's cost: the cells are composed and
            // encoded at once, on the shared helpers and this thread, and
            // placed in their order once all are done.
            std::vector<EncodedCell> encoded(static_cast<size_t>(layout->CellCount()));
            ParallelBands::Run(layout->CellCount(), [layout, &encoded](int32_t cell) {
                EncodedCell& c = encoded[static_cast<size_t>(cell)];
                c.image = layout->ComposeCell(cell);
                if (!c.image.isNull())
                    c.png = EncodeImage(c.image, "png");
            });
            for (int cell = 0; cell < layout->CellCount(); ++cell) {
                const auto& [image, png] = encoded[static_cast<size_t>(cell)];
                // An empty cell leaves its place empty: no other image stands in.
                if (image.isNull())
                    continue;
                if (png.isEmpty())
                    throw ReportError("the image of cell " + std::to_string(cell) + " could not be encoded");
                BoxF box = boxes[static_cast<size_t>(cell)];
                if (setting->lockAspectRatio)
                    box = FitBoxToImageAspect(box, image.width(), image.height());
                const std::string media = presentation_->NewMediaPart();
                writer_->AddMedia(media, png.constData(), static_cast<size_t>(png.size()));
                presentation_->AddPicture(slide, media, box);
                if (D > 0)
                    presentation_->AddTextbox(slide, BoxF{box.left, box.top + box.height, box.width, 15},
                                              layout->Title(cell), 1000);
            }
        }
        if (const auto text = FindTextPlaceholderShape(slide, k)) {
            std::string replaced = TextOfBody(text->body);
            ReplaceAll(replaced, ImageTextPlaceholder(k), pageText);
            SetTextOfBody(text->body, replaced);
        }
    }
    ++pushed_;
    return true;
}

void PowerPointExporter::RemoveLayoutSections()
{
    auto& sections = presentation_->Sections();
    static const std::regex layoutName("[0-9]+x[0-9]+");
    // Downwards, so that the indexes still to visit stay valid.
    for (int i = static_cast<int>(sections.size()) - 1; i >= 0; --i) {
        if (std::regex_match(sections[static_cast<size_t>(i)].name, layoutName))
            presentation_->DeleteSection(i, true);
    }
}

void PowerPointExporter::RemoveInsertSection()
{
    auto& sections = presentation_->Sections();
    if (sections.size() == 2) {
        presentation_->DeleteAllSectionMarks();
        return;
    }
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].name == kInsertSection) {
            presentation_->DeleteSection(static_cast<int>(i), false);
            return;
        }
    }
}

void PowerPointExporter::ReplaceSlidePlaceholders(int slide, int slides, const ReportEmitSetting& setting)
{
    for (pugi::xml_node shape : presentation_->Shapes(slide)) {
        if (std::string(shape.name()) == "p:sp" && shape.child("p:txBody"))
            ReplaceTextFramePlaceholders(shape.child("p:txBody"), slides, setting);
        else
            ReplaceTablePlaceholders(shape, slides, setting);
    }
}

void PowerPointExporter::ReplaceTablePlaceholders(pugi::xml_node frame, int slides, const ReportEmitSetting& setting)
{
    for (const TextShape& cell : TableCellShapes(frame))
        ReplaceTextFramePlaceholders(cell.body, slides, setting);
}

void PowerPointExporter::ReplaceTextFramePlaceholders(pugi::xml_node body, int slides, const ReportEmitSetting& setting)
{
    const std::string text = TextOfBody(body);
    if (!text.empty())
        SetTextOfBody(body, ReplaceFinishPlaceholders(text, slides, setting));
}

void PowerPointExporter::Finish()
{
    if (!writer_)
        throw ReportError("the report was not begun");
    RemoveLayoutSections();
    RemoveInsertSection();
    if (const auto setting = setting_.lock()) {
        const int slides = presentation_->SlideCount();
        for (int i = 0; i < slides; ++i)
            ReplaceSlidePlaceholders(i, slides, *setting);
    }
    presentation_->Flush();
    writer_->Commit(presentation_->Parts());
}

} // namespace report

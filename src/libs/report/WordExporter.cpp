#include "libs/report/WordExporter.h"

#include "libs/report/ReportLayout.h"

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double kDpi = 96.0;
constexpr int64_t kEmuPerPixel = 914400 / 96;
// The content width the tables share, in twentieths of a point.
constexpr int32_t kContentTwips = static_cast<int32_t>(150 / 25.4 * 1440);
// The room kept between a page's picture and its cell's top and bottom
// borders, in twentieths of a point (half a millimetre).
constexpr int32_t kPictureGapTwips = 28;

constexpr const char* kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Default Extension="png" ContentType="image/png"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(<Override PartName="/word/settings.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"/>)"
    R"(<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>)"
    R"(</Types>)";
constexpr const char* kPackageRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";
constexpr const char* kStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="21"/><w:lang w:val="en-US" w:eastAsia="ja-JP"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault/></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)"
    R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>)"
    R"(<w:tblPr><w:tblCellMar><w:left w:w="108" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr></w:style>)"
    R"(</w:styles>)";
constexpr const char* kSettings =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:defaultTabStop w:val="720"/><w:compat><w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/></w:compat>)"
    R"(</w:settings>)";
constexpr const char* kFooter =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:ftr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:p/>)"
    R"(<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t xml:space="preserve">Page </w:t></w:r>)"
    R"(<w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple>)"
    R"(<w:r><w:t xml:space="preserve"> of </w:t></w:r>)"
    R"(<w:fldSimple w:instr=" NUMPAGES "><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p></w:ftr>)";
constexpr const char* kDocumentRelsHead =
    R"(<Relationship Id="rIdStyles" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(<Relationship Id="rIdSettings" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings" Target="settings.xml"/>)"
    R"(<Relationship Id="rIdFooter1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>)";

void AddText(pugi::xml_node paragraph, const std::string& text)
{
    pugi::xml_node t = paragraph.append_child("w:r").append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(text.c_str());
}

pugi::xml_node AddTable(pugi::xml_node body, int32_t rows, int32_t columns)
{
    pugi::xml_node table = body.append_child("w:tbl");
    pugi::xml_node pr = table.append_child("w:tblPr");
    pugi::xml_node width = pr.append_child("w:tblW");
    width.append_attribute("w:w") = 0;
    width.append_attribute("w:type") = "auto";
    pugi::xml_node borders = pr.append_child("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node b = borders.append_child(side);
        b.append_attribute("w:val") = "single";
        b.append_attribute("w:sz") = 4;
        b.append_attribute("w:space") = 0;
        b.append_attribute("w:color") = "auto";
    }
    const int32_t columnTwips = kContentTwips / std::max(columns, 1);
    pugi::xml_node grid = table.append_child("w:tblGrid");
    for (int32_t c = 0; c < columns; ++c)
        grid.append_child("w:gridCol").append_attribute("w:w") = columnTwips;
    for (int32_t r = 0; r < rows; ++r) {
        pugi::xml_node tr = table.append_child("w:tr");
        for (int32_t c = 0; c < columns; ++c) {
            pugi::xml_node tc = tr.append_child("w:tc");
            pugi::xml_node w = tc.append_child("w:tcPr").append_child("w:tcW");
            w.append_attribute("w:w") = columnTwips;
            w.append_attribute("w:type") = "dxa";
            tc.append_child("w:p");
        }
    }
    return table;
}

pugi::xml_node Cell(pugi::xml_node table, int32_t row, int32_t column)
{
    pugi::xml_node tr = table.child("w:tr");
    for (int32_t r = 0; r < row; ++r)
        tr = tr.next_sibling("w:tr");
    pugi::xml_node tc = tr.child("w:tc");
    for (int32_t c = 0; c < column; ++c)
        tc = tc.next_sibling("w:tc");
    return tc;
}

void AddPicture(pugi::xml_node paragraph, const std::string& relId, int32_t id, int32_t width, int32_t height)
{
    pugi::xml_node inl = paragraph.append_child("w:r").append_child("w:drawing").append_child("wp:inline");
    for (const char* a : {"distT", "distB", "distL", "distR"})
        inl.append_attribute(a) = 0;
    pugi::xml_node extent = inl.append_child("wp:extent");
    extent.append_attribute("cx") = static_cast<long long>(width) * kEmuPerPixel;
    extent.append_attribute("cy") = static_cast<long long>(height) * kEmuPerPixel;
    pugi::xml_node docPr = inl.append_child("wp:docPr");
    docPr.append_attribute("id") = id;
    docPr.append_attribute("name") = ("Picture " + std::to_string(id)).c_str();
    pugi::xml_node data = inl.append_child("a:graphic").append_child("a:graphicData");
    data.append_attribute("uri") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    pugi::xml_node pic = data.append_child("pic:pic");
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node c = nv.append_child("pic:cNvPr");
    c.append_attribute("id") = id;
    c.append_attribute("name") = ("page" + std::to_string(id) + ".png").c_str();
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    fill.append_child("a:blip").append_attribute("r:embed") = relId.c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node spPr = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = spPr.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = 0;
    off.append_attribute("y") = 0;
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ext.append_attribute("cx") = static_cast<long long>(width) * kEmuPerPixel;
    ext.append_attribute("cy") = static_cast<long long>(height) * kEmuPerPixel;
    pugi::xml_node geometry = spPr.append_child("a:prstGeom");
    geometry.append_attribute("prst") = "rect";
    geometry.append_child("a:avLst");
}

} // namespace

WordCellGeometry WordCellFor(int32_t columns, int32_t rows, int32_t sourceWidth, int32_t sourceHeight)
{
    const double perMm = kDpi / 25.4;
    WordCellGeometry g{};
    g.cellWidth = static_cast<int32_t>(150 * perMm / std::max(columns, 1) - 10 * perMm);
    g.limitHeight = static_cast<int32_t>(203 * perMm / std::max(rows, 1) - 13 * perMm);
    const auto fitted =
        static_cast<int32_t>(g.cellWidth * static_cast<double>(sourceHeight) / std::max(double(sourceWidth), 1.0));
    g.cellHeight = std::min(fitted + 26, g.limitHeight);
    const int32_t dim = std::max({rows, columns, 1});
    g.captionPoints = dim >= 7 ? 11 : dim == 6 ? 13 : dim == 5 ? 14 : dim == 4 ? 16 : 26;
    return g;
}

WordExporter::WordExporter(std::shared_ptr<ReportEmitSetting> setting) : setting_(setting) {}

WordExporter::~WordExporter() = default;

void WordExporter::Begin(const std::string& path)
{
    const auto setting = setting_.lock();
    if (!setting)
        throw ReportError("the report setting has been deleted");
    writer_ = std::make_unique<PackageWriter>(path);
    pugi::xml_document& doc = parts_.NewXml("word/document.xml");
    pugi::xml_node root = doc.append_child("w:document");
    root.append_attribute("xmlns:w") = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
    root.append_attribute("xmlns:r") = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    root.append_attribute("xmlns:wp") = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
    root.append_attribute("xmlns:a") = "http://schemas.openxmlformats.org/drawingml/2006/main";
    root.append_attribute("xmlns:pic") = "http://schemas.openxmlformats.org/drawingml/2006/picture";
    body_ = root.append_child("w:body");

    pugi::xml_node info = AddTable(body_, 3, 2);
    const auto pairs = setting->GetVisibleTestInfo();
    for (size_t m = 0; m < pairs.size() && m < 6; ++m) {
        pugi::xml_node p = Cell(info, static_cast<int32_t>(m / 2), static_cast<int32_t>(m % 2)).child("w:p");
        AddText(p, pairs[m].first);
        p.append_child("w:r").append_child("w:tab");
        AddText(p, pairs[m].second);
    }
    pageRows_ = setting->rows;
    pageColumns_ = setting->columns;
    order_ = setting->arrangeOrder;
}

void WordExporter::StartPageTable()
{
    if (row_ != 0 || column_ != 0)
        return;
    pugi::xml_node p = body_.append_child("w:p");
    if (pageIndex_ > 0)
        p.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
    pageTable_ = AddTable(body_, std::max(pageRows_, 1), std::max(pageColumns_, 1));
    // A picture starts at its cell's top edge, and office suites paint it
    // over the border there: without room above it the frame's top line
    // (and the line between rows) is gone wherever a picture is.
    pugi::xml_node margins = pageTable_.child("w:tblPr").append_child("w:tblCellMar");
    for (auto [side, twips] : {std::pair{"w:top", kPictureGapTwips}, {"w:left", 108}, {"w:bottom", kPictureGapTwips},
                               {"w:right", 108}}) {
        pugi::xml_node m = margins.append_child(side);
        m.append_attribute("w:w") = twips;
        m.append_attribute("w:type") = "dxa";
    }
}

bool WordExporter::PushLayout(ReportLayout* layout, const std::string& pageText)
{
    if (layout == nullptr || !writer_)
        return false;
    int32_t W = 0, H = 0;
    const auto w = [&](int i) { return layout->CellSize(i).width(); };
    const auto h = [&](int i) { return layout->CellSize(i).height(); };
    switch (layout->CellCount()) {
    case 1: W = w(0), H = h(0); break;
    case 2: W = 2 * std::max(w(0), w(1)), H = std::max(h(0), h(1)); break;
    case 4:
        W = 2 * std::max({1, w(0), w(1), w(2), w(3)});
        H = 2 * std::max({1, h(0), h(1), h(2), h(3)});
        break;
    default: break;
    }
    const WordCellGeometry g = WordCellFor(pageColumns_, pageRows_, W, H);
    layout->SetCustomSize(g.cellWidth, g.cellHeight);
    layout->SetCaptionFontSize(g.captionPoints);
    const QImage page = layout->Compose();
    if (page.isNull())
        throw ReportError("the page has no image to show");
    const QByteArray png = EncodeImage(page, "png");
    if (png.isEmpty())
        throw ReportError("the page could not be encoded");

    StartPageTable();
    // Counted once in the package, so a failed write leaves no relation
    // naming a missing picture.
    const std::string media = "word/media/page" + std::to_string(pictures_ + 1) + ".png";
    writer_->AddMedia(media, png.constData(), static_cast<size_t>(png.size()));
    ++pictures_;
    const std::string relId = "rIdPage" + std::to_string(pictures_);
    pugi::xml_node cell = Cell(pageTable_, row_, column_);
    AddPicture(cell.child("w:p"), relId, pictures_, page.width(), page.height());
    if (!pageText.empty()) {
        size_t start = 0;
        for (size_t at;; start = at + 1) {
            at = pageText.find('\n', start);
            AddText(cell.append_child("w:p"), pageText.substr(start, at - start));
            if (at == std::string::npos)
                break;
        }
    }
    if (order_ == 0) {
        if (++column_ >= pageColumns_) {
            column_ = 0;
            if (++row_ >= pageRows_) {
                row_ = 0;
                ++pageIndex_;
            }
        }
    } else {
        if (++row_ >= pageRows_) {
            row_ = 0;
            if (++column_ >= pageColumns_) {
                column_ = 0;
                ++pageIndex_;
            }
        }
    }
    return true;
}

void WordExporter::Finish()
{
    if (!writer_)
        throw ReportError("the report was not begun");
    body_.append_child("w:p");
    pugi::xml_node section = body_.append_child("w:sectPr");
    pugi::xml_node footer = section.append_child("w:footerReference");
    footer.append_attribute("w:type") = "default";
    footer.append_attribute("r:id") = "rIdFooter1";
    pugi::xml_node size = section.append_child("w:pgSz");
    size.append_attribute("w:w") = 11906; // A4
    size.append_attribute("w:h") = 16838;
    pugi::xml_node margin = section.append_child("w:pgMar");
    for (auto [name, value] : {std::pair{"w:top", 1134}, {"w:right", 1134}, {"w:bottom", 1134}, {"w:left", 1134},
                               {"w:header", 567}, {"w:footer", 567}, {"w:gutter", 0}})
        margin.append_attribute(name) = value;

    std::string rels = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    rels += kDocumentRelsHead;
    for (int32_t i = 1; i <= pictures_; ++i)
        rels += R"(<Relationship Id="rIdPage)" + std::to_string(i) +
                R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/page)" +
                std::to_string(i) + R"(.png"/>)";
    rels += "</Relationships>";
    parts_.SetBytes("[Content_Types].xml", kContentTypes);
    parts_.SetBytes("_rels/.rels", kPackageRels);
    parts_.SetBytes("word/_rels/document.xml.rels", rels);
    parts_.SetBytes("word/styles.xml", kStyles);
    parts_.SetBytes("word/settings.xml", kSettings);
    parts_.SetBytes("word/footer1.xml", kFooter);
    writer_->Commit(parts_);
}

} // namespace report

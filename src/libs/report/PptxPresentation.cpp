#include "libs/report/PptxPresentation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>

namespace report {

namespace {

constexpr const char* kRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr const char* kSlideRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";
constexpr const char* kImageRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* kSlideType = "application/vnd.openxmlformats-officedocument.presentationml.slide+xml";
constexpr const char* kPresentationType =
    "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
constexpr const char* kTemplateType =
    "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml";
constexpr const char* kSectionExtUri = "{521415D9-36F7-43E2-AB2F-B90AF26B5E84}";
constexpr const char* kP14Ns = "http://schemas.microsoft.com/office/powerpoint/2010/main";
constexpr float kEmuPerPoint = 12700.0f;

std::string EndsAfterSlash(const std::string& type)
{
    const size_t slash = type.rfind('/');
    return slash == std::string::npos ? type : type.substr(slash + 1);
}

int64_t Emu(float points) { return static_cast<int64_t>(std::lround(static_cast<double>(points) * kEmuPerPoint)); }

std::optional<BoxF> BoxOfXfrm(pugi::xml_node xfrm)
{
    pugi::xml_node off = xfrm.child("a:off"), ext = xfrm.child("a:ext");
    if (!off || !ext)
        return std::nullopt;
    return BoxF{off.attribute("x").as_llong() / kEmuPerPoint, off.attribute("y").as_llong() / kEmuPerPoint,
                ext.attribute("cx").as_llong() / kEmuPerPoint, ext.attribute("cy").as_llong() / kEmuPerPoint};
}

std::string NewGuid()
{
    static std::mt19937_64 random{std::random_device{}()};
    const uint64_t a = random(), b = random();
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>((a & 0x0FFF) | 0x4000),
                  static_cast<unsigned>(((b >> 48) & 0x3FFF) | 0x8000),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
    return text;
}

void SetXfrm(pugi::xml_node spPr, const BoxF& box)
{
    pugi::xml_node xfrm = spPr.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = Emu(box.left);
    off.append_attribute("y") = Emu(box.top);
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ext.append_attribute("cx") = Emu(box.width);
    ext.append_attribute("cy") = Emu(box.height);
    pugi::xml_node geometry = spPr.append_child("a:prstGeom");
    geometry.append_attribute("prst") = "rect";
    geometry.append_child("a:avLst");
}

} // namespace

std::string TextOfBody(pugi::xml_node body)
{
    std::string text;
    bool first = true;
    for (pugi::xml_node p : body.children("a:p")) {
        if (!first)
            text += '\r';
        first = false;
        for (pugi::xml_node run : p.children()) {
            const std::string name = run.name();
            if (name == "a:r" || name == "a:fld")
                text += run.child("a:t").text().get();
            else if (name == "a:br")
                text += '\v';
        }
    }
    return text;
}

void SetTextOfBody(pugi::xml_node body, const std::string& text)
{
    if (TextOfBody(body) == text)
        return;
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find_first_of("\r\n", start)) != std::string::npos; start = at + 1)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));

    std::vector<pugi::xml_node> paragraphs;
    for (pugi::xml_node p : body.children("a:p"))
        paragraphs.push_back(p);
    if (paragraphs.empty())
        paragraphs.push_back(body.append_child("a:p"));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i >= paragraphs.size())
            paragraphs.push_back(body.insert_copy_after(paragraphs.back(), paragraphs.back()));
        pugi::xml_node p = paragraphs[i];
        pugi::xml_node format;
        for (pugi::xml_node run : p.children()) {
            const std::string name = run.name();
            if ((name == "a:r" || name == "a:fld") && run.child("a:rPr")) {
                format = run.child("a:rPr");
                break;
            }
        }
        pugi::xml_document keep;
        if (format)
            format = keep.append_copy(format);
        for (pugi::xml_node run = p.first_child(); run;) {
            pugi::xml_node next = run.next_sibling();
            const std::string name = run.name();
            if (name == "a:r" || name == "a:fld" || name == "a:br")
                p.remove_child(run);
            run = next;
        }
        if (lines[i].empty())
            continue;
        pugi::xml_node end = p.child("a:endParaRPr");
        pugi::xml_node run = end ? p.insert_child_before("a:r", end) : p.append_child("a:r");
        if (format)
            run.append_copy(format);
        run.append_child("a:t").text().set(lines[i].c_str());
    }
    for (size_t i = lines.size(); i < paragraphs.size(); ++i)
        body.remove_child(paragraphs[i]);
}

PptxPresentation::PptxPresentation(const std::string& path) : path_(path), parts_(OoxmlParts::Read(path))
{
    const std::string quoted = "\"" + path + "\"";
    for (pugi::xml_node rel : parts_.Xml("_rels/.rels").child("Relationships").children("Relationship")) {
        if (std::string(rel.attribute("Type").value()) == kOfficeDocument)
            presentationPart_ = ResolveTarget("", rel.attribute("Target").value());
    }
    if (presentationPart_.empty() || !parts_.Has(presentationPart_))
        throw ReportError(quoted + " is not a PowerPoint presentation or template");
    bool isPresentation = false;
    for (pugi::xml_node o : parts_.Xml("[Content_Types].xml").child("Types").children("Override")) {
        if (std::string(o.attribute("PartName").value()) != "/" + presentationPart_)
            continue;
        const std::string type = o.attribute("ContentType").value();
        if (type == kTemplateType)
            o.attribute("ContentType") = kPresentationType; // the report is a presentation, not a template
        isPresentation = type == kTemplateType || type == kPresentationType;
    }
    if (!isPresentation)
        throw ReportError(quoted + " is not a PowerPoint presentation or template");

    std::map<std::string, std::string> targets;
    for (pugi::xml_node rel : Relationships(presentationPart_).children("Relationship"))
        targets[rel.attribute("Id").value()] = ResolveTarget(presentationPart_, rel.attribute("Target").value());
    for (pugi::xml_node id : PresentationRoot().child("p:sldIdLst").children("p:sldId")) {
        const auto target = targets.find(id.attribute("r:id").value());
        if (target == targets.end() || !parts_.Has(target->second))
            throw ReportError(quoted + " lists a slide it does not hold");
        slides_.push_back({id.attribute("id").as_uint(), target->first, target->second});
    }
    for (pugi::xml_node ext : PresentationRoot().child("p:extLst").children("p:ext")) {
        if (std::string(ext.attribute("uri").value()) != kSectionExtUri)
            continue;
        for (pugi::xml_node s : ext.first_child().children("p14:section")) {
            Section section{s.attribute("name").value(), s.attribute("id").value(), {}};
            for (pugi::xml_node id : s.child("p14:sldIdLst").children("p14:sldId")) {
                if (IndexOfSlideId(id.attribute("id").as_uint()) >= 0)
                    section.slideIds.push_back(id.attribute("id").as_uint());
            }
            sections_.push_back(std::move(section));
        }
    }
    for (const std::string& name : parts_.Names()) {
        if (name.rfind("ppt/slides/slide", 0) == 0)
            slideCounter_ = std::max(slideCounter_, std::atoi(name.c_str() + 16));
    }
}

pugi::xml_node PptxPresentation::PresentationRoot() { return parts_.Xml(presentationPart_).child("p:presentation"); }

pugi::xml_node PptxPresentation::Relationships(const std::string& part)
{
    const std::string rels = RelsPartOf(part);
    if (!parts_.Has(rels))
        parts_.NewXml(rels).append_child("Relationships").append_attribute("xmlns") = kRelNs;
    return parts_.Xml(rels).child("Relationships");
}

std::string PptxPresentation::AddRelationship(const std::string& part, const std::string& type,
                                              const std::string& target)
{
    pugi::xml_node rels = Relationships(part);
    std::set<std::string> used;
    for (pugi::xml_node rel : rels.children("Relationship"))
        used.insert(rel.attribute("Id").value());
    std::string id;
    for (int n = static_cast<int>(used.size()) + 1; used.count(id = "rId" + std::to_string(n)); ++n) {
    }
    pugi::xml_node rel = rels.append_child("Relationship");
    rel.append_attribute("Id") = id.c_str();
    rel.append_attribute("Type") = type.c_str();
    rel.append_attribute("Target") = RelativeTarget(part, target).c_str();
    return id;
}

void PptxPresentation::SetOverride(const std::string& part, const char* contentType)
{
    pugi::xml_node types = parts_.Xml("[Content_Types].xml").child("Types");
    pugi::xml_node o = types.append_child("Override");
    o.append_attribute("PartName") = ("/" + part).c_str();
    o.append_attribute("ContentType") = contentType;
}

void PptxPresentation::RemoveOverride(const std::string& part)
{
    pugi::xml_node types = parts_.Xml("[Content_Types].xml").child("Types");
    for (pugi::xml_node o = types.child("Override"); o;) {
        pugi::xml_node next = o.next_sibling("Override");
        if (std::string(o.attribute("PartName").value()) == "/" + part)
            types.remove_child(o);
        o = next;
    }
}

int PptxPresentation::IndexOfSlideId(uint32_t id) const
{
    for (size_t i = 0; i < slides_.size(); ++i) {
        if (slides_[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

int PptxPresentation::FirstSlideOfSection(const std::string& name) const
{
    int first = -1;
    for (const Section& s : sections_) {
        if (s.name == name)
            first = s.slideIds.empty() ? -1 : IndexOfSlideId(s.slideIds.front());
    }
    return first;
}

int PptxPresentation::FindOrAddSection(const std::string& name)
{
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (sections_[i].name == name)
            return static_cast<int>(i);
    }
    sections_.push_back({name, NewGuid(), {}});
    return static_cast<int>(sections_.size()) - 1;
}

int PptxPresentation::DuplicateToSectionEnd(int index, int section)
{
    const SlideRef& source = slides_[static_cast<size_t>(index)];
    const std::string part = "ppt/slides/slide" + std::to_string(++slideCounter_) + ".xml";
    parts_.SetBytes(part, parts_.Bytes(source.part));
    // The copy shares the source's layout and media; notes and comments
    // belong to the source alone.
    pugi::xml_node copyRels = Relationships(part);
    for (pugi::xml_node rel : Relationships(source.part).children("Relationship")) {
        const std::string kind = EndsAfterSlash(rel.attribute("Type").value());
        if (kind != "notesSlide" && kind != "comments")
            copyRels.append_copy(rel);
    }
    SetOverride(part, kSlideType);
    const std::string relId = AddRelationship(presentationPart_, kSlideRel, part);
    uint32_t id = 255;
    for (const SlideRef& s : slides_)
        id = std::max(id, s.id);
    ++id;
    size_t position = 0;
    for (int i = 0; i <= section; ++i)
        position += sections_[static_cast<size_t>(i)].slideIds.size();
    slides_.insert(slides_.begin() + static_cast<std::ptrdiff_t>(position), SlideRef{id, relId, part});
    sections_[static_cast<size_t>(section)].slideIds.push_back(id);
    return static_cast<int>(position);
}

void PptxPresentation::RemovePartWithRels(const std::string& part)
{
    parts_.Remove(part);
    parts_.Remove(RelsPartOf(part));
    RemoveOverride(part);
}

void PptxPresentation::DeleteSlide(uint32_t id)
{
    const int index = IndexOfSlideId(id);
    if (index < 0)
        return;
    const SlideRef slide = slides_[static_cast<size_t>(index)];
    slides_.erase(slides_.begin() + index);
    for (pugi::xml_node rel : Relationships(slide.part).children("Relationship")) {
        if (EndsAfterSlash(rel.attribute("Type").value()) == "notesSlide")
            RemovePartWithRels(ResolveTarget(slide.part, rel.attribute("Target").value()));
    }
    RemovePartWithRels(slide.part);
    pugi::xml_node rels = Relationships(presentationPart_);
    for (pugi::xml_node rel : rels.children("Relationship")) {
        if (slide.relId == rel.attribute("Id").value()) {
            rels.remove_child(rel);
            break;
        }
    }
}

void PptxPresentation::DeleteSection(int section, bool deleteSlides)
{
    Section removed = std::move(sections_[static_cast<size_t>(section)]);
    sections_.erase(sections_.begin() + section);
    if (deleteSlides) {
        for (uint32_t id : removed.slideIds)
            DeleteSlide(id);
    } else if (!sections_.empty()) {
        if (section > 0) {
            auto& into = sections_[static_cast<size_t>(section - 1)].slideIds;
            into.insert(into.end(), removed.slideIds.begin(), removed.slideIds.end());
        } else {
            auto& into = sections_.front().slideIds;
            into.insert(into.begin(), removed.slideIds.begin(), removed.slideIds.end());
        }
    }
}

pugi::xml_node PptxPresentation::SpTree(int slide)
{
    return parts_.Xml(SlidePart(slide)).child("p:sld").child("p:cSld").child("p:spTree");
}

std::optional<BoxF> PptxPresentation::InheritedBox(const std::string& slidePart, pugi::xml_node shape)
{
    pugi::xml_node ph = shape.child("p:nvSpPr").child("p:nvPr").child("p:ph");
    if (!ph)
        return std::nullopt;
    const std::string idx = ph.attribute("idx").value(), type = ph.attribute("type").value();
    // The slide's layout, then the layout's master.
    std::string part = slidePart;
    for (const char* kind : {"slideLayout", "slideMaster"}) {
        std::string next;
        for (pugi::xml_node rel : Relationships(part).children("Relationship")) {
            if (EndsAfterSlash(rel.attribute("Type").value()) == kind)
                next = ResolveTarget(part, rel.attribute("Target").value());
        }
        if (next.empty() || !parts_.Has(next))
            return std::nullopt;
        part = next;
        pugi::xml_node tree = parts_.Xml(part).first_child().child("p:cSld").child("p:spTree");
        for (pugi::xml_node sp : tree.children("p:sp")) {
            pugi::xml_node other = sp.child("p:nvSpPr").child("p:nvPr").child("p:ph");
            if (!other)
                continue;
            const bool same = !idx.empty() ? idx == other.attribute("idx").value()
                                           : type == other.attribute("type").value();
            if (!same)
                continue;
            if (auto box = BoxOfXfrm(sp.child("p:spPr").child("a:xfrm")))
                return box;
        }
    }
    return std::nullopt;
}

bool TextFrameEquals(pugi::xml_node body, const std::string& text) { return TextOfBody(body) == text; }

std::vector<pugi::xml_node> PptxPresentation::Shapes(int slide)
{
    std::vector<pugi::xml_node> shapes;
    for (pugi::xml_node shape : SpTree(slide).children())
        shapes.push_back(shape);
    return shapes;
}

std::vector<TextShape> TableCellShapes(pugi::xml_node frame)
{
    std::vector<TextShape> cells;
    if (std::string(frame.name()) != "p:graphicFrame")
        return cells;
    pugi::xml_node table = frame.child("a:graphic").child("a:graphicData").child("a:tbl");
    const BoxF box = BoxOfXfrm(frame.child("p:xfrm")).value_or(BoxF{});
    std::vector<float> columns;
    for (pugi::xml_node col : table.child("a:tblGrid").children("a:gridCol"))
        columns.push_back(col.attribute("w").as_llong() / kEmuPerPoint);
    float top = box.top;
    for (pugi::xml_node row : table.children("a:tr")) {
        const float height = row.attribute("h").as_llong() / kEmuPerPoint;
        float left = box.left;
        size_t c = 0;
        for (pugi::xml_node cell : row.children("a:tc")) {
            const float width = c < columns.size() ? columns[c] : 0;
            if (cell.child("a:txBody"))
                cells.push_back({cell.child("a:txBody"), BoxF{left, top, width, height}});
            left += width;
            ++c;
        }
        top += height;
    }
    return cells;
}

std::optional<TextShape> FindShapeWithTextInTable(pugi::xml_node frame, const std::string& text)
{
    for (const TextShape& cell : TableCellShapes(frame)) {
        if (TextFrameEquals(cell.body, text))
            return cell;
    }
    return std::nullopt;
}

std::optional<TextShape> PptxPresentation::FindShapeWithText(int slide, const std::string& text)
{
    const std::string& part = SlidePart(slide);
    for (pugi::xml_node shape : SpTree(slide).children()) {
        const std::string name = shape.name();
        if (name == "p:sp" && shape.child("p:txBody")) {
            if (!TextFrameEquals(shape.child("p:txBody"), text))
                continue;
            std::optional<BoxF> box = BoxOfXfrm(shape.child("p:spPr").child("a:xfrm"));
            if (!box)
                box = InheritedBox(part, shape);
            return TextShape{shape.child("p:txBody"), box.value_or(BoxF{})};
        }
        if (auto cell = FindShapeWithTextInTable(shape, text))
            return cell;
    }
    return std::nullopt;
}

uint32_t PptxPresentation::NextShapeId(pugi::xml_node spTree)
{
    uint32_t id = 1;
    for (pugi::xpath_node n : spTree.select_nodes(".//*[local-name()='cNvPr']"))
        id = std::max(id, n.node().attribute("id").as_uint());
    return id + 1;
}

std::string PptxPresentation::NewMediaPart()
{
    // A report used as the template already holds media of these names.
    std::string name;
    do
        name = "ppt/media/pagesmith" + std::to_string(++mediaCounter_) + ".png";
    while (parts_.Has(name));
    return name;
}

void PptxPresentation::AddPicture(int slide, const std::string& mediaPart, const BoxF& box)
{
    const std::string relId = AddRelationship(SlidePart(slide), kImageRel, mediaPart);
    pugi::xml_node tree = SpTree(slide);
    const uint32_t id = NextShapeId(tree);
    pugi::xml_node pic = tree.append_child("p:pic");
    pugi::xml_node nv = pic.append_child("p:nvPicPr");
    pugi::xml_node c = nv.append_child("p:cNvPr");
    c.append_attribute("id") = id;
    c.append_attribute("name") = ("Picture " + std::to_string(id)).c_str();
    nv.append_child("p:cNvPicPr").append_child("a:picLocks").append_attribute("noChangeAspect") = "1";
    nv.append_child("p:nvPr");
    pugi::xml_node fill = pic.append_child("p:blipFill");
    fill.append_child("a:blip").append_attribute("r:embed") = relId.c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    SetXfrm(pic.append_child("p:spPr"), box);
}

void PptxPresentation::AddTextbox(int slide, const BoxF& box, const std::string& text, int hundredthsOfPoint)
{
    pugi::xml_node tree = SpTree(slide);
    const uint32_t id = NextShapeId(tree);
    pugi::xml_node sp = tree.append_child("p:sp");
    pugi::xml_node nv = sp.append_child("p:nvSpPr");
    pugi::xml_node c = nv.append_child("p:cNvPr");
    c.append_attribute("id") = id;
    c.append_attribute("name") = ("TextBox " + std::to_string(id)).c_str();
    nv.append_child("p:cNvSpPr").append_attribute("txBox") = "1";
    nv.append_child("p:nvPr");
    pugi::xml_node spPr = sp.append_child("p:spPr");
    SetXfrm(spPr, box);
    spPr.append_child("a:noFill");
    pugi::xml_node body = sp.append_child("p:txBody");
    pugi::xml_node bodyPr = body.append_child("a:bodyPr");
    bodyPr.append_attribute("wrap") = "square";
    bodyPr.append_attribute("lIns") = "0";
    bodyPr.append_attribute("tIns") = "0";
    bodyPr.append_attribute("rIns") = "0";
    bodyPr.append_attribute("bIns") = "0";
    bodyPr.append_attribute("anchorCtr") = "1";
    body.append_child("a:lstStyle");
    pugi::xml_node p = body.append_child("a:p");
    p.append_child("a:pPr").append_attribute("algn") = "ctr";
    pugi::xml_node run = p.append_child("a:r");
    pugi::xml_node rPr = run.append_child("a:rPr");
    rPr.append_attribute("lang") = "en-US";
    rPr.append_attribute("sz") = hundredthsOfPoint;
    rPr.append_attribute("dirty") = "0";
    run.append_child("a:t").text().set(text.c_str());
}

void PptxPresentation::Flush()
{
    pugi::xml_node root = PresentationRoot();
    pugi::xml_node list = root.child("p:sldIdLst");
    if (!list)
        list = root.insert_child_after("p:sldIdLst", root.child("p:sldMasterIdLst"));
    while (list.first_child())
        list.remove_child(list.first_child());
    for (const SlideRef& s : slides_) {
        pugi::xml_node id = list.append_child("p:sldId");
        id.append_attribute("id") = s.id;
        id.append_attribute("r:id") = s.relId.c_str();
    }
    if (slides_.empty())
        root.remove_child(list);

    pugi::xml_node extLst = root.child("p:extLst");
    for (pugi::xml_node ext : extLst.children("p:ext")) {
        if (std::string(ext.attribute("uri").value()) == kSectionExtUri) {
            extLst.remove_child(ext);
            break;
        }
    }
    if (!sections_.empty()) {
        if (!extLst)
            extLst = root.append_child("p:extLst");
        pugi::xml_node ext = extLst.prepend_child("p:ext");
        ext.append_attribute("uri") = kSectionExtUri;
        pugi::xml_node lst = ext.append_child("p14:sectionLst");
        lst.append_attribute("xmlns:p14") = kP14Ns;
        for (const Section& s : sections_) {
            pugi::xml_node section = lst.append_child("p14:section");
            section.append_attribute("name") = s.name.c_str();
            section.append_attribute("id") = s.guid.c_str();
            pugi::xml_node ids = section.append_child("p14:sldIdLst");
            for (uint32_t id : s.slideIds)
                ids.append_child("p14:sldId").append_attribute("id") = id;
        }
    } else if (extLst && !extLst.first_child()) {
        root.remove_child(extLst);
    }

    // Media that only deleted slides showed go with them.
    std::set<std::string> used;
    for (const std::string& name : parts_.Names()) {
        if (name.size() < 5 || name.compare(name.size() - 5, 5, ".rels") != 0)
            continue;
        const size_t rels = name.find("_rels/");
        const std::string owner = name.substr(0, rels) + name.substr(rels + 6, name.size() - rels - 11);
        for (pugi::xml_node rel : parts_.Xml(name).child("Relationships").children("Relationship")) {
            if (std::string(rel.attribute("TargetMode").value()) != "External")
                used.insert(ResolveTarget(owner, rel.attribute("Target").value()));
        }
    }
    for (const std::string& name : parts_.Names()) {
        if (name.rfind("ppt/media/", 0) == 0 && used.count(name) == 0)
            parts_.Remove(name);
    }
}

} // namespace report

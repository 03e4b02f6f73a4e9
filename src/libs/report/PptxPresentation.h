#pragma once

// A presentation opened from a PowerPoint template (.potx or .pptx) and
// edited in memory: its slides in order, its sections (the p14:sectionLst
// extension), the shapes of a slide with their text and position, and new
// pictures and text boxes. Positions are in points.

#include "libs/report/OoxmlPackage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace report {

struct BoxF {
    float left = 0, top = 0, width = 0, height = 0;
};

// A shape with a text body: a text shape, or the cell of a table.
struct TextShape {
    pugi::xml_node body; // a:txBody or p:txBody
    BoxF box;
};

// The text as PowerPoint reports it: runs joined, paragraphs separated by "\r".
std::string TextOfBody(pugi::xml_node body);
// Writes the text when it differs: each paragraph keeps its properties and
// the format of its first run.
void SetTextOfBody(pugi::xml_node body, const std::string& text);
// Whether the body's text, as TextOfBody gives it, is the text.
bool TextFrameEquals(pugi::xml_node body, const std::string& text);
// The cells with a text body of a table shape (p:graphicFrame), row by row;
// none for any other shape.
std::vector<TextShape> TableCellShapes(pugi::xml_node frame);
// The first of those cells whose text equals `text`.
std::optional<TextShape> FindShapeWithTextInTable(pugi::xml_node frame, const std::string& text);

class PptxPresentation {
public:
    struct Section {
        std::string name;
        std::string guid;
        std::vector<uint32_t> slideIds;
    };

    // Throws ReportError naming the file when it cannot be read as a presentation.
    explicit PptxPresentation(const std::string& path);

    OoxmlParts& Parts() { return parts_; }
    const std::string& Path() const { return path_; }
    int SlideCount() const { return static_cast<int>(slides_.size()); }
    // The part of the slide at a 0-based position.
    const std::string& SlidePart(int index) const { return slides_[static_cast<size_t>(index)].part; }
    std::vector<Section>& Sections() { return sections_; }
    // The 0-based position of a slide id; -1 when there is none.
    int IndexOfSlideId(uint32_t id) const;

    // The first slide of the last section of that name; -1 when none.
    int FirstSlideOfSection(const std::string& name) const;
    // The index of the first section of the name, appended (empty) when none.
    int FindOrAddSection(const std::string& name);
    // A copy of the slide at `index` appended at the end of the section;
    // returns the copy's position.
    int DuplicateToSectionEnd(int index, int section);
    // Deletes a section's mark; with `deleteSlides` its slides too, else they
    // join the section before it (the one after it, for the first).
    void DeleteSection(int section, bool deleteSlides);
    void DeleteAllSectionMarks() { sections_.clear(); }

    // The shapes of a slide in order (its shape tree's children).
    std::vector<pugi::xml_node> Shapes(int slide);
    // The first text shape or table cell, in shape order, whose text equals
    // `text`.
    std::optional<TextShape> FindShapeWithText(int slide, const std::string& text);

    // Adds a picture of a PNG part (already spooled under `mediaPart`) and a
    // centred one-line text box.
    void AddPicture(int slide, const std::string& mediaPart, const BoxF& box);
    void AddTextbox(int slide, const BoxF& box, const std::string& text, int hundredthsOfPoint);
    // A new media part name for a PNG picture.
    std::string NewMediaPart();

    // Writes the slide list and sections back and drops media no part uses.
    void Flush();

private:
    struct SlideRef {
        uint32_t id;
        std::string relId;
        std::string part;
    };
    pugi::xml_node PresentationRoot();
    pugi::xml_node Relationships(const std::string& part); // creates the rels part when missing
    std::string AddRelationship(const std::string& part, const std::string& type, const std::string& target);
    void SetOverride(const std::string& part, const char* contentType);
    void RemoveOverride(const std::string& part);
    void DeleteSlide(uint32_t id);
    void RemovePartWithRels(const std::string& part);
    std::optional<BoxF> InheritedBox(const std::string& slidePart, pugi::xml_node shape);
    pugi::xml_node SpTree(int slide);
    uint32_t NextShapeId(pugi::xml_node spTree);

    std::string path_;
    OoxmlParts parts_;
    std::string presentationPart_;
    std::vector<SlideRef> slides_;
    std::vector<Section> sections_;
    int mediaCounter_ = 0;
    int slideCounter_ = 0;
};

} // namespace report

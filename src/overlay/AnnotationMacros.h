#pragma once

// The macro language of annotation texts. A template holds "$NAME$" and
// "$NAME(arguments)$" macros and "$$" comment lines; every paint expands it
// through a fixed chain of group expanders (comments, APP, TEST, FILE,
// ANALYSIS, POINT, GRAPH, statements, IMAGE, ANNOTATION, SET, SYSTEM), each a
// function from text to text that replaces its own macros and leaves the rest
// alone. The value groups only read their sources (AnnotationContext.h); the
// control groups write the overlay, its list and, for macros that act once,
// the overlay's template.
//
// Bounds, because templates come from shared files: a template is cut to
// kMaxTemplateLength before it is expanded, no replacement makes the text
// longer than kMaxExpandedLength, and the patterns are compiled once and run
// by a matcher that does not recurse per character.

#include <string>
#include <string_view>
#include <vector>

class AnnotationContext;
class COverlayObject;
class COverlayRect;
class OverlayList;

inline constexpr size_t kMaxTemplateLength = 16 * 1024;
inline constexpr size_t kMaxExpandedLength = 64 * 1024;
// Steps of one repeated macro per expansion.
inline constexpr int kMaxMacroRepeats = 101;
// Annotations created from files while one list is drawn, and the list size
// past which none is created: a file that creates itself grows nothing fast.
inline constexpr int kMaxCreationsPerPaint = 8;
inline constexpr int kMaxAnnotationsPerList = 256;

// --- Shared helpers -------------------------------------------------------

// The first occurrence of `part` in the text at or after `from`, or npos.
size_t FindInText(const std::string& text, std::string_view part, size_t from = 0);
// Every occurrence of `from` replaced by `to`, left to right; occurrences
// that would take the text past kMaxExpandedLength stay as they are.
std::string ReplaceAllBounded(std::string text, std::string_view from, std::string_view to);
void ReplaceAllIn(std::string& text, std::string_view from, std::string_view to);
// The position of the first "\r" or "\n" from `from` on, or the text's size.
size_t LineEnd(const std::string& text, size_t from);
// Whether the text holds `opening`, then at least one character, then a
// "$", all on one line: what a group's guard pattern "\$NAME_.+\$" finds,
// by a plain search.
bool HoldsMacroOnLine(const std::string& text, const std::string& opening);
// The lines that do not begin with "$$"; a line feed still separates a line
// that does not end in a carriage return from the next one kept.
std::string StripMacroComments(const std::string& text);
// The position of the ")$" that ends the macro whose arguments start at
// `start`, skipping nested macros; -1 when there is none.
int FindMacroEnd(const std::string& m, int start);

struct MacroMatch {
    std::string name;                // between "$" and the first "("
    std::string whole;               // the macro text, up to its own ")$"
    std::vector<std::string> groups; // the last groupCount capture groups
};
// A free-text macro found by its pattern and cut at its own closing; false
// when the pattern finds nothing or the match holds no "(".
bool MatchMacroPattern(const std::string& pattern, const std::string& text, int groupCount, MacroMatch& match);

// --- Groups, in chain order -------------------------------------------------

std::string ExpandAppMacros(const std::string& text, const AnnotationContext& context);
std::string ExpandTestMacros(const std::string& text, const AnnotationContext& context);
std::string ExpandFileMacros(const std::string& text, const AnnotationContext& context);
std::string ExpandAnalysisMacros(const std::string& text, const AnnotationContext& context);
std::string ExpandPointMacros(const std::string& text, const AnnotationContext& context);
std::string ExpandGraphMacros(const std::string& text, const AnnotationContext& context);
std::string ExpandStatementMacros(const std::string& text);

std::string ExpandImageMacros(const std::string& text, const AnnotationContext& context, COverlayRect* overlay);
// `creationsLeft` counts down per annotation created; `listChanged` comes
// back true when the overlay deleted itself (it is destroyed then).
std::string ExpandAnnotationMacros(const std::string& text, const AnnotationContext& context, OverlayList* list,
                                   COverlayRect* overlay, bool& listChanged, int& creationsLeft);
std::string ExpandSetMacros(const std::string& text, COverlayRect* overlay);
std::string ExpandSystemMacros(const std::string& text);

// --- The chain ----------------------------------------------------------------

struct AnnotationExpansion {
    std::string text;     // trimmed, ready to draw
    bool deleted = false; // the overlay is gone
};
// One template through the whole chain. With an overlay and its list the
// control groups act on them.
AnnotationExpansion ExpandAnnotationText(const std::string& templ, const AnnotationContext& context,
                                         OverlayList* list, COverlayRect* overlay, int& creationsLeft);

struct ExpandedAnnotation {
    const COverlayObject* object = nullptr;
    std::string text;
};
// Every annotation of a pane's list, bottom to top, for one paint: each
// text box (exactly COverlayRect) gets its text expanded, its rotatable flag
// set when the text is blank and its angle reset when it is not. Overlays
// created during this paint are left for the next one.
std::vector<ExpandedAnnotation> ExpandPaneAnnotations(OverlayList& list, const AnnotationContext& context);

#include "overlay/AnnotationContext.h"
#include "overlay/AnnotationMacros.h"
#include "overlay/AnnotationRegex.h"
#include "overlay/ExpressionEvaluator.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"

#include "foundation/PathHelpers.h"
#include "foundation/TextFormat.h"

#include <algorithm>
#include <memory>
#include <cctype>
#include <optional>
#include <vector>

namespace {

std::string Macro(const char* name, int32_t n)
{
    std::string macro = "$";
    macro += name;
    macro += '(';
    macro += std::to_string(n);
    macro += ")$";
    return macro;
}

// The macro names are views: most are too long to be built as strings
// without the heap.
bool Holds(const std::string& text, std::string_view part)
{
    return FindInText(text, part) != std::string::npos;
}

// The numbers n for which the text holds "$<prefix>", then at least one
// character, then "(n)$", all on one line: the per-record probe of the POINT
// and ANALYSIS groups, found in one pass instead of a pattern per number.
std::vector<int64_t> ProbedNumbers(const std::string& text, const std::string& prefix)
{
    std::vector<int64_t> numbers;
    std::string opening = "$";
    opening += prefix;
    // Later openings on a line find no number that its first one does not.
    for (size_t at = text.find(opening), lineEnd = 0; at != std::string::npos; at = text.find(opening, lineEnd)) {
        lineEnd = LineEnd(text, at);
        for (size_t open = text.find('(', at + opening.size() + 1); open < lineEnd; open = text.find('(', open + 1)) {
            size_t p = open + 1;
            int64_t n = 0;
            bool negative = p < lineEnd && text[p] == '-';
            if (negative)
                ++p;
            const size_t digits = p;
            while (p < lineEnd && std::isdigit(static_cast<unsigned char>(text[p])) && p - digits < 12)
                n = n * 10 + (text[p++] - '0');
            // "%d" writes no leading zero and no "-0".
            const bool written = p > digits && (text[digits] != '0' || (p - digits == 1 && !negative));
            if (written && p + 2 <= lineEnd && text.compare(p, 2, ")$") == 0)
                numbers.push_back(negative ? -n : n);
        }
    }
    return numbers;
}

// The value is worked out only when the text holds the macro.
template <typename Value>
void ReplaceWith(std::string& text, std::string_view macro, Value value)
{
    if (Holds(text, macro))
        ReplaceAllIn(text, macro, value());
}

std::string ValueOrZero(const std::optional<double>& value)
{
    return DoubleToCString(value.value_or(0.0), -1);
}

} // namespace

std::string ExpandTestMacros(const std::string& input, const AnnotationContext& context)
{
    if (!HoldsMacroOnLine(input, "$TEST_"))
        return input;
    const AnnotationTestInfo info = context.GetTestInfo();
    std::string text = input;
    ReplaceAllIn(text, "$TEST_DATE$", info.date);
    ReplaceAllIn(text, "$TEST_NO$", info.testNo);
    ReplaceAllIn(text, "$TEST_NAME$", info.testName);
    ReplaceAllIn(text, "$TEST_TYPE$", info.testType);
    ReplaceAllIn(text, "$TEST_PROJECT$", info.project);
    return ReplaceAllBounded(text, "$TEST_COMMENT$", info.comments);
}

std::string ExpandAppMacros(const std::string& input, const AnnotationContext& context)
{
    if (!HoldsMacroOnLine(input, "$APP_"))
        return input;
    const int panes = context.GetLayoutPaneCount();
    std::string text =
        ReplaceAllBounded(input, "$APP_VIEW_LAYOUT$", panes == 1 || panes == 2 || panes == 4 ? IntToCString(panes) : "0");
    if (const auto folder = context.GetDefaultImageFolder())
        ReplaceAllIn(text, "$APP_DEFAULT_IMAGE_FOLDER$", *folder);
    if (const auto folder = context.GetDefaultAnnotationFolder())
        ReplaceAllIn(text, "$APP_DEFAULT_ANNOTATION_FOLDER$", *folder);
    const win::SIZE cell = context.HasActiveDocument() ? context.GetActiveCellSize() : win::SIZE{0, 0};
    ReplaceAllIn(text, "$APP_VIEW_WIDTH$", IntToCString(cell.cx));
    return ReplaceAllBounded(text, "$APP_VIEW_HEIGHT$", IntToCString(cell.cy));
}

std::string ExpandFileMacros(const std::string& input, const AnnotationContext& context)
{
    const AnnotationPaneDoc* doc = context.GetPaneDoc();
    if (!doc || !HoldsMacroOnLine(input, "$FILE_"))
        return input;
    const int32_t first = doc->GetFirstFrame();
    const int32_t last = doc->GetLastFrame();
    const int32_t current = doc->GetCurFrame();
    const int32_t rate = doc->GetRecordRate();
    std::string text = input;
    ReplaceWith(text, "$FILE_NAME$", [&] { return GetPathTitle(doc->GetFilePath()); });
    ReplaceWith(text, "$FILE_CURRENT_FRAME$", [&] { return IntToCString(current); });
    // A recording without a rate has no time.
    ReplaceWith(text, "$FILE_CURRENT_TIME$", [&] {
        return rate == 0 ? std::string("-") : DoubleToCString(static_cast<double>(current) / rate, -1);
    });
    ReplaceWith(text, "$FILE_CURRENT_ABSFRAME$", [&] { return IntToCString(current - first); });
    ReplaceWith(text, "$FILE_FRAME_LENGTH$", [&] { return IntToCString(last - first + 1); });
    ReplaceWith(text, "$FILE_FRAME_RATE$", [&] { return IntToCString(rate); });
    if (context.HasActiveDocument())
        ReplaceAllIn(text, "$FILE_PLAY_STATE$", context.IsActiveDocumentPlaying() ? "1" : "0");
    if (Holds(text, "$FILE_IMAGE_WIDTH$") || Holds(text, "$FILE_IMAGE_HEIGHT$")) {
        const win::SIZE size = doc->GetImageSize();
        ReplaceAllIn(text, "$FILE_IMAGE_WIDTH$", IntToCString(size.cx));
        ReplaceAllIn(text, "$FILE_IMAGE_HEIGHT$", IntToCString(size.cy));
    }
    return text;
}

namespace {

// The pane document's points as the frame it shows puts them: the list's
// tracked records may not have followed that frame yet. `kept` holds the
// list made for it.
const IMTrackList* PointsOfShownFrame(const AnnotationPaneDoc& doc, std::unique_ptr<IMTrackList>& kept)
{
    const IMTrackList* points = doc.GetPointList();
    const MeasureDocument* measured = doc.GetMeasureDocument();
    if (!points || !measured || !points->HasTracks())
        return points;
    kept = PointsShownAt(*points, measured->GetCurrentFrameIndex());
    return kept.get();
}

} // namespace

std::string ExpandAnalysisMacros(const std::string& input, const AnnotationContext& context)
{
    const AnnotationPaneDoc* doc = context.GetPaneDoc();
    if (!doc || !HoldsMacroOnLine(input, "$ANALYSIS_"))
        return input;
    std::unique_ptr<IMTrackList> shown;
    const IMTrackList* points = PointsOfShownFrame(*doc, shown);
    const IMAnalysisList* analyses = doc->GetAnalysisList();
    if (!points || !analyses)
        return input;
    std::string text = input;
    std::vector<int64_t> probed = ProbedNumbers(text, "ANALYSIS_");
    for (int i = 0; i < analyses->GetCount(); ++i) {
        const IMAnalysisData* record = analyses->GetAt(i);
        const auto n = static_cast<int32_t>(record->id);
        if (std::find(probed.begin(), probed.end(), n) == probed.end())
            continue;
        ReplaceAllIn(text, Macro("ANALYSIS_NAME", n), record->name);
        if (Holds(text, Macro("ANALYSIS_VALUE", n)))
            ReplaceAllIn(text, Macro("ANALYSIS_VALUE", n),
                                     record->GetValueText(doc->GetMeasureDocument(), points, doc->GetCurrentImage()));
        ReplaceAllIn(text, Macro("ANALYSIS_UNIT", n), record->GetUnitText(points));
        ReplaceAllIn(text, Macro("ANALYSIS_TYPE", n), record->GetTypeText());
        probed = ProbedNumbers(text, "ANALYSIS_");
    }
    return text;
}

std::string ExpandPointMacros(const std::string& input, const AnnotationContext& context)
{
    const AnnotationPaneDoc* doc = context.GetPaneDoc();
    if (!doc || !HoldsMacroOnLine(input, "$POINT_"))
        return input;
    std::unique_ptr<IMTrackList> shown;
    const IMTrackList* points = PointsOfShownFrame(*doc, shown);
    if (!points)
        return input;
    std::string text = input;
    std::vector<int64_t> probed = ProbedNumbers(text, "POINT_");
    for (int i = 0; i < points->GetCount(); ++i) {
        const IMPointData* record = points->GetAt(i);
        const int32_t n = record->id;
        if (std::find(probed.begin(), probed.end(), n) == probed.end())
            continue;
        const bool valid = record->type != IMPointTrack || record->validInFrame != 0;
        const auto coordinate = [&](double value) { return valid ? DoubleToCString(value, 2) : std::string("-"); };
        ActualPoint actual;
        double angle = 0.0;
        if (valid && (Holds(text, Macro("POINT_X", n)) || Holds(text, Macro("POINT_Y", n)) ||
                      Holds(text, Macro("POINT_ANGLE", n)))) {
            actual = points->PointToActual(*record);
            angle = points->GetPointAngle(*record);
        }
        ReplaceWith(text, Macro("POINT_NAME", n), [&] { return record->name; });
        ReplaceWith(text, Macro("POINT_X", n), [&] { return coordinate(actual.x); });
        ReplaceWith(text, Macro("POINT_Y", n), [&] { return coordinate(actual.y); });
        ReplaceWith(text, Macro("POINT_ANGLE", n), [&] { return coordinate(angle); });
        ReplaceWith(text, Macro("POINT_RELTIME", n), [&] { return record->relTimeText; });
        ReplaceWith(text, Macro("POINT_UNIT", n), [&] { return points->GetUnit(); });
        ReplaceWith(text, Macro("POINT_TYPE", n), [&] { return record->GetTypeText(); });
        ReplaceWith(text, Macro("POINT_VALID", n), [&] { return std::string(valid ? "1" : "0"); });
        const bool screen = Holds(text, Macro("POINT_SCREEN_X", n)) || Holds(text, Macro("POINT_SCREEN_Y", n));
        if (screen) {
            win::POINT at{0, 0};
            if (valid && context.HasActiveDocument()) {
                double x = record->x;
                double y = record->y;
                if (doc->IsTrimmingEnabled()) {
                    const GdiRect trim = doc->GetTrimmingRect();
                    x -= trim.left;
                    y -= trim.top;
                }
                at = context.ImageToViewPoint(context.GetPane(), x, y);
            }
            ReplaceAllIn(text, Macro("POINT_SCREEN_X", n), valid ? IntToCString(at.x) : "-");
            ReplaceAllIn(text, Macro("POINT_SCREEN_Y", n), valid ? IntToCString(at.y) : "-");
        }
        probed = ProbedNumbers(text, "POINT_");
    }
    return text;
}

std::string ExpandGraphMacros(const std::string& input, const AnnotationContext& context)
{
    // Also the macros that take a time formula after the channel, which a
    // guard asking for "(channel)$" alone would never let through.
    static const MacroRegex guard(R"(\$GRAPH_.+\(.+\)\$)");
    if (!guard.Matches(input))
        return input;
    const AnnotationWaveData* wave = context.GetWaveData();
    if (!wave || !context.HasActiveDocument())
        return input;
    enum class Ask { FileName, Current, Max, Min, AtTime, Name };
    struct Step {
        MacroRegex regex;
        Ask ask;
        int group;
    };
    static const Step steps[] = {
        {MacroRegex(R"(\$GRAPH_FILENAME(|_CH)\((\d+)\)\$)"), Ask::FileName, 0},
        {MacroRegex(R"(\$GRAPH_CURRENT_(GT|G-T)_VALUE(|_CH)\((\d+)\)\$)"), Ask::Current, 0},
        {MacroRegex(R"(\$GRAPH_CURRENT_(GS|G-S)_VALUE(|_CH)\((\d+)\)\$)"), Ask::Current, 1},
        {MacroRegex(R"(\$GRAPH_MAX_(GT|G-T)_VALUE\((\d+)\)\$)"), Ask::Max, 0},
        {MacroRegex(R"(\$GRAPH_MAX_(GS|G-S)_VALUE\((\d+)\)\$)"), Ask::Max, 1},
        {MacroRegex(R"(\$GRAPH_MIN_(GT|G-T)_VALUE\((\d+)\)\$)"), Ask::Min, 0},
        {MacroRegex(R"(\$GRAPH_MIN_(GS|G-S)_VALUE\((\d+)\)\$)"), Ask::Min, 1},
        {MacroRegex(R"(\$GRAPH_(GT|G-T)_VALUE\((\d+),(.+)\)\$)"), Ask::AtTime, 0},
        {MacroRegex(R"(\$GRAPH_(GS|G-S)_VALUE\((\d+),(.+)\)\$)"), Ask::AtTime, 1},
        {MacroRegex(R"(\$GRAPH_(GT|G-T)_NAME(|_CH)\((\d+)\)\$)"), Ask::Name, 0},
        {MacroRegex(R"(\$GRAPH_(GS|G-S)_NAME(|_CH)\((\d+)\)\$)"), Ask::Name, 1},
    };
    const int32_t rate = context.GetActiveRecordRate();
    std::string text = input;
    std::vector<std::string> groups;
    for (int pass = 0; pass < kMaxMacroRepeats; ++pass) {
        bool found = false;
        for (const Step& step : steps) {
            std::string macro;
            std::string value;
            if (step.ask == Ask::AtTime) {
                MacroMatch m;
                if (!MatchMacroPattern(step.regex, text, 2, m))
                    continue;
                macro = m.whole;
                const double ms = EvaluateExpression(m.groups[1]) * 1000.0;
                value = ValueOrZero(wave->GetValueAt(step.group, CStringToLong(m.groups[0]), ms));
            } else {
                if (!step.regex.Search(text, groups))
                    continue;
                macro = groups[0];
                const int32_t channel = CStringToLong(groups.back());
                switch (step.ask) {
                case Ask::FileName: value = wave->GetChannelFileName(channel).value_or("-"); break;
                case Ask::Name: value = wave->GetChannelName(step.group, channel).value_or("-"); break;
                case Ask::Max: value = ValueOrZero(wave->GetMax(step.group, channel)); break;
                case Ask::Min: value = ValueOrZero(wave->GetMin(step.group, channel)); break;
                default:
                    // Without a rate there is no time to read at.
                    value = rate == 0 ? "-"
                                      : ValueOrZero(wave->GetValueAt(
                                            step.group, channel,
                                            static_cast<double>(context.GetActiveCurFrame()) / rate * 1000.0));
                }
            }
            found = true;
            ReplaceAllIn(text, macro, value);
        }
        if (!found)
            break;
    }
    return text;
}

#include "overlay/AnnotationMacros.h"
#include "overlay/AnnotationRegex.h"
#include "overlay/ExpressionEvaluator.h"

#include "foundation/TextFormat.h"

namespace {

// Runs `step` while it finds its macro, at most kMaxMacroRepeats times.
template <typename Step>
void Repeat(Step step)
{
    for (int done = 0; done < kMaxMacroRepeats && step(); ++done) {
    }
}

} // namespace

std::string ExpandStatementMacros(const std::string& input)
{
    static const MacroRegex guard(R"(\$TEXT_.+\(.+\)\$)");
    std::string text = input;
    MacroMatch m;
    if (guard.Matches(text)) {
        Repeat([&] {
            if (!MatchMacroPattern(R"(\$TEXT_REPLACE\((.+),(.+)\)\$)", text, 2, m))
                return false;
            text = ReplaceAllBounded(text, m.whole, "");
            if (m.groups[0] != m.groups[1])
                text = ReplaceAllBounded(text, m.groups[0], m.groups[1]);
            // Past the cap a replacement that grows the text does nothing.
            return text.size() < kMaxExpandedLength;
        });
        Repeat([&] {
            if (!MatchMacroPattern(R"(\$TEXT_COMPARE\((.+),(.+)\)\$)", text, 2, m))
                return false;
            text = ReplaceAllBounded(text, m.whole, m.groups[0] == m.groups[1] ? "1" : "0");
            return true;
        });
        if (MatchMacroPattern(R"(\$TEXT_FIND\((.+),(.+)\)\$)", text, 2, m))
            text = ReplaceAllBounded(text, m.whole, m.groups[0].find(m.groups[1]) != std::string::npos ? "1" : "0");
    }
    Repeat([&] {
        if (!MatchMacroPattern(R"(\$EVAL\((.+)\)\$)", text, 1, m))
            return false;
        text = ReplaceAllBounded(text, m.whole, DoubleToCString(EvaluateExpression(m.groups[0]), -1));
        return true;
    });
    Repeat([&] {
        if (!MatchMacroPattern(R"(\$IF(|NOT)\(\s*(\d+)\s*,(.+)\)\$)", text, 2, m))
            return false;
        const bool holds = CStringToLong(m.groups[0]) != 0;
        const bool shown = m.name == "IF" ? holds : !holds;
        text = ReplaceAllBounded(text, m.whole, shown ? m.groups[1] : "");
        return true;
    });
    return text;
}

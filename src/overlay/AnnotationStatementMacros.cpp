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
    static const MacroRegex replaceMacro(R"(\$TEXT_REPLACE\((.+),(.+)\)\$)");
    static const MacroRegex compareMacro(R"(\$TEXT_COMPARE\((.+),(.+)\)\$)");
    static const MacroRegex findMacro(R"(\$TEXT_FIND\((.+),(.+)\)\$)");
    static const MacroRegex evalMacro(R"(\$EVAL\((.+)\)\$)");
    static const MacroRegex ifMacro(R"(\$IF(|NOT)\(\s*(\d+)\s*,(.+)\)\$)");
    std::string text = input;
    MacroMatch m;
    if (guard.Matches(text)) {
        Repeat([&] {
            if (!MatchMacroPattern(replaceMacro, text, 2, m))
                return false;
            ReplaceAllIn(text, m.whole, "");
            if (m.groups[0] != m.groups[1])
                ReplaceAllIn(text, m.groups[0], m.groups[1]);
            // Past the cap a replacement that grows the text does nothing.
            return text.size() < kMaxExpandedLength;
        });
        Repeat([&] {
            if (!MatchMacroPattern(compareMacro, text, 2, m))
                return false;
            ReplaceAllIn(text, m.whole, m.groups[0] == m.groups[1] ? "1" : "0");
            return true;
        });
        if (MatchMacroPattern(findMacro, text, 2, m))
            ReplaceAllIn(text, m.whole, m.groups[0].find(m.groups[1]) != std::string::npos ? "1" : "0");
    }
    Repeat([&] {
        if (!MatchMacroPattern(evalMacro, text, 1, m))
            return false;
        ReplaceAllIn(text, m.whole, DoubleToCString(EvaluateExpression(m.groups[0]), -1));
        return true;
    });
    Repeat([&] {
        if (!MatchMacroPattern(ifMacro, text, 2, m))
            return false;
        const bool holds = CStringToLong(m.groups[0]) != 0;
        const bool shown = m.name == "IF" ? holds : !holds;
        ReplaceAllIn(text, m.whole, shown ? m.groups[1] : "");
        return true;
    });
    return text;
}

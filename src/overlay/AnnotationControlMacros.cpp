#include "overlay/AnnotationContext.h"
#include "overlay/AnnotationItem.h"
#include "overlay/AnnotationMacros.h"
#include "overlay/AnnotationRegex.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include "foundation/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

win::COLORREF Colour(const std::vector<std::string>& g)
{
    return static_cast<win::COLORREF>(CStringToByte(g[1]) + CStringToByte(g[2]) * 256 + CStringToByte(g[3]) * 65536);
}

int Clamp255(const std::string& number)
{
    return std::clamp<int32_t>(CStringToLong(number), 0, 255);
}

// Once-only macros rename themselves in the template so that later paints
// pass over them.
void Dispose(COverlayRect* overlay, const std::string& name)
{
    if (overlay)
        ReplaceAllIn(overlay->text, name, "SYSTEM_DISPOSED");
}

bool NonZeroIntegerPart(const std::string& number)
{
    return std::trunc(CStringToDouble(number)) != 0.0;
}

} // namespace

bool AnnotationContext::ReadAnnotationFile(const std::string& path, std::string& text) const
{
    return ReadAdfText(path, text);
}

std::string ExpandImageMacros(const std::string& input, const AnnotationContext& context, COverlayRect* overlay)
{
    static const MacroRegex guard(R"(\$IMAGE_?.*\(.+\)\$)");
    static const MacroRegex test(R"(\$IMAGE_TEST\((\d+)\)\$)");
    static const MacroRegex file(R"(\$IMAGE(|_FILE)\((.+)\)\$)");
    if (!guard.Matches(input))
        return input;
    std::string text = input;
    MacroMatch m;
    if (MatchMacroPattern(file, text, 1, m)) {
        if (overlay)
            overlay->SetImageFile(m.groups[0]);
        ReplaceAllIn(text, m.whole, "");
    }
    std::vector<std::string> g;
    if (test.Search(text, g)) {
        if (overlay) {
            const int32_t n = CStringToLong(g[1]);
            CBNLightDoc* doc = context.HasTestList() && n >= 0 && n < context.GetTestCount() ? context.GetTestDoc(n)
                                                                                               : nullptr;
            overlay->testDoc = doc;
            overlay->showTestImage = doc ? 1 : 0;
        }
        ReplaceAllIn(text, g[0], "");
    }
    return text;
}

std::string ExpandAnnotationMacros(const std::string& input, const AnnotationContext& context, OverlayList* list,
                                   COverlayRect* overlay, bool& listChanged, int& creationsLeft)
{
    static const MacroRegex create(R"(\$ANNOTATION_CREATE\((.+)\)\$)");
    if (input.find("$ANNOTATION_") == std::string::npos)
        return input;
    std::string text = input;
    MacroMatch m;
    for (int done = 0; done < kMaxMacroRepeats; ++done) {
        if (!MatchMacroPattern(create, text, 1, m))
            break;
        std::string content;
        if (list && creationsLeft > 0 && list->GetCount() < kMaxAnnotationsPerList &&
            context.ReadAnnotationFile(m.groups[0], content) && !content.empty()) {
            AnnotationItem item;
            item.FromJson(content);
            if (std::unique_ptr<COverlayRect> created = CreateAnnotationOverlay(item, kManualAnnotationName)) {
                created->visible = 1;
                created->deletable = 1;
                list->Add(std::move(created));
                --creationsLeft;
            }
        }
        ReplaceAllIn(text, m.whole, "");
        Dispose(overlay, "ANNOTATION_CREATE");
    }
    listChanged = false;
    if (text.find("$ANNOTATION_DELETE$") != std::string::npos && list && overlay && list->Contains(overlay)) {
        list->Remove(overlay, 1);
        listChanged = true;
    }
    return text;
}

std::string ExpandSetMacros(const std::string& input, COverlayRect* overlay)
{
    static const MacroRegex guard(R"(\$SET_.+\$)");
    if (!guard.Matches(input))
        return input;
    static const MacroRegex size(R"(\$SET_(|INITIAL_)SIZE\((-?\d+),(-?\d+)\)\$)");
    static const MacroRegex position(R"(\$SET_(|INITIAL_)POSITION\((-?\d+),(-?\d+)\)\$)");
    static const MacroRegex borderColour(R"(\$SET_BORDER_COLOR\((\d+),(\d+),(\d+)\)\$)");
    static const MacroRegex borderSize(R"(\$SET_BORDER_SIZE\((\d+)\)\$)");
    static const MacroRegex backColour(R"(\$SET_BG_COLOR\((\d+),(\d+),(\d+)\)\$)");
    static const MacroRegex alpha(R"(\$SET_BG_ALPHA\((\d+)\)\$)");
    static const MacroRegex fontColour(R"(\$SET_FONT_COLOR\((\d+),(\d+),(\d+)\)\$)");
    static const MacroRegex fontSize(R"(\$SET_FONT_SIZE\((\d+)\)\$)");
    static const MacroRegex visible(R"(\$SET_VISIBLE\((-?[0-9.]+)\)\$)");
    static const MacroRegex lockAspect(R"(\$SET_LOCK_ASPECT\((-?[0-9.]+)\)\$)");
    std::string text = input;
    std::vector<std::string> g;
    if (size.Search(text, g)) {
        if (overlay) {
            overlay->shape.SetWidth(CStringToLong(g[2]), 1);
            overlay->shape.SetHeight(CStringToLong(g[3]), 1);
        }
        ReplaceAllIn(text, g[0], "");
        if (g[1] == "INITIAL_")
            Dispose(overlay, "SET_INITIAL_SIZE");
    }
    if (position.Search(text, g)) {
        if (overlay)
            overlay->shape.SetPosition({CStringToLong(g[2]), CStringToLong(g[3])}, 1);
        ReplaceAllIn(text, g[0], "");
        if (g[1] == "INITIAL_")
            Dispose(overlay, "SET_INITIAL_POSITION");
    }
    const auto step = [&](const MacroRegex& regex, auto effect) {
        if (!regex.Search(text, g))
            return;
        if (overlay)
            effect();
        ReplaceAllIn(text, g[0], "");
    };
    step(borderColour, [&] { overlay->borderColor = Colour(g); });
    step(borderSize, [&] { overlay->borderWidth = CStringToLong(g[1]); });
    step(backColour, [&] { overlay->backColor = Colour(g); });
    step(alpha, [&] { overlay->alpha = Clamp255(g[1]); });
    step(fontColour, [&] { overlay->fontColor = Colour(g); });
    step(fontSize, [&] { overlay->fontSize = Clamp255(g[1]); });
    if (visible.Search(text, g) && IsNumericCString(g[1])) {
        if (overlay) {
            overlay->visible = NonZeroIntegerPart(g[1]) ? 1 : 0;
            if (!overlay->visible)
                overlay->selected = 0;
        }
        ReplaceAllIn(text, g[0], "");
    }
    if (lockAspect.Search(text, g) && IsNumericCString(g[1])) {
        if (overlay)
            overlay->lockAspect = NonZeroIntegerPart(g[1]) ? 1 : 0;
        ReplaceAllIn(text, g[0], "");
    }
    return text;
}

std::string ExpandSystemMacros(const std::string& input)
{
    std::string text = input;
    static const std::string clear = "$ANNOTATION_CLEARTEXT$";
    static const MacroRegex disposed(R"(\$SYSTEM_DISPOSED\((.+)\)\$)");
    for (int done = 0; done < kMaxMacroRepeats; ++done) {
        const size_t at = text.find(clear);
        if (at == std::string::npos)
            break;
        text = ReplaceAllBounded(text.substr(at), clear, "");
        text.erase(0, text.find_first_not_of(" \t\r\n\v\f") == std::string::npos ? text.size()
                                                                                   : text.find_first_not_of(" \t\r\n\v\f"));
    }
    if (text.find("SYSTEM_DISPOSED") != std::string::npos) {
        ReplaceAllIn(text, "$SYSTEM_DISPOSED$", "");
        MacroMatch m;
        for (int done = 0; done < kMaxMacroRepeats; ++done) {
            if (!MatchMacroPattern(disposed, text, 0, m))
                break;
            ReplaceAllIn(text, m.whole, "");
        }
    }
    return text;
}

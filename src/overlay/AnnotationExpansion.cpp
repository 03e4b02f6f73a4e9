#include "foundation/StringSplit.h"
#include "overlay/AnnotationContext.h"
#include "overlay/AnnotationMacros.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <typeinfo>

AnnotationExpansion ExpandAnnotationText(const std::string& templ, const AnnotationContext& context,
                                         OverlayList* list, COverlayRect* overlay, int& creationsLeft)
{
    AnnotationExpansion result;
    std::string text = TrimText(templ.size() > kMaxTemplateLength ? templ.substr(0, kMaxTemplateLength) : templ);
    if (text.empty())
        return result;
    // Every group needs its own word in the text: a group whose word is
    // absent is passed over without copying the text through it.
    const auto holds = [&text](const char* word) { return text.find(word) != std::string::npos; };
    // Comment stripping also joins the lines, so it runs on any text of
    // several lines.
    if (holds("\n") || text.compare(0, 2, "$$") == 0)
        text = StripMacroComments(text);
    if (holds("$APP_"))
        text = ExpandAppMacros(text, context);
    if (holds("$TEST_"))
        text = ExpandTestMacros(text, context);
    if (holds("$FILE_"))
        text = ExpandFileMacros(text, context);
    if (holds("$ANALYSIS_"))
        text = ExpandAnalysisMacros(text, context);
    if (holds("$POINT_"))
        text = ExpandPointMacros(text, context);
    if (holds("$GRAPH_"))
        text = ExpandGraphMacros(text, context);
    if (holds("$TEXT_") || holds("$EVAL(") || holds("$IF"))
        text = ExpandStatementMacros(text);
    if (holds("$IMAGE"))
        text = ExpandImageMacros(text, context, overlay);
    bool listChanged = false;
    if (holds("$ANNOTATION_"))
        text = ExpandAnnotationMacros(text, context, list, overlay, listChanged, creationsLeft);
    if (listChanged) {
        result.deleted = true;
        return result;
    }
    if (holds("$SET_"))
        text = ExpandSetMacros(text, overlay);
    if (holds("$ANNOTATION_CLEARTEXT$") || holds("SYSTEM_DISPOSED"))
        text = ExpandSystemMacros(text);
    result.text = TrimText(text);
    return result;
}

std::vector<ExpandedAnnotation> ExpandPaneAnnotations(OverlayList& list, const AnnotationContext& context)
{
    std::vector<ExpandedAnnotation> expanded;
    int creationsLeft = kMaxCreationsPerPaint;
    // Only the overlays that were there when the paint began.
    int end = list.GetCount();
    for (int i = 0; i < end && i < list.GetCount();) {
        COverlayObject* object = list.GetAt(i);
        if (!object || typeid(*object) != typeid(COverlayRect)) {
            ++i;
            continue;
        }
        auto* box = static_cast<COverlayRect*>(object);
        const AnnotationExpansion result = ExpandAnnotationText(box->text, context, &list, box, creationsLeft);
        if (result.deleted) {
            --end;
            continue;
        }
        box->rotatable = result.text.empty() ? 1 : 0;
        if (!result.text.empty())
            box->shape.SetAngle(0.0, 1);
        expanded.push_back({box, result.text});
        ++i;
    }
    return expanded;
}

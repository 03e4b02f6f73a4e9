// An annotation template from a shared ".adf" file, expanded as the layout
// expands it on every paint, against an overlay in a list and fixed sources:
// whatever the text, expansion must end quickly without exhausting the stack,
// the drawn text stays within its cap, the overlay list stays bounded, and
// the same template expanded again from the same state gives the same text.
// The item's JSON of the template must also read back unchanged.

#include "overlay/AnnotationContext.h"
#include "overlay/AnnotationItem.h"
#include "overlay/AnnotationMacros.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class FuzzPaneDoc : public AnnotationPaneDoc {
public:
    int32_t GetFirstFrame() const override { return -100; }
    int32_t GetLastFrame() const override { return 899; }
    int32_t GetCurFrame() const override { return 250; }
    int32_t GetRecordRate() const override { return 1000; }
    std::string GetFilePath() const override { return "/data/test/Cam_A.avi"; }
    win::SIZE GetImageSize() const override { return {640, 480}; }
};

class FuzzContext : public AnnotationContext {
public:
    int GetLayoutPaneCount() const override { return 4; }
    bool HasActiveDocument() const override { return true; }
    const AnnotationPaneDoc* GetPaneDoc() const override { return &doc; }
    // No file is read: a template must not reach the file system here.
    bool ReadAnnotationFile(const std::string&, std::string& text) const override
    {
        text = R"({"Text":"$ANNOTATION_CREATE(x.adf)$ $FILE_NAME$"})";
        return true;
    }
    FuzzPaneDoc doc;
};

std::string ExpandOnce(const std::string& templ, const FuzzContext& context, OverlayList& list)
{
    list.RemoveAll();
    auto box = std::make_unique<COverlayRect>("fuzz");
    box->text = templ;
    list.Add(std::move(box));
    const std::vector<ExpandedAnnotation> drawn = ExpandPaneAnnotations(list, context);
    if (list.GetCount() > 1 + kMaxCreationsPerPaint)
        std::abort();
    return drawn.empty() ? std::string("<deleted>") : drawn.front().text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string templ(reinterpret_cast<const char*>(data), size);
    const FuzzContext context;
    OverlayList list;
    const std::string first = ExpandOnce(templ, context, list);
    if (first.size() > kMaxExpandedLength)
        std::abort();
    if (ExpandOnce(templ, context, list) != first)
        std::abort();

    AnnotationItem item;
    item.Text = templ;
    AnnotationItem back;
    back.FromJson(item.ToJson());
    if (back.Text != templ)
        std::abort();
    return 0;
}

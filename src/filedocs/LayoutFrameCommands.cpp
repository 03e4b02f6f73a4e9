#include "filedocs/LayoutFrameCommands.h"

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/ThumbnailDoc.h"

#include <functional>

namespace {

void ForEachPaneDoc(const CThumbnailDoc& layout, const std::function<void(CFileCtrlDoc&)>& apply)
{
    for (int pane = 0; pane < layout.GetLayoutCount() && pane < CThumbnailDoc::kMaxPanes; ++pane)
        if (auto* doc = dynamic_cast<CFileCtrlDoc*>(layout.GetLayoutPaneDoc(pane)))
            apply(*doc);
}

bool AllPaneDocs(const CThumbnailDoc& layout, const std::function<bool(const CFileCtrlDoc&)>& test)
{
    bool all = true;
    bool any = false;
    ForEachPaneDoc(layout, [&](CFileCtrlDoc& doc) {
        any = true;
        all = all && test(doc);
    });
    return any && all;
}

void ChangeOptions(CThumbnailDoc& layout, const std::function<void(LayoutOptions&)>& change)
{
    if (LayoutPaneTable* table = layout.Panes()) {
        LayoutOptions options = table->GetOptions();
        change(options);
        table->SetOptions(options);
    }
    layout.SetLayoutStale();
}

} // namespace

void RotateAllPanes(CThumbnailDoc& layout, int angle)
{
    ForEachPaneDoc(layout, [&](CFileCtrlDoc& doc) { doc.SetRotation(static_cast<uint16_t>(angle)); });
    layout.SetLayoutStale();
}

bool AllPanesAtAngle(const CThumbnailDoc& layout, int angle)
{
    return AllPaneDocs(layout, [&](const CFileCtrlDoc& doc) { return doc.GetDisplayAngle() == angle; });
}

void FlipAllPanes(CThumbnailDoc& layout, bool topBottom)
{
    ForEachPaneDoc(layout, [&](CFileCtrlDoc& doc) {
        if (topBottom)
            doc.SetFlipTopBottom(!doc.GetFlipTopBottom());
        else
            doc.SetFlipLeftRight(!doc.GetFlipLeftRight());
    });
}

bool AllPanesFlipped(const CThumbnailDoc& layout, bool topBottom)
{
    return AllPaneDocs(layout, [&](const CFileCtrlDoc& doc) {
        return (topBottom ? doc.GetFlipTopBottom() : doc.GetFlipLeftRight()) != 0;
    });
}

void ToggleLayoutTitles(CThumbnailDoc& layout)
{
    ChangeOptions(layout, [](LayoutOptions& options) { options.showTitles = !options.showTitles; });
}

void ToggleLayoutCentring(CThumbnailDoc& layout)
{
    ChangeOptions(layout, [](LayoutOptions& options) { options.alignCenter = !options.alignCenter; });
}

bool SeekPanes(CThumbnailDoc& layout, const BlockFrame& position)
{
    return layout.SyncPanesToTime(position, layout.FrameToTime(position.frame, layout.GetRecordRate()));
}

bool CanExportVideo(const CThumbnailDoc& layout) { return !layout.PanesPort().IsIndependentPlay(); }

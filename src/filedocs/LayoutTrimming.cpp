#include "filedocs/LayoutTrimming.h"

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/ThumbnailDoc.h"
#include "overlay/GdiRect.h"
#include "overlay/RectHelpers.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

void ForEachPaneFileDoc(CThumbnailDoc& layout, const std::function<void(CFileCtrlDoc&)>& apply)
{
    std::vector<CFileCtrlDoc*> seen;
    for (int pane = 0; pane < layout.GetLayoutCount() && pane < CThumbnailDoc::kMaxPanes; ++pane) {
        auto* doc = dynamic_cast<CFileCtrlDoc*>(layout.GetLayoutPaneDoc(pane));
        // A document in two panes changes once.
        if (!doc || std::find(seen.begin(), seen.end(), doc) != seen.end())
            continue;
        seen.push_back(doc);
        apply(*doc);
    }
}

void WholePictureWhenEmpty(CFileCtrlDoc& doc)
{
    const win::RECT r = doc.GetTrimRect();
    if (r.right - r.left != 0 && r.bottom - r.top != 0)
        return;
    int32_t width = 0;
    int32_t height = 0;
    doc.GetImageSize(width, height);
    doc.SetTrimRect({0, 0, width, height});
}

} // namespace

void EnableTrimmingAllPanes(CThumbnailDoc& layout)
{
    ForEachPaneFileDoc(layout, [](CFileCtrlDoc& doc) { doc.SetTrimEnabled(true); });
    layout.SetGeometryStale();
}

void EditTrimmingAllPanes(CThumbnailDoc& layout)
{
    bool allEditing = true;
    bool any = false;
    ForEachPaneFileDoc(layout, [&](CFileCtrlDoc& doc) {
        any = true;
        allEditing = allEditing && doc.IsTrimEditing();
    });
    if (!any)
        return;
    ForEachPaneFileDoc(layout, [&](CFileCtrlDoc& doc) {
        WholePictureWhenEmpty(doc);
        doc.SetTrimEnabled(false);
        doc.SetTrimEditing(!allEditing);
    });
    layout.SetGeometryStale();
}

void TogglePaneTrimming(CFileCtrlDoc& doc)
{
    WholePictureWhenEmpty(doc);
    doc.SetTrimEditing(false);
    doc.SetTrimEnabled(!doc.IsTrimEnabled());
}

bool TogglePaneTrimEditing(CFileCtrlDoc& doc)
{
    WholePictureWhenEmpty(doc);
    const bool wasEnabled = doc.IsTrimEnabled();
    doc.SetTrimEditing(!doc.IsTrimEditing());
    doc.SetTrimEnabled(false);
    return wasEnabled;
}

int TrimHandleAt(const LiveBackParam& geometry, int pane, const win::RECT& area, win::POINT view)
{
    const GdiRect shown = GdiRect::FromWin(geometry.ImageRectToView(pane, area));
    const int handle = HitRectHandle(shown, view);
    if (handle >= 0)
        return handle;
    return shown.PtIn(view) ? 9 : -1;
}

win::RECT DragTrimArea(const win::RECT& start, int handle, win::POINT delta, bool keepAspect, int32_t width,
                       int32_t height)
{
    GdiRect r = GdiRect::FromWin(start);
    // Handle 4 is the centre: it moves the area like the body.
    ResizeRectByHandle(r, handle == 4 ? 9 : handle, delta, keepAspect ? 1 : 0, 1);
    r.Normalize();
    return ClampRectInto(r, GdiRect(0, 0, width, height)).ToWin();
}

win::SIZE TrimBounds(const CFileCtrlDoc& doc)
{
    int32_t width = 0;
    int32_t height = 0;
    doc.GetSourceImageSize(width, height);
    if ((doc.GetDisplayAngle() - doc.GetConvertAngle()) % 180 != 0)
        std::swap(width, height);
    return {width, height};
}

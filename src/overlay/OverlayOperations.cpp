#include "overlay/OverlayOperations.h"

#include "overlay/OverlayHost.h"
#include "overlay/OverlayList.h"

#include <vector>

namespace {

// Every list open for a change, the layout's under its picture lock.
std::vector<OverlayListEdit> AllLists()
{
    std::vector<OverlayListEdit> lists;
    const OverlayHost* host = GetOverlayHost();
    if (host == nullptr)
        return lists;
    for (int i = 0; i < host->GetDocCount(); ++i)
        if (OverlayList* list = host->GetDocOverlayList(i))
            lists.emplace_back(list);
    if (host->HasLayout())
        for (int pane = 0; pane < 4; ++pane)
            if (OverlayListEdit list = host->EditPaneOverlayList(pane))
                lists.push_back(std::move(list));
    return lists;
}

} // namespace

bool OverlayMouseAction(int pane, int action, const win::POINT& p, int aspectKey)
{
    const OverlayHost* host = GetOverlayHost();
    if (host == nullptr)
        return false;
    bool repaint = false;
    if (OverlayList* list = host->GetPaneDocOverlayList(pane))
        repaint = list->MouseAction(pane, action, p, aspectKey);
    if (host->HasLayout()) {
        for (int i = 0; i < host->GetShownPaneCount(); ++i)
            if (OverlayListEdit list = host->EditPaneOverlayList(i))
                repaint = list->MouseAction(i, action, p, aspectKey) || repaint;
    }
    return repaint;
}

COverlayObject* GetSelectedOverlay()
{
    for (const OverlayListEdit& list : AllLists())
        if (COverlayObject* obj = list->GetSelected())
            return obj;
    return nullptr;
}

bool DeselectAllOverlays()
{
    bool any = false;
    for (const OverlayListEdit& list : AllLists())
        any = list->DeselectAll() || any;
    return any;
}

std::unique_ptr<COverlayObject> RemoveOverlayEverywhere(const COverlayObject* obj, int deleteIt)
{
    // An object lives in one list at most, so the search ends where it is found.
    for (const OverlayListEdit& list : AllLists())
        if (list->Contains(obj))
            return list->Remove(obj, deleteIt);
    return nullptr;
}

void RemoveAllOverlays()
{
    for (const OverlayListEdit& list : AllLists())
        list->RemoveAll();
}

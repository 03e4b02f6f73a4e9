#include "overlay/OverlayOperations.h"

#include "overlay/OverlayHost.h"
#include "overlay/OverlayList.h"

#include <functional>
#include <vector>

namespace {

// Every list open for a change: the documents' own (drawn only by their
// views, on this thread) and the layout's panes', under its picture lock
// while this lives.
class AllLists {
public:
    AllLists()
    {
        const OverlayHost* host = GetOverlayHost();
        if (host == nullptr)
            return;
        for (int i = 0; i < host->GetDocCount(); ++i)
            if (OverlayList* list = host->GetDocOverlayList(i))
                docs_.push_back(list);
        if (host->HasLayout())
            for (int pane = 0; pane < 4; ++pane)
                if (OverlayListEdit list = host->EditPaneOverlayList(pane))
                    panes_.push_back(std::move(list));
    }
    // Calls `visit` on each list until it answers true; whether one did.
    bool Any(const std::function<bool(OverlayList&)>& visit) const
    {
        for (OverlayList* list : docs_)
            if (visit(*list))
                return true;
        for (const OverlayListEdit& list : panes_)
            if (visit(*list))
                return true;
        return false;
    }

private:
    std::vector<OverlayList*> docs_;
    std::vector<OverlayListEdit> panes_;
};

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
    COverlayObject* selected = nullptr;
    AllLists().Any([&](OverlayList& list) { return (selected = list.GetSelected()) != nullptr; });
    return selected;
}

bool DeselectAllOverlays()
{
    bool any = false;
    AllLists().Any([&](OverlayList& list) {
        any = list.DeselectAll() || any;
        return false;
    });
    return any;
}

std::unique_ptr<COverlayObject> RemoveOverlayEverywhere(const COverlayObject* obj, int deleteIt)
{
    // An object lives in one list at most, so the search ends where it is found.
    std::unique_ptr<COverlayObject> removed;
    AllLists().Any([&](OverlayList& list) {
        if (!list.Contains(obj))
            return false;
        removed = list.Remove(obj, deleteIt);
        return true;
    });
    return removed;
}

void RemoveAllOverlays()
{
    AllLists().Any([](OverlayList& list) {
        list.RemoveAll();
        return false;
    });
}

#pragma once

// What a document knows of the windows that show it: a list of views it can
// ask to refresh. The views are widgets that implement DocumentView; the
// document owns a ViewList and never sees a widget type.
//
// Views are added and removed, and UpdateAllViews is called, on the user-
// interface thread only; other threads post a message instead.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui {

class DocumentView {
public:
    virtual ~DocumentView() = default;
    // The document changed. sender is the view that caused the change (it has
    // already updated itself), hint and object say what changed; both are 0
    // when the whole view should refresh.
    virtual void OnUpdate(DocumentView* sender, intptr_t hint, void* object) = 0;
};

class ViewList {
public:
    // A view is listed once; adding it again changes nothing.
    void AddView(DocumentView* view)
    {
        if (view && std::find(views_.begin(), views_.end(), view) == views_.end())
            views_.push_back(view);
    }

    void RemoveView(DocumentView* view)
    {
        views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
    }

    size_t ViewCount() const { return views_.size(); }

    // Views in the order they were added; null past the end.
    DocumentView* View(size_t index) const { return index < views_.size() ? views_[index] : nullptr; }

    // Tells every view except the sender. A view may remove itself or others
    // from the list while being told; views added meanwhile are not told.
    void UpdateAllViews(DocumentView* sender = nullptr, intptr_t hint = 0, void* object = nullptr)
    {
        const std::vector<DocumentView*> snapshot = views_;
        for (DocumentView* view : snapshot) {
            if (view == sender)
                continue;
            // Skip views that an earlier OnUpdate removed (a closing frame).
            if (std::find(views_.begin(), views_.end(), view) == views_.end())
                continue;
            view->OnUpdate(sender, hint, object);
        }
    }

private:
    std::vector<DocumentView*> views_;
};

} // namespace ui

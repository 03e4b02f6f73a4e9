#pragma once

// What the window framework needs of a document, without any widget type: a
// command target on the route, the list of views that show it, and opening
// and closing. A document kind derives from it; its template creates it and
// owns it through a shared pointer, so whoever reads the document outside the
// user interface's own calls keeps it alive with a copy.

#include "platform/app/CommandTarget.h"
#include "platform/app/ViewList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ui {

class Document : public CommandTarget, public std::enable_shared_from_this<Document> {
public:
    // Reads the file; false leaves the document unusable, and the template
    // then destroys it.
    virtual bool OnOpenDocument(const std::string& path)
    {
        path_ = path;
        return true;
    }
    // A new, untitled document.
    virtual bool OnNewDocument() { return true; }
    // Called once before the document goes away, its frames already closed.
    virtual void OnCloseDocument() {}
    // The one way a document's windows close: closeWindows runs (it may end
    // the document's entry in its template) unless the document must stay
    // open for now; then false, and the document asks for the close again
    // when it can. User-interface thread.
    virtual bool CarryOutClose(uintptr_t how, const std::function<void()>& closeWindows)
    {
        (void)how;
        closeWindows();
        return true;
    }

    const std::string& PathName() const { return path_; }
    ViewList& Views() { return views_; }

private:
    std::string path_;
    ViewList views_;
};

} // namespace ui

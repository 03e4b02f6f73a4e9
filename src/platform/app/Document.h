#pragma once

// What the window framework needs of a document, without any widget type: a
// command target on the route, the list of views that show it, and opening
// and closing. A document kind derives from it; its template creates it.

#include "platform/app/CommandTarget.h"
#include "platform/app/ViewList.h"

#include <string>

namespace ui {

class Document : public CommandTarget {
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

    const std::string& PathName() const { return path_; }
    ViewList& Views() { return views_; }

private:
    std::string path_;
    ViewList views_;
};

} // namespace ui

#pragma once

// What the start-up and the main frame need of the documents: registering
// the document templates in their fixed order, opening a file as a
// document, a document's kind, and closing everything. The
// document layer implements it; until then nothing is registered and
// nothing opens.

#include <string>

namespace ui {
class Document;
}

class OpenPort {
public:
    virtual ~OpenPort() = default;

    // Recorded-data file, AVI, thumbnail layout, BMP, JPEG, TIFF, WMV, wave.
    virtual void RegisterDocTemplates() {}
    // Opens the file through the template that takes it; false when none did.
    virtual bool OpenDocumentFile(const std::string& /*path*/) { return false; }
    // A document's kind code (2: the thumbnail layout of an open test); -1
    // for a document the layer does not know.
    virtual int DocumentKind(const ui::Document& /*document*/) const { return -1; }
    // Closes every test and document, as Close All does.
    virtual void CloseAll() {}
};

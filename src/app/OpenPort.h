#pragma once

// What the start-up and the main frame need of the documents: registering
// the document templates in their fixed order, opening a file as a
// document, a document's kind, and closing everything. The
// document layer implements it; until then nothing is registered and
// nothing opens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBNLightDoc;
class LayoutPanesPort;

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
    // Closes the documents of the template at that index of the registry;
    // nothing for an index without a template (every camera kind).
    virtual void CloseDocsOfTemplate(int /*index*/) {}

    // ---- the documents of an open test ----
    // A recording opened without a window of its own, at its first frame;
    // null when it cannot be opened (the user has been told).
    virtual CBNLightDoc* OpenRecording(const std::string& /*path*/) { return nullptr; }
    // The layout window's document while one is open.
    virtual CBNLightDoc* LayoutDoc() const { return nullptr; }
    // A new layout window whose panes are read from `panes`; null when none
    // can be made.
    virtual CBNLightDoc* OpenLayout(std::shared_ptr<LayoutPanesPort> /*panes*/) { return nullptr; }
    virtual void CloseLayouts() {}
    // The documents of the recording kinds: TIFF, JPEG, BMP, AVI, WMV and
    // recorded data, in this order.
    virtual void CloseRecordings() {}
    // One document, through its close request.
    virtual void CloseDocument(CBNLightDoc* /*doc*/) {}

    // ---- a recording converted without the user ----
    // A recording opened without a window of its own, turned and mirrored
    // as given; null when it cannot be opened.
    virtual CBNLightDoc* OpenRecordingTurned(const std::string& /*path*/, int16_t /*rotation*/,
                                             bool /*flipTopBottom*/, bool /*flipLeftRight*/)
    {
        return nullptr;
    }
    // Every open document, of every kind.
    virtual std::vector<CBNLightDoc*> OpenDocuments() const { return {}; }
};

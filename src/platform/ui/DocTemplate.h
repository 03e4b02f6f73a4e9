#pragma once

// One kind of document and the windows that show it: how to make the
// document, its child frame and its view, and the menus shown while one of
// its frames is active. The template owns its open documents; a document
// goes when its last frame closes. It is a command target on the route, after
// the document and before the child frame.

#include "platform/app/CommandTable.h"
#include "platform/app/CommandTarget.h"
#include "platform/app/Document.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QList>

class QMenu;
class QWidget;

namespace ui {

class ChildFrameBase;
class MainFrameBase;
class ViewBase;

class DocTemplate : public CommandTarget {
public:
    struct Parts {
        int kind = 0;
        std::function<std::unique_ptr<Document>()> makeDocument;
        // The frame for a document (its view is made by the frame, through
        // makeView); null gives a plain child frame.
        std::function<ChildFrameBase*(Document&, DocTemplate&)> makeFrame;
        std::function<ViewBase*(Document&, QWidget* parent)> makeView;
        // Menus while one of this kind's frames is active; empty: the main
        // frame's own.
        MenuItems menu;
    };

    explicit DocTemplate(Parts parts);
    ~DocTemplate() override;
    DocTemplate(const DocTemplate&) = delete;
    DocTemplate& operator=(const DocTemplate&) = delete;

    int Kind() const { return parts_.kind; }
    const MenuItems& Menu() const { return parts_.menu; }

    // Opens the file (an empty path: a new, untitled document) in a new
    // child frame of the main frame; the frame is shown when makeVisible.
    // Null when the document refuses the file (or its open throws) or a
    // window cannot be made.
    Document* OpenDocumentFile(const std::string& path, bool makeVisible, MainFrameBase& mainFrame);

    // Open documents in opening order.
    std::vector<Document*> Documents() const;
    // Closes every document through its close protocol (Document::
    // CarryOutClose): a document that must stay open for now keeps its frames
    // and closes later by itself. False when one stayed open.
    bool CloseAllDocuments();
    // Ends every frame now, whatever the documents say: for the end of the
    // program only. A document still held by a reader lives on with it.
    void EndAllDocuments();

    // The view made by the template's view maker (null without one).
    ViewBase* MakeView(Document& document, QWidget* parent) const;

    // Frames report their start and end here; the document goes with its
    // last frame.
    void FrameMade(ChildFrameBase* frame, Document& document);
    void FrameGone(ChildFrameBase* frame, Document& document);

    // The menus built for this kind, kept while the template lives.
    QList<QMenu*>& BuiltMenus() { return menus_; }

private:
    // The document's open or new; false also for whatever the open throws.
    static bool ReadDocument(Document& document, const std::string& path);
    // Deletes the document's frames; the last one's end removes its entry.
    void CloseFrames(const Document& document);

    struct Open {
        std::shared_ptr<Document> document;
        std::vector<ChildFrameBase*> frames;
    };

    Parts parts_;
    std::vector<Open> open_;
    QList<QMenu*> menus_;
};

} // namespace ui

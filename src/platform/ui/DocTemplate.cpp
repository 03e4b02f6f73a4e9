#include "platform/ui/DocTemplate.h"

#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/MainFrameBase.h"

#include <QMdiArea>

#include <algorithm>

namespace ui {

DocTemplate::DocTemplate(Parts parts) : parts_(std::move(parts)) {}

DocTemplate::~DocTemplate()
{
    EndAllDocuments();
}

bool DocTemplate::ReadDocument(Document& document, const std::string& path)
{
    // What a kind's reader throws on a file it cannot take (a count beyond
    // memory, a text that is no time, an index out of range) is that file's
    // failed open, which the caller reports naming the file; the document,
    // never listed, goes with it.
    try {
        return path.empty() ? document.OnNewDocument() : document.OnOpenDocument(path);
    } catch (...) {
        return false;
    }
}

Document* DocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible, MainFrameBase& mainFrame)
{
    if (!parts_.makeDocument)
        return nullptr;
    std::shared_ptr<Document> document = parts_.makeDocument();
    if (!document || !ReadDocument(*document, path))
        return nullptr;
    Document* raw = document.get();
    open_.push_back({std::move(document), {}});
    ChildFrameBase* frame = parts_.makeFrame ? parts_.makeFrame(*raw, *this) : new ChildFrameBase(*raw, *this);
    if (!frame || !frame->OnCreateClient()) {
        delete frame; // a frame that made no client never reached the area
        auto it = std::find_if(open_.begin(), open_.end(), [raw](const Open& o) { return o.document.get() == raw; });
        if (it != open_.end() && it->frames.empty()) {
            raw->OnCloseDocument();
            open_.erase(it);
        }
        return nullptr;
    }
    mainFrame.MdiArea()->addSubWindow(frame); // the area owns the frame
    if (makeVisible)
        frame->ActivateFrame();
    return raw;
}

std::vector<Document*> DocTemplate::Documents() const
{
    std::vector<Document*> out;
    for (const Open& o : open_)
        out.push_back(o.document.get());
    return out;
}

void DocTemplate::CloseFrames(const Document& document)
{
    for (;;) {
        auto it = std::find_if(open_.begin(), open_.end(), [&](const Open& o) { return o.document.get() == &document; });
        if (it == open_.end())
            return;
        if (it->frames.empty()) {
            const std::shared_ptr<Document> closing = std::move(it->document);
            open_.erase(it);
            closing->OnCloseDocument();
            return;
        }
        ChildFrameBase* frame = it->frames.front();
        frame->EndActivation();
        delete frame;
    }
}

bool DocTemplate::CloseAllDocuments()
{
    // Copies: closing changes the list, and a document must outlive its own
    // close.
    std::vector<std::shared_ptr<Document>> documents;
    for (const Open& o : open_)
        documents.push_back(o.document);
    bool all = true;
    for (const std::shared_ptr<Document>& document : documents)
        all &= document->CarryOutClose(0, [this, &document] { CloseFrames(*document); });
    return all;
}

void DocTemplate::EndAllDocuments()
{
    while (!open_.empty()) {
        const std::shared_ptr<Document> first = open_.front().document;
        CloseFrames(*first);
    }
}

ViewBase* DocTemplate::MakeView(Document& document, QWidget* parent) const
{
    return parts_.makeView ? parts_.makeView(document, parent) : nullptr;
}

void DocTemplate::FrameMade(ChildFrameBase* frame, Document& document)
{
    for (Open& o : open_)
        if (o.document.get() == &document)
            o.frames.push_back(frame);
}

void DocTemplate::FrameGone(ChildFrameBase* frame, Document& document)
{
    auto it = std::find_if(open_.begin(), open_.end(), [&](const Open& o) { return o.document.get() == &document; });
    if (it == open_.end())
        return;
    std::erase(it->frames, frame);
    if (it->frames.empty()) {
        // Moved out first: closing may ask the template about its documents.
        const std::shared_ptr<Document> closing = std::move(it->document);
        open_.erase(it);
        closing->OnCloseDocument();
    }
}

} // namespace ui

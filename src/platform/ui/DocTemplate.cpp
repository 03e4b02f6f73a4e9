#include "platform/ui/DocTemplate.h"

#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/MainFrameBase.h"

#include <QMdiArea>

#include <algorithm>

namespace ui {

DocTemplate::DocTemplate(Parts parts) : parts_(std::move(parts)) {}

DocTemplate::~DocTemplate()
{
    CloseAllDocuments();
}

Document* DocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible, MainFrameBase& mainFrame)
{
    if (!parts_.makeDocument)
        return nullptr;
    std::unique_ptr<Document> document = parts_.makeDocument();
    if (!document || !(path.empty() ? document->OnNewDocument() : document->OnOpenDocument(path)))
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

void DocTemplate::CloseAllDocuments()
{
    // Frames are deleted one by one; each end removes its entry.
    while (!open_.empty()) {
        Open& first = open_.front();
        if (first.frames.empty()) {
            first.document->OnCloseDocument();
            open_.erase(open_.begin());
            continue;
        }
        ChildFrameBase* frame = first.frames.front();
        frame->EndActivation();
        delete frame;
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
        std::unique_ptr<Document> closing = std::move(it->document);
        open_.erase(it);
        closing->OnCloseDocument();
    }
}

} // namespace ui

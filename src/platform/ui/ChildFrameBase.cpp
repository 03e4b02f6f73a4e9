#include "platform/ui/ChildFrameBase.h"

#include "platform/app/Document.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/KeyPreFilter.h"
#include "platform/ui/ViewBase.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace ui {

ChildFrameBase::ChildFrameBase(Document& document, DocTemplate& docTemplate)
    : document_(document), template_(docTemplate)
{
    setAttribute(Qt::WA_DeleteOnClose);
    template_.FrameMade(this, document_);
    new KeyPreFilter(this, [this](QKeyEvent* key) { return PreTranslateKey(key); }); // owned by this frame
}

ChildFrameBase::~ChildFrameBase()
{
    // The views go first: they leave the document's view list, and the
    // document may go with this frame.
    delete widget();
    template_.FrameGone(this, document_);
}

bool ChildFrameBase::OnCreateClient()
{
    ViewBase* view = template_.MakeView(document_, this);
    if (!view)
        return false;
    setWidget(view);
    SetActiveView(view);
    return true;
}

void ChildFrameBase::ActivateFrame()
{
    showMaximized();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void ChildFrameBase::OnMdiActivate(bool active)
{
    active_ = active;
}

void ChildFrameBase::EndActivation()
{
    if (active_)
        OnMdiActivate(false);
}

void ChildFrameBase::SetActiveView(ViewBase* view)
{
    activeView_ = view;
}

void ChildFrameBase::FillRoute(FrameRoute& route)
{
    route.view = activeView_.data();
    route.document = &document_;
    route.documentTemplate = &template_;
    route.childFrame = this;
}

bool ChildFrameBase::PreTranslateKey(QKeyEvent*)
{
    return false;
}

void ChildFrameBase::closeEvent(QCloseEvent* event)
{
    if (!OnClose()) {
        event->ignore();
        return;
    }
    EndActivation();
    QMdiSubWindow::closeEvent(event);
}

} // namespace ui

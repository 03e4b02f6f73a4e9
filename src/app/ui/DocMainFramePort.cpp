#include "app/ui/DocMainFramePort.h"

#include "app/ui/DuVozeApp.h"
#include "app/ui/MainFrame.h"
#include "docview/BNLightDoc.h"
#include "platform/ui/ChildFrameBase.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

void DocMainFramePort::EnableSysMenuClose(bool enable)
{
    if (CMainFrame* frame = GetMainFrame())
        frame->setWindowFlag(Qt::WindowCloseButtonHint, enable);
}

void DocMainFramePort::PumpMessages() { QCoreApplication::processEvents(); }

void DocMainFramePort::CloseDocument(CBNLightDoc& doc)
{
    CMainFrame* mainFrame = GetMainFrame();
    if (!mainFrame)
        return;
    // A document its template has already let go of is on its way out.
    const std::vector<CBNLightDoc*> open = openDocuments_();
    if (std::find(open.begin(), open.end(), &doc) == open.end())
        return;
    // The frames go once the caller has returned: it may run inside one.
    for (QMdiSubWindow* window : mainFrame->MdiArea()->subWindowList()) {
        auto* frame = dynamic_cast<ui::ChildFrameBase*>(window);
        if (frame && &frame->GetDocument() == static_cast<ui::Document*>(&doc))
            frame->close();
    }
}

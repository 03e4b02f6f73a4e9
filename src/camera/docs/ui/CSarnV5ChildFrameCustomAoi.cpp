// The fifth-generation frame's custom AE-area box on the camera panel: the
// image's current tool ends before the camera's custom area is set on the
// image.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CSarnV5Doc.h"
#include "docview/CameraMenuCommandIds.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/PosInView.h"
#include "platform/app/CommandUpdate.h"

#include <QAbstractButton>

void CSarnV5ChildFrame::OnCustomAoi()
{
    CDevCtlDoc* doc = GetActiveDocument();
    auto* box = qobject_cast<QAbstractButton*>(GetCameraPanelControl(kCmdCustomAoi));
    if (!doc || !box || !box->isChecked())
        return;
    // The tool's own command ends it (the zoom tool leaves the fitted
    // picture too); a picture still fitted to the window leaves it.
    if (CPosInView* view = GetPosInView()) {
        if (view->toolMode == CPosInView::ToolZoom)
            OnImageTool(kCmdZoomTool);
        else if (view->toolMode == CPosInView::ToolHand || view->toolMode == CPosInView::ToolHandDragging)
            OnImageTool(kCmdHandTool);
        if (view->fitMode == CPosInView::FitToWindowMode)
            OnImageTool(kCmdFullScreen);
    }
    doc->StartCustomAeArea();
}

void CSarnV5ChildFrame::OnUpdateCustomAoi(ui::CommandUpdate& cmd)
{
    CDevCtlDoc* doc = GetActiveDocument();
    if (!doc || !doc->IsConnected() || doc->GetAeAreaText().empty() || !doc->Host().LiveEnabled()) {
        cmd.SetCheck(0);
        cmd.Enable(false);
        return;
    }
    const CSarnV5Doc* v5 = GetV5Document();
    cmd.SetCheck(v5 && v5->IsMeasuring() ? 1 : 0);
    cmd.Enable(doc->IsView());
}

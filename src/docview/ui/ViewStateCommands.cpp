#include "docview/ui/ViewStateCommands.h"
#include "docview/FrameCommandIds.h"

#include "docview/BNLightDoc.h"
#include "docview/ChildFrameRules.h"
#include "docview/PlaybarIds.h"
#include "docview/ZoomWord.h"
#include "docview/ui/PosInView.h"

ViewStateCommands::ViewStateCommands(std::unique_ptr<ViewStateHost> host) : host_(std::move(host)) {}

int ViewStateCommands::ZoomPercent() const
{
    if (CPosInView* view = host_->ZoomView())
        return ::ZoomPercent(ZoomNumerator(view->Control().zoom), ZoomDenominator(view->Control().zoom));
    return 0;
}

void ViewStateCommands::SetFullScreenMode(bool on, CBNLightDoc* doc)
{
    CPosInView* view = host_->ZoomView();
    bool left = false;
    if (doc && view) {
        if (view->fitMode == CPosInView::FitToWindowMode && !on) {
            view->SetZoom(ZoomNumerator(savedZoom_), ZoomDenominator(savedZoom_), true);
            view->UpdateScrollOrigin(savedScroll_.x(), savedScroll_.y(), true);
            view->fitMode = CPosInView::FitFree;
            left = true;
        } else if (view->fitMode != CPosInView::FitToWindowMode && on) {
            savedZoom_ = view->Control().zoom;
            savedScroll_ = {view->Control().imageOrigin.x, view->Control().imageOrigin.y};
            view->fitMode = CPosInView::FitToWindowMode;
            view->FitToWindow();
        }
    }
    // The zoom box is for a free zoom only.
    host_->EnableZoomBox(left);
    CBNLightDoc::AppSettings().SetFullScreen(on);
}

void ViewStateCommands::ToggleFullScreen()
{
    // Every kind of image view fits its picture to the window; a second
    // time brings back the zoom in force before.
    CPosInView* view = host_->ZoomView();
    if (!view)
        return;
    SetFullScreenMode(view->fitMode != CPosInView::FitToWindowMode, host_->ViewDoc());
    host_->ShowZoomBoxPercent(ZoomPercent());
}

void ViewStateCommands::ApplyHandTool()
{
    CPosInView* view = host_->ZoomView();
    if (!view || !host_->ViewDoc())
        return;
    const bool off = view->toolMode == CPosInView::ToolHand || view->toolMode == CPosInView::ToolHandDragging;
    host_->CheckToolButton(kCmdHandTool, !off);
    view->toolMode = off ? CPosInView::ToolPointer : CPosInView::ToolHand;
    view->setFocus();
}

void ViewStateCommands::ApplyZoomTool()
{
    CPosInView* view = ViewLeavingFit();
    if (!view)
        return;
    const bool off = view->toolMode == CPosInView::ToolZoom;
    host_->CheckToolButton(kCmdZoomTool, !off);
    view->toolMode = off ? CPosInView::ToolPointer : CPosInView::ToolZoom;
    view->setFocus();
}

CPosInView* ViewStateCommands::ViewLeavingFit()
{
    CPosInView* view = host_->ZoomView();
    if (view && view->fitMode == CPosInView::FitToWindowMode)
        ToggleFullScreen();
    return view;
}

void ViewStateCommands::ZoomIn()
{
    if (CPosInView* view = ViewLeavingFit()) {
        view->ZoomIn();
        host_->ShowZoomBoxPercent(ZoomPercent());
    }
}

void ViewStateCommands::ZoomOut()
{
    if (CPosInView* view = ViewLeavingFit()) {
        view->ZoomOut();
        host_->ShowZoomBoxPercent(ZoomPercent());
    }
}

void ViewStateCommands::ZoomTo100()
{
    CPosInView* view = ViewLeavingFit();
    if (!view)
        return;
    const win::POINT centre = view->GetViewCentre();
    view->SetZoom(1, 1, true);
    view->CenterOn(centre.x, centre.y);
    host_->ShowZoomBoxPercent(100);
}

void ViewStateCommands::ZoomBoxLeft()
{
    CPosInView* view = host_->ZoomView();
    const std::optional<std::string> text = host_->ZoomBoxText();
    if (!view || !text || *text == std::to_string(ZoomPercent()))
        return;
    host_->CommitZoomBox(*text);
    view->fitMode = CPosInView::FitFree;
}

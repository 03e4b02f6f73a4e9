// The fifth-generation frame's block boxes on the playback bar: a block
// chosen moves the current, start or end position into it while the bar
// (boxes, frame edits, slider) and the detail button take no other input;
// and the event marks on the camera's positions.

#include "camera/docs/ui/CSarnV5ChildFrame.h"

#include "camera/docs/CDevCtlDoc.h"
#include "docview/ChildFrameRules.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/ToolBarkt.h"

#include <QComboBox>

void CSarnV5ChildFrame::OnBlockChange(uint32_t id)
{
    if (!GetActiveDocument())
        return;
    EnablePlaybackBar(false);
    // The bar's own block box clamps the frame into the block and takes it.
    CBNLightChildFrame::OnCommand(id);
    EnablePlaybackBar(true);
}

void CSarnV5ChildFrame::EnablePlaybackBar(bool enable)
{
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!bar)
        return;
    for (int id : {BarIds::kCurBlock, BarIds::kStartBlock, BarIds::kEndBlock}) {
        auto* combo = BarControlAs<QComboBox>(bar, id);
        // A box without a choice stays as it is.
        if (combo && combo->count() > 1)
            combo->setEnabled(enable);
    }
    for (int id : {BarIds::kCurFrame, BarIds::kStartFrame, BarIds::kEndFrame})
        EnableBarControl(bar, id, enable);
    bar->EnableSlider(enable);
    EnableDetailButton(enable);
}

void CSarnV5ChildFrame::OnEventMarkDisplay()
{
    CBNLightDoc::AppSettings().SetShowFrameMark(!CBNLightDoc::AppSettings().GetShowFrameMark());
    CDevCtlDoc* doc = GetActiveDocument();
    if (doc && !doc->IsPlayDataUnavailable())
        doc->SetCameraCurrentFrame(doc->GetCurFrame());
}

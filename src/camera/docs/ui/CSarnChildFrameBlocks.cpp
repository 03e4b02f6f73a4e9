// The third-generation frame's block boxes on the main bar and the event
// marks shown on its positions.

#include "camera/docs/ui/CSarnChildFrame.h"

#include "camera/docs/CSarnDoc.h"
#include "docview/ChildFrameRules.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/ToolBarkt.h"

void CSarnChildFrame::OnBlockSelector(uint32_t id)
{
    CToolBarkt* bar = GetMainPlayToolBar();
    const int edits[] = {BarIds::kCurFrame, BarIds::kStartFrame, BarIds::kEndFrame};
    for (int edit : edits)
        EnableBarControl(bar, edit, false);
    // The playback bar's own block box clamps the frame into the chosen
    // block and writes it back.
    CBNLightChildFrame::OnCommand(id);
    for (int edit : edits)
        EnableBarControl(bar, edit, true);
}

void CSarnChildFrame::OnEventMarkDisplay()
{
    CBNLightDoc::AppSettings().SetShowFrameMark(!CBNLightDoc::AppSettings().GetShowFrameMark());
    CSarnDoc* doc = GetSarnDocument();
    if (doc)
        doc->ReapplyPlayPosition();
}

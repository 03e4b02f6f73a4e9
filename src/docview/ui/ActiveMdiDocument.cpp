#include "docview/ui/ActiveMdiDocument.h"

#include "docview/BNLightDoc.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/MainFrameBase.h"

CBNLightDoc* GetActiveMdiDocument(const ui::MainFrameBase& frame)
{
    ui::ChildFrameBase* child = frame.ActiveFrame();
    return child ? dynamic_cast<CBNLightDoc*>(&child->GetDocument()) : nullptr;
}

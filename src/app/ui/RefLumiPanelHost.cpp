#include "app/ui/RefLumiPanelHost.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/RefLumiSetup.h"
#include "camera/docs/ui/CameraOperationDlgs.h"

#include <algorithm>

CRefLumiSetupDlg& RefLumiPanelHost::Panel()
{
    if (panel_.isNull()) {
        panel_ = new CRefLumiSetupDlg(&parent_); // owned by the main frame
        panel_->SetCameras(cameras_, current_);
    }
    return *panel_;
}

void RefLumiPanelHost::UpdateRefLumiSetupDlg()
{
    Panel().UpdateIndividualButton();
}

void RefLumiPanelHost::OpenRefLumiSetupDlg()
{
    UpdateRefLumiSetupDlg();
    Panel().show();
    Panel().raise();
}

void RefLumiPanelHost::HideRefLumiSetupDlg() { Panel().hide(); }

bool RefLumiPanelHost::NoCameraInManual() const
{
    const std::vector<CDevCtlDoc*> docs = cameras_ ? cameras_() : std::vector<CDevCtlDoc*>{};
    return std::none_of(docs.begin(), docs.end(),
                        [](CDevCtlDoc* doc) { return doc && doc->IsConnected() && PassesRefLumiTest(*doc); });
}

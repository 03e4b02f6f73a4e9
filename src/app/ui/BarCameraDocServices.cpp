#include "app/ui/BarCameraDocServices.h"

#include "app/OpenPort.h"
#include "camera/bar/AutoDownloadSetup.h"
#include "camera/bar/CSarnBar.h"
#include "camera/docs/CSarnDoc.h"
#include "camera/docs/CSarnV5Doc.h"
#include "camera/docs/CX9Doc.h"

bool BarCameraDocServices::BarAutoDownloadOn() const
{
    return bar_.Downloads().IsAutoArmed();
}

void BarCameraDocServices::SwitchBarAutoDownloadOff()
{
    bar_.Downloads().SetAutoArmed(false);
}

bool BarCameraDocServices::SetUpBarAutoDownload(const std::string& folder, bool settingsStep)
{
    return SetUpAutoDownload(bar_, folder, settingsStep);
}

bool BarCameraDocServices::SetAutoViewOnCameras(const std::string& value)
{
    CameraDocList cameras;
    bar_.DocLists().GetDocsOfKind9(cameras);
    bar_.DocLists().GetDocsOfKind13(cameras);
    bool allTook = true;
    for (CDevCtlDoc* doc : cameras) {
        if (doc != nullptr && doc->SetParam1083(value) == 0)
            allTook = false;
    }
    return allTook;
}

void BarCameraDocServices::DetachCamerasFromBar()
{
    // The reverse of the registration: the documents stop calling the
    // bar's control objects, which go with the bar.
    CameraDocList sdkDocs;
    bar_.DocLists().GetDocsOfKind9(sdkDocs);
    bar_.DocLists().GetDocsOfKind13(sdkDocs);
    for (CDevCtlDoc* doc : sdkDocs) {
        if (auto* sdk = dynamic_cast<CSarnV5Doc*>(doc))
            sdk->SetControl(nullptr);
    }
    CameraDocList v3Docs;
    bar_.DocLists().GetDocsOfKind18(v3Docs);
    for (CDevCtlDoc* doc : v3Docs) {
        if (auto* v3 = dynamic_cast<CSarnDoc*>(doc))
            v3->SetControl(nullptr);
    }
    // A save cancel still asked of an X9 camera would go on stopping the
    // camera for a document that is going.
    CameraDocList x9Docs;
    bar_.DocLists().GetDocsOfKind8(x9Docs);
    for (CDevCtlDoc* doc : x9Docs) {
        if (auto* x9 = dynamic_cast<CX9Doc*>(doc))
            x9->ClearSaveCancel();
    }
}

void BarCameraDocServices::CloseDocsOfTemplate(int index)
{
    documents_.CloseDocsOfTemplate(index);
}

void BarCameraDocServices::RefreshMainFrame()
{
    if (refresh_)
        refresh_();
}

// The third-generation frame's custom-shutter boxes.

#include "camera/docs/ui/CSarnChildFrame.h"

#include "camera/docs/CSarnDoc.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QAbstractButton>

namespace {

constexpr int kCameraBox = 1374, kAllCamerasBox = 1375;
constexpr int kCameraShutterCombo = 1356, kAllCamerasShutterCombo = 1365;

} // namespace

void CSarnChildFrame::OnCustomShutter(int boxId)
{
    CSarnDoc* doc = GetSarnDocument();
    const bool allCameras = boxId == kAllCamerasBox;
    auto* box = qobject_cast<QAbstractButton*>(allCameras ? GetParamBarControl(boxId) : GetCameraPanelControl(boxId));
    QWidget* combo = allCameras ? GetParamBarControl(kAllCamerasShutterCombo) : GetCameraPanelControl(kCameraShutterCombo);
    if (!doc || !box || !combo)
        return;
    combo->setEnabled(false);
    if (!doc->IsCustomShutterAvailable()) {
        ui::MessageBox(win::FormatString(win::LoadStringText(camera::IDS_NO_CUSTOM_SHUTTER).c_str(),
                                         doc->GetCameraDisplayName().c_str()),
                       ui::MB_OK);
        box->setChecked(false);
    }
    if (box->isChecked()) {
        std::vector<CDevCtlDoc*> targets;
        if (allCameras) {
            for (CDevCtlDoc* other : Bar().GetAllCameraDocs())
                if (other && other->IsConnected())
                    targets.push_back(other);
        } else {
            targets.push_back(doc);
        }
        std::vector<CameraBarPort::ShutterTexts> texts;
        for (CDevCtlDoc* target : targets)
            texts.push_back({target->GetRecShutterSpeed(), target->GetRecShutterVal()});
        Bar().RunCustomShutterDialog(targets, texts);
        box->setChecked(false);
    }
    combo->setEnabled(true);
}

// Warnings after a connection about camera settings that spoil recordings:
// auto exposure without time stamps, and X9 cameras whose white balance
// was never set up. Each names the cameras once; nothing shows without one.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CX9Doc.h"
#include "camparam/CAESettingParam.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

constexpr int32_t kX9Kind = 8;

} // namespace

// Cameras in auto exposure without time stamps while triggered by the
// exposure, and X9 cameras whose white balance was never set up: each
// list is shown once, nothing when it is empty.
void CSarnBar::WarnAeWithoutTimeStamp()
{
    CameraDocList docs;
    docLists_.GetDocsOfKind9(docs);
    docLists_.GetDocsOfKind13(docs);
    std::vector<std::string> names;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        const CAESettingParam ae(doc->GetRecParam2052Text());
        if (ae.On != 0 && doc->GetTimeStampText() == "OFF" && doc->GetTriggerModeText() == "EXPOSURE")
            names.push_back(doc->GetCameraLabel());
    }
    if (names.empty())
        return;
    std::string text = win::LoadStringText(camera::IDS_AE_WITHOUT_TIME_STAMP) + "\n\t\t    " +
                       win::LoadStringText(camera::IDS_LIST_NICKNAME) + "\n";
    for (const std::string& name : names)
        text += win::FormatString("\t\t    %s\n", name.c_str());
    ui::MessageBox(text, ui::MB_OK);
}

void CSarnBar::WarnJCamWhiteBalanceNotSet()
{
    if (IsOneShotControl() != 0 || Family(kFamilyJCam).Nodes <= 0)
        return;
    CameraDocList docs;
    docLists_.GetDocsOfKind8(docs);
    std::string names;
    for (CDevCtlDoc* doc : docs) {
        auto* x9 = doc->GetDocType() == kX9Kind ? dynamic_cast<CX9Doc*>(doc) : nullptr;
        if (x9 != nullptr && x9->IsConnected() && !x9->IsWhiteBalanceFileTuned())
            names += x9->GetNickname() + "\n";
    }
    if (!names.empty())
        ui::MessageBox(win::LoadStringText(camera::IDS_JCAM_WHITE_BALANCE_NOT_SET) + names, ui::MB_OK);
}

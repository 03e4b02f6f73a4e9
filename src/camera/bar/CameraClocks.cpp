// The camera clocks: the PC's local time written once into every camera
// that keeps its own time.

#include "camera/bar/CameraClocks.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/sdk/CSyncStatusMaskParam.h"
#include "camparam/CSameDataCheck.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

namespace {

// A kt-series camera whose first synchronisation flag is set takes its
// time from the hub.
bool KtTakesHubTime(CDevCtlDoc& doc)
{
    const std::string text = doc.GetCamParam1043Text();
    return text.size() >= 5 && camsdk::CSyncStatusMaskParam(text).Flag(1) == 1;
}

} // namespace

std::string CameraClocks::FormatText(const std::tm& local)
{
    return win::FormatString("%02d%02d%02d%02d%02d%02d", local.tm_year + 1900 - 2000, local.tm_mon + 1, local.tm_mday,
                             local.tm_hour, local.tm_min, local.tm_sec);
}

int32_t CameraClocks::Set(int32_t ktOnly, bool skipSync)
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return SetAt(ktOnly, skipSync, local);
}

int32_t CameraClocks::SetAt(int32_t ktOnly, bool skipSync, const std::tm& local)
{
    failures_.clear();
    const std::string text = FormatText(local);
    CameraDocList docs;
    docs_.GetAllCameraDocs(docs);
    if (docs.empty())
        return 0;
    CSameDataCheckStr cameras;
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        bool set = true;
        if (doc->TableEntry().IsKt()) {
            set = !KtTakesHubTime(*doc);
        } else if (ktOnly != 0) {
            set = false;
        } else if (doc->IsBzSeries() || doc->IsPzModel()) {
            set = !skipSync && !(doc->GetIrigMode() == "ON" && doc->GetSyncSource() == "EXT");
        } else if (doc->IsLModel()) {
            set = !skipSync
                  && (!doc->IsCameraClockSet()
                      || (doc->GetTimeSourceText() == win::LoadStringText(camparam::IDS_TIME_INTERNAL)
                          && doc->GetRecEstMode() == "OFF"));
        }
        if (!set || !cameras.Add(doc->GetCameraHead(), doc->GetDevType()))
            continue;
        // A refusal does not keep the cameras after it on the old time.
        if (doc->SetCameraClock(text) != 1)
            failures_.push_back(doc->GetDisplayName());
    }
    if (failures_.empty())
        return 1;
    std::string message = win::LoadStringText(camera::IDS_CLOCK_NOT_SET);
    for (const std::string& name : failures_)
        message += "\n\t" + name;
    ui::MessageBox(message, ui::MB_OK | ui::MB_ICONWARNING);
    return 0;
}

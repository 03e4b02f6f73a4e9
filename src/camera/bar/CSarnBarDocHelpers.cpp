// Walks over one family's documents for one setting or state: the
// seventh-generation cameras' rate adjustment and the fifth- and
// sixth-generation cameras leaving VIEW. A camera whose status cannot be
// read counts as one that did not get there.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDazeDoc.h"
#include "platform/win/DebugOutput.h"

#include <exception>

namespace {

constexpr int16_t kStatusParam = 1502;
constexpr uint32_t kLeaveViewLimitMs = 30000;

} // namespace

uint8_t CSarnBar::CheckDAzeRateAdjustReady(CameraDocList& withoutCapability) const
{
    CameraDocList docs;
    CollectDocListGroup(5, docs);
    uint8_t result = 0;
    for (CDevCtlDoc* doc : docs) {
        auto* daze = dynamic_cast<CLCamBaseDoc*>(doc);
        if (daze == nullptr || !daze->IsConnected())
            continue;
        if (result == 0)
            result = 1;
        if (!daze->HasRateAdjust())
            return 254;
        if (!daze->HasCapabilityBit0()) {
            withoutCapability.push_back(doc);
            result = 255;
        }
    }
    return result;
}

int32_t CSarnBar::WaitCamerasLeaveView(CameraFamily family)
{
    camsdk::CStoreCamCtl* control = SdkControl(family);
    CameraDocList docs;
    if (family == kFamilyV5)
        GetDocsOfKind9(docs);
    else
        GetDocsOfKind13(docs);
    int32_t result = 1;
    for (CDevCtlDoc* doc : docs) {
        if (control == nullptr)
            break;
        const uint32_t start = wait_.now();
        while (doc->IsConnected()) {
            std::string status;
            try {
                status = control->GetParam(static_cast<int16_t>(doc->GetNodeNumber()), kStatusParam);
            } catch (const std::exception& error) {
                win::OutputDebugString(std::string("CSarnBar: the camera's status could not be read: ") +
                                       error.what() + "\n");
                result = 0;
                break;
            }
            if (status == "VIEW" || status == "EXPORT")
                doc->CameraCommand6();
            else if (status != "WAIT")
                break;
            if (wait_.now() - start >= kLeaveViewLimitMs) {
                result = 0;
                break;
            }
        }
    }
    return result;
}

int32_t CSarnBar::WaitV5CamerasLeaveView()
{
    return WaitCamerasLeaveView(kFamilyV5);
}

int32_t CSarnBar::WaitV6CamerasLeaveView()
{
    return WaitCamerasLeaveView(kFamilyV6);
}

// The time base of the third-generation cameras: IRIG (the first flag of
// the camera's sync status mask) or INT, and the EST switch, read as one
// common code for all connected cameras and applied to all of them.

#include "camera/bar/CameraCommonValues.h"

#include "camera/bar/CameraDocLists.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/sdk/CSyncStatusMaskParam.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <exception>

namespace {

// Folds one camera's text into the common text: the first sets it, one
// that differs makes it "---" and the code -1 for good.
void Fold(std::string& common, int32_t& code, const std::string& text)
{
    if (common.empty()) {
        common = text;
    } else if (common != text) {
        common = "---";
        code = -1;
    }
}

} // namespace

int32_t CameraCommonValues::GetSyncSourceState(int32_t& sync, int32_t& est) const
{
    sync = -2;
    est = -2;
    std::string commonSync;
    std::string commonEst;
    CameraDocList docs;
    docs_.GetDocsOfKind18(docs);
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        // A camera whose read fails counts as one that reports nothing.
        try {
            const std::string mask = doc->GetCamParam1043Text();
            if (!mask.empty())
                Fold(commonSync, sync, camsdk::CSyncStatusMaskParam(mask).Flag(1) != 0 ? "IRIG" : "INT");
            const std::string estText = doc->GetRecParam2041TextDefault();
            if (estText != "---")
                Fold(commonEst, est, estText);
        } catch (const std::exception& error) {
            win::OutputDebugString(std::string("CameraCommonValues::GetSyncSourceState: ") + error.what() + "\n");
        }
    }
    if (commonSync == "INT")
        sync = 0;
    else if (commonSync == "IRIG")
        sync = 1;
    if (commonEst == "OFF")
        est = 1;
    else if (commonEst == "ON")
        est = 4;
    return 1;
}

int32_t CameraCommonValues::SetSyncSource(int32_t sync, int32_t est)
{
    const char* wantedEst = est == 1 ? "OFF" : est == 4 ? "ON" : nullptr;
    const bool setSync = sync == 0 || sync == 1;
    CameraDocList docs;
    docs_.GetDocsOfKind18(docs);
    for (CDevCtlDoc* doc : docs) {
        if (!doc->IsConnected())
            continue;
        try {
            const std::string mask = setSync ? doc->GetCamParam1043Text() : std::string();
            if (!mask.empty()) {
                const camsdk::CSyncStatusMaskParam flags(mask);
                doc->SetSyncStatusMask(win::FormatString("%d%d%d%d%d", sync, flags.Flag(2), flags.Flag(3),
                                                       flags.Flag(4), flags.Flag(5)));
            }
            if (wantedEst != nullptr)
                doc->SetEstText(wantedEst);
        } catch (const std::exception& error) {
            win::OutputDebugString(std::string("CameraCommonValues::SetSyncSource: ") + error.what() + "\n");
        }
    }
    return 1;
}

#include "camera/bar/CameraConnectSteps.h"

#include "camera/bar/CSarnBar.h"
#include "camera/docs/CDevCtlDoc.h"
#include "platform/com/ComException.h"

using namespace camerabar;

void CameraConnectSteps::StartFamily(CSarnBar& bar, CameraFamily family, int32_t noSearch)
{
    switch (family) {
    case kFamilyV3: bar.PrepareV3Control(); break;
    case kFamilyV5: bar.BuildV5DeviceList(noSearch); break;
    case kFamilyV6: bar.ConnectV6Cameras(noSearch); break;
    case kFamilyV7: bar.ConnectV7Cameras(noSearch); break;
    case kFamilyJCam: bar.SetupJCamCameras(); break;
    default: break;
    }
}

bool CameraConnectSteps::HasControl(CSarnBar& bar, CameraFamily family)
{
    switch (family) {
    case kFamilyV5: return bar.GetV5Control() != nullptr;
    case kFamilyV6: return bar.GetV6Control() != nullptr;
    case kFamilyV7: return bar.GetV7Control() != nullptr;
    case kFamilyJCam: return bar.GetJCamManager() != nullptr;
    default: return true;
    }
}

int32_t CameraConnectSteps::ConnectedNodes(CSarnBar& bar, CameraFamily family)
{
    switch (family) {
    case kFamilyV3:
        try {
            return bar.GetV3Control().GetPropLong11();
        } catch (const com::Exception&) {
            return 0; // no control installed
        }
    case kFamilyV5: return bar.GetV5Control() != nullptr ? bar.GetV5Control()->CountConnectedDevices() : 0;
    case kFamilyV6: return bar.GetV6Control() != nullptr ? bar.GetV6Control()->CountConnectedDevices() : 0;
    case kFamilyV7: return bar.GetV7Control() != nullptr ? bar.GetV7Control()->CountConnectedDevices() : 0;
    case kFamilyJCam: return bar.GetJCamManager() != nullptr ? bar.GetJCamManager()->CountActiveCameras() : 0;
    default: return 0;
    }
}

int32_t CameraConnectSteps::GivenNodes(CSarnBar& bar, CameraFamily family)
{
    if (family != kFamilyV3)
        return ConnectedNodes(bar, family);
    try {
        return bar.GetV3Control().GetNodeCount();
    } catch (const com::Exception&) {
        return 0;
    }
}

bool CameraConnectSteps::FamilyInitialised(CSarnBar& bar, CameraFamily family)
{
    switch (family) {
    case kFamilyV5: return bar.NoV5CameraInInit() != 0;
    case kFamilyV6: return bar.NoV6CameraInInit() != 0;
    case kFamilyV7: return bar.NoV7CameraInInit() != 0;
    default: return true;
    }
}

bool CameraConnectSteps::V3CamerasReady(CSarnBar& bar)
{
    return bar.WaitV3CamerasReady(1) != 0;
}

bool CameraConnectSteps::InquireV3Cameras(CSarnBar& /*bar*/)
{
    return true;
}

bool CameraConnectSteps::CheckFrameTime(CSarnBar& bar, int32_t useParamSet, int32_t frameTime, std::string& message)
{
    return bar.CheckFrameTimeSetting(useParamSet, 0, static_cast<int16_t>(frameTime), message) != 0;
}

bool CameraConnectSteps::SendV3TextCommand(CSarnBar& bar, const std::string& text, bool keepConfirmations)
{
    return bar.SendLensCommand(text, keepConfirmations);
}

int32_t CameraConnectSteps::DecideSyncRoles(CSarnBar& bar, int32_t useParamSet)
{
    return bar.DecideSyncRoles(useParamSet);
}

bool CameraConnectSteps::SetCameraClocks(CSarnBar& bar)
{
    return bar.SetCameraClocks(0) == 1;
}

bool CameraConnectSteps::KtSyncNeeded(CSarnBar& bar)
{
    return bar.AnyV3CameraSyncMaskSet() != 0;
}

bool CameraConnectSteps::SetKtSync(CSarnBar& bar)
{
    // The cameras' command ends post the BZ step (or the retry) later.
    return bar.ArmAndRunV3Command164() != 0;
}

bool CameraConnectSteps::SetBzSync(CSarnBar& bar)
{
    bar.SetTimeReference(bar.CommonValues().GetSyncSetDoc(), bar.CommonValues().GetSyncSetDocs());
    return bar.CopyCameraTimeToGroup() != 0;
}

bool CameraConnectSteps::CheckCameras(CSarnBar& bar, std::string& text)
{
    return bar.BuildConnectResultText(text) != 0;
}

bool CameraConnectSteps::StartAllDownload(CSarnBar& bar)
{
    CSarnBar::CameraDocList docs;
    bar.DocLists().GetAllCameraDocs(docs);
    bar.Downloads().SaveList().Clear();
    bar.CollectSceneParam(docs, bar.Downloads().SaveList(), 0, 0);
    return bar.ContSaveStart() != 0;
}

bool CameraConnectSteps::ConvertJob(CSarnBar& bar, const OneShotConversion& job)
{
    return bar.ConvertOneShotRecording(job);
}

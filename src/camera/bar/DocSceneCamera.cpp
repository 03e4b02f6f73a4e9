#include "camera/bar/DocSceneCamera.h"

#include "camera/docs/CDazeModels.h"
#include "camera/docs/CDevCtlDoc.h"
#include "camparam/JCamType.h"

CDevCtlDoc* DocumentOf(const SceneCamera* camera)
{
    const auto* own = dynamic_cast<const DocSceneCamera*>(camera);
    return own != nullptr ? &own->Document() : nullptr;
}

std::string DocSceneCamera::GetTableLine() { return doc_.TableEntry().GetText(); }
std::string DocSceneCamera::GetCameraName() { return doc_.GetCameraName(); }
std::string DocSceneCamera::GetModelText() { return doc_.GetCameraModelText(); }
std::string DocSceneCamera::GetDevType() { return doc_.GetDevType(); }
std::string DocSceneCamera::GetCameraHead() { return doc_.GetCameraHead(); }
std::string DocSceneCamera::GetCameraNoText() { return doc_.GetCameraNumberText(); }
std::string DocSceneCamera::GetHeadNumberText() { return doc_.GetHeadNumberText(); }
std::string DocSceneCamera::GetRecModeText() { return doc_.GetRecModeText(); }
std::string DocSceneCamera::GetRecFrameRateStr() { return doc_.GetRecFrameRateStr(); }
std::string DocSceneCamera::GetRecFrameSizeStr() { return doc_.GetRecFrameSizeStr(); }
std::string DocSceneCamera::GetPlayFrameSizeStr() { return doc_.GetPlayFrameSizeStr(); }
int32_t DocSceneCamera::GetRecordRate() { return doc_.GetRecordRate(); }

double DocSceneCamera::FrameToTime(int32_t frame, int32_t rate)
{
    return rate > 0 ? frame * 1000.0 / rate : 0.0;
}

uint32_t DocSceneCamera::GetFrameBytes() { return static_cast<uint32_t>(doc_.Saving().frameBytes); }
BlockFrame DocSceneCamera::GetFirstFrame() const { return doc_.GetFirstFrame(); }
BlockFrame DocSceneCamera::GetLastFrame() const { return doc_.GetLastFrame(); }
int32_t DocSceneCamera::GetSegmentCount() { return doc_.GetSegmentCount(); }
int32_t DocSceneCamera::GetCurrentSegment() { return doc_.GetCurrentSegment(); }
int32_t DocSceneCamera::GetCapabilityFlag() { return doc_.GetCapabilityFlag(); }
int DocSceneCamera::GetSaveFormatCount() { return static_cast<int>(doc_.GetSaveFormats().size()); }
bool DocSceneCamera::IsLModel() { return doc_.TableEntry().IsL(); }
bool DocSceneCamera::IsKtModel() { return doc_.TableEntry().IsKt(); }
bool DocSceneCamera::IsBz5Model() { return doc_.TableEntry().IsBz5(); }
bool DocSceneCamera::IsBzModel() { return doc_.TableEntry().IsBz(); }
bool DocSceneCamera::IsPzModel() { return doc_.TableEntry().IsPz(); }
bool DocSceneCamera::IsJcamModel() { return IsJCamTypeText(doc_.TableEntry().DevType); }
bool DocSceneCamera::IsKind4Model() { return doc_.TableEntry().IsBz() && doc_.TableEntry().IsG1R4Head(); }
int32_t DocSceneCamera::GetNodeNumber() { return doc_.GetNodeNumber(); }

bool DocSceneCamera::IsWithinSpeedLimit()
{
    auto* daze = dynamic_cast<CLCamModelDoc*>(&doc_);
    return daze != nullptr && daze->IsWithinSpeedLimit();
}

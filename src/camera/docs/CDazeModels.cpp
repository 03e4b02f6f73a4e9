#include "camera/docs/CDazeModels.h"

#include "camera/docs/CameraDocClasses.h"
#include "camera/docs/CameraDocHost.h"
#include "foundation/IniFile.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <atomic>

namespace {

std::atomic<bool> sensorGainEnabled{false};

const CLCamModelDoc::Model kL1m{15, 1280, 1024, "1280x1024", "12", "L1MLIMIT", 128};
const CLCamModelDoc::Model kL1v{16, 640, 480, "640x480", "12", "L1VLIMIT", 30};
const CLCamModelDoc::Model kL5v{17, 640, 480, "640x480", "10", "L5VLIMIT", 30};

constexpr int32_t kRecPriorityParam = 2403;
constexpr int32_t kPlayPriorityParam = 3403;

const bool registered =
    RegisterCameraDocClass(CL1mCamDoc::kClassName,
                           [] { return std::make_shared<CL1mCamDoc>(IsDazeSensorGainEnabled()); }) &&
    RegisterCameraDocClass(CL1vCamDoc::kClassName,
                           [] { return std::make_shared<CL1vCamDoc>(IsDazeSensorGainEnabled()); }) &&
    RegisterCameraDocClass(CL5vCamDoc::kClassName,
                           [] { return std::make_shared<CL5vCamDoc>(IsDazeSensorGainEnabled()); });

} // namespace

void SetDazeSensorGainEnabled(bool enabled) { sensorGainEnabled = enabled; }
bool IsDazeSensorGainEnabled() { return sensorGainEnabled; }

CLCamModelDoc::CLCamModelDoc(const Model& model, bool sensorGainEnabled)
    : CLCamBaseDoc(sensorGainEnabled), model_(model)
{
}

uint32_t CLCamModelDoc::SpeedLimit()
{
    const RIniFile ini(Host().IniPath());
    return static_cast<uint32_t>(ini.GetInt("DLLIMITSPD", model_.limitKey, static_cast<int>(model_.limitDefault)));
}

bool CLCamModelDoc::IsWithinSpeedLimit()
{
    const uint32_t rate = IsConnected() ? static_cast<uint32_t>(GetLivePollingRate()) : 0;
    return rate <= SpeedLimit();
}

std::string CLCamPriorityDoc::GetRecParam2403Text() { return FamilyText(kRecPriorityParam, "---"); }
std::string CLCamPriorityDoc::GetPlayParam3403Text() { return FamilyText(kPlayPriorityParam, "---"); }
int CLCamPriorityDoc::SetRecParam2403(const std::string& mode) { return FamilySetIfChanged(kRecPriorityParam, mode); }

int CLCamPriorityDoc::GetParam2403Choices(std::vector<std::string>& list)
{
    if (!IsConnected() || GetParamText(kRecPriorityParam).empty())
        return 0;
    list.push_back(win::LoadStringText(camparam::IDS_PRIORITY_SENSITIVE));
    list.push_back(win::LoadStringText(camparam::IDS_PRIORITY_QUALITY));
    return 1;
}

CL1mCamDoc::CL1mCamDoc(bool sensorGainEnabled) : CLCamPriorityDoc(kL1m, sensorGainEnabled) {}
CL1vCamDoc::CL1vCamDoc(bool sensorGainEnabled) : CLCamPriorityDoc(kL1v, sensorGainEnabled) {}
CL5vCamDoc::CL5vCamDoc(bool sensorGainEnabled) : CLCamModelDoc(kL5v, sensorGainEnabled) {}

#include "camera/sdk/CSarnV5Manage.h"

#include <mutex>
#include <string>

#include "camera/sdk/CameraInformation.h"
#include "platform/win/Format.h"

namespace camsdk {

void CSarnV5Manage::UpdateDeviceInformation(CSarnV5Node& node)
{
    // The camera is asked before the lock is taken: no lock is held while a
    // control object is called.
    std::string text;
    GetParam(static_cast<int16_t>(node.nodeNumber), 1100, text);
    const CCamInfoParam units(text);
    std::lock_guard lock(InformationLock());
    for (const CBZ5CamParam& unit : units.GetItems()) {
        for (CSarnV5Device& device : devices_) {
            if (device.deviceType == node.deviceType && device.cid == node.cid && device.unitNumber == unit.PortNo) {
                device.unitInformation = unit.HeadId;
                break;
            }
        }
    }
}

void CSarnV5Manage::StoreCameraInformation(CSarnV5Node& node)
{
    CSarnV5Node* main = FindOwnerNode(node.nodeNumber);
    CSarnV5Node& p = main != nullptr ? *main : node;
    CameraInformationTexts texts = ReadCameraInformationTexts([&](int16_t id) { return Read(p, id); });
    if (texts.camcfgEx.empty())
        texts.camcfgEx = BuildCamcfgExText(texts.camInfo, texts.poInfo);
    if (texts.nCamInfo.empty()) {
        std::vector<std::string> values3004, values3018, values3046;
        if (Read(p, 3501) == "0") {
            std::vector<CSarnV5Node*> units{&p};
            if (CSarnV5Events* sink = p.EventSink()) {
                for (size_t i = 0; i < sink->RelayedCount(); ++i) {
                    if (CSarnV5Node* relayed = sink->RelayedAt(i))
                        units.push_back(relayed);
                }
            }
            for (CSarnV5Node* unit : units) {
                values3004.push_back(Read(*unit, 3004));
                values3018.push_back(Read(*unit, 3018));
                values3046.push_back(Read(*unit, 3046));
            }
        }
        texts.nCamInfo = BuildNCamInfoText(texts.camInfo, values3004, values3018, values3046);
    }
    CamInfoSet set = MakeCameraInformation(texts, p.deviceType, win::FormatString("%d", static_cast<int>(p.cid)));
    std::lock_guard lock(InformationLock());
    information_.push_back(std::move(set));
}

std::vector<CamInfoSet> CSarnV5Manage::Information() const
{
    std::lock_guard lock(InformationLock());
    return information_;
}

} // namespace camsdk

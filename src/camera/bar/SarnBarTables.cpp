#include "camera/bar/SarnBarTables.h"

namespace camerabar {

std::optional<SdkEvent> FindSdkEvent(uint32_t message)
{
    const std::pair<CameraFamily, std::span<const EventRegistration>> tables[] = {
        {kFamilyV5, kV5EventTable}, {kFamilyV6, kV6EventTable}, {kFamilyV7, kV7EventTable}};
    for (const auto& [family, table] : tables) {
        for (const EventRegistration& row : table) {
            if (row.message == message)
                return SdkEvent{family, row.index};
        }
    }
    return std::nullopt;
}

std::optional<CameraFamily> FamilyOfConnectionMessage(uint32_t msg)
{
    switch (msg) {
    case kMsgV3ConnectionState: return kFamilyV3;
    case kMsgV5ConnectionState: return kFamilyV5;
    case kMsgV6ConnectionState: return kFamilyV6;
    case kMsgJCamConnectionState: return kFamilyJCam;
    case kMsgV7ConnectionState: return kFamilyV7;
    default: return std::nullopt;
    }
}

} // namespace camerabar

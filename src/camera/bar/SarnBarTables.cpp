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

} // namespace camerabar

#include "camera/sdk/CSarnV7Device.h"

namespace camsdk {

CSarnV7Device::CSarnV7Device(const std::string& type, int16_t deviceNumber, const std::string& address,
                             const std::string& macText, int32_t unit, int32_t connected, int32_t unitKind,
                             int32_t unitId)
    : address(address),
      deviceType(type.substr(0, 4)),
      macText(macText),
      deviceNumber(deviceNumber),
      unitNumber(unit >= 1 && unit <= 4 ? unit : -1),
      unitKind(unitKind),
      unitId(unitId),
      connected(connected)
{
}

} // namespace camsdk

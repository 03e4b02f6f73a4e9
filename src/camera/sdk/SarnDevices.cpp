#include "camera/sdk/SarnDevices.h"

namespace camsdk {

CSarnV6Device& CSarnV6Device::operator=(const CSarnV6Device& other)
{
    SarnUnitRecord::operator=(other);
    reserved = other.reserved;
    return *this;
}

bool CSarnV5Device::IsBz5Family() const
{
    return deviceType == "bz5 " || deviceType == "bz5f" || deviceType == "bz5";
}

std::string CSarnV6Device::GetPropertyText(int32_t id) const
{
    for (const auto& [property, text] : parameterValues) {
        if (property == id)
            return text;
    }
    return {};
}

} // namespace camsdk

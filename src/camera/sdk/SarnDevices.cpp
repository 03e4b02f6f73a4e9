#include "camera/sdk/SarnDevices.h"

namespace camsdk {

CSarnV6Device& CSarnV6Device::operator=(const CSarnV6Device& other)
{
    nodeNumber = other.nodeNumber;
    address = other.address;
    deviceType = other.deviceType;
    cid = other.cid;
    searchMode = other.searchMode;
    connected = other.connected;
    unitNumber = other.unitNumber;
    statusWord = other.statusWord;
    unitKind = other.unitKind;
    present = other.present;
    reserved = other.reserved;
    lastConnectionResult = other.lastConnectionResult;
    return *this;
}

bool CSarnV5Device::IsBz5Family() const
{
    return deviceType == "bz5 " || deviceType == "bz5f" || deviceType == "bz5";
}

} // namespace camsdk

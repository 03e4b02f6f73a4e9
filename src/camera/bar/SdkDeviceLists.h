#pragma once

// The device lists the SDK controls connect to, made from the cameras filed
// in a family's node map: each document, in node order, becomes one record
// filled from its camera-table entry, marked present when the device search
// found a device that is the same camera (every one counts as present when
// no search ran). The families compare by what their searches report: the
// fifth generation by type, camera id and unit, the sixth by address, unit
// and camera id, the seventh by type (any l5 model as one), device number
// and unit.

#include "camera/bar/CameraNodeMap.h"
#include "camera/sdk/CSarnV7Device.h"
#include "camera/sdk/SarnDevices.h"

#include <vector>

template <class Device>
struct FiledDevice {
    CDevCtlDoc* Document = nullptr;
    Device Record;
};

// found null: no search ran.
std::vector<FiledDevice<camsdk::CSarnV5Device>> V5DevicesOf(const CameraNodeMap& map,
                                                            const std::vector<camsdk::CSarnV5Device>* found);
std::vector<FiledDevice<camsdk::CSarnV6Device>> V6DevicesOf(const CameraNodeMap& map,
                                                            const std::vector<camsdk::CSarnV6Device>* found);
std::vector<FiledDevice<camsdk::CSarnV7Device>> V7DevicesOf(const CameraNodeMap& map,
                                                            const std::vector<camsdk::CSarnV7Device>* found);

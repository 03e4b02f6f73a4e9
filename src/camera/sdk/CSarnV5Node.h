#pragma once

// The fifth-generation camera node and its event sink.

#include "camera/sdk/SarnCtrlDispatch.h"
#include "camera/sdk/SarnDevices.h"
#include "camera/sdk/SarnNode.h"

namespace camsdk {

using CSarnV5Node = SarnNode<CSarnV5Device, CSarnV5CtrlDispatch, SarnGeneration::V5>;
using CSarnV5Events = CSarnV5Node::Sink;

} // namespace camsdk

#pragma once

// The seventh-generation camera node and its event sink.

#include "camera/sdk/CSarnV7Device.h"
#include "camera/sdk/SarnCtrlDispatch.h"
#include "camera/sdk/SarnNode.h"

namespace camsdk {

using CSarnV7Node = SarnNode<CSarnV7Device, CSarnV7CtrlDispatch, SarnGeneration::V7>;
using CSarnV7Events = CSarnV7Node::Sink;

} // namespace camsdk

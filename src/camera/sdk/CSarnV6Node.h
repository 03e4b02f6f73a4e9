#pragma once

// The sixth-generation camera node and its event sink.

#include "camera/sdk/SarnCtrlDispatch.h"
#include "camera/sdk/SarnDevices.h"
#include "camera/sdk/SarnNode.h"

namespace camsdk {

using CSarnV6Node = SarnNode<CSarnV6Device, CSarnV6CtrlDispatch, SarnGeneration::V6>;
using CSarnV6Events = CSarnV6Node::Sink;

} // namespace camsdk

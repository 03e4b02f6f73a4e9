// The version text the bar's camera cells choose their layout by.

#include "camera/docs/CSarnV5Doc.h"

namespace {

constexpr int32_t kVersionParam = 1032;

} // namespace

std::string CSarnV5Doc::GetDeviceVersionText() { return Connected() ? GetParamText(kVersionParam) : "---"; }

#include "camera/docs/PzSensorSize.h"

namespace {

constexpr int32_t kSmallSensorModel = 11;

bool IsSmall(int32_t mode, int32_t model) { return mode != 0 || model == kSmallSensorModel; }

} // namespace

int32_t PzSensorWidth(int32_t mode, int32_t model) { return IsSmall(mode, model) ? 1280 : 2560; }

int32_t PzSensorHeight(int32_t mode, int32_t model) { return IsSmall(mode, model) ? 960 : 1920; }

#pragma once

// Waiting for the camera to show a live image: the live-image entry of
// the newest frame (block -1) or the one of a position.

#include "camera/sdk/CCamCtlBase.h"

#include <cstdint>

// Registers the wait entry of the key with the time limit and waits for
// one completion (TRUE). An entry that cannot be registered is marked done
// at once, so no one waits on it, and answers FALSE.
win::BOOL AwaitLiveRedraw(camsdk::CCamCtlBase& control, int16_t node, int16_t block, int32_t frame,
                          uint32_t limitMs);

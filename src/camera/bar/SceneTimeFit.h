#pragma once

// A download scene's times fitted to what its camera recorded. The bar
// walks its download list; this is the rule for one scene.

#include <cstdint>

class SBILIST;
class SceneParam;

// recorded: the camera's block list; rate: its recording rate. A
// multi-trigger recording keeps the frames its times cover (nothing when
// they cover none); a burst recording keeps the part of its whole range
// the times ask for, all of it when they ask for none of it or for the
// open ends. False when a burst list has no range (the scene is left).
bool FitSceneTimes(SceneParam& scene, const SBILIST& recorded, int32_t rate);

#pragma once

// A conversion job made from a download scene: the camera side fills it, as
// the conversion's own records know nothing of cameras.

#include "conversion/JobRecords.h"

#include <string>

class SceneParam;

// The job of the scene's output: its source name from the scene's output
// base, the scene's rate, block list and save range (frames on a valid
// list, else times with the open ends kept), the output in `folder` under a
// default name of `type`'s extension, the camera's head and head number
// texts, the scene's segment and the camera's recording-mode text. No
// document is its source: the camera's is never one.
void FillFromScene(conversion::FCParam& job, const SceneParam& scene, const conversion::FCTypeParam& type,
                   const std::string& folder);

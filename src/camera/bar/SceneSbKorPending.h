#pragma once

// What the bar answers a camera document that asks whether a memory
// segment waits for its save to the storage unit: a scene of the segment
// that converts to the monochrome bitmap (type 6), or a camera that still
// has frames to copy there.

#include <cstdint>

class CDevCtlDoc;
class ContDownloadParam;
class SceneCamera;

// camera: the scenes' camera entry of doc; 1 when a scene of it and the
// segment is pending, else 0.
int32_t IsSceneSbKorPending(const ContDownloadParam& list, const SceneCamera* camera, CDevCtlDoc& doc,
                            int32_t segment);

#pragma once

// Whether a recording a camera saved onto this computer is whole: it opens
// through the converter server and holds the frames the camera was asked
// for (any number of frames, at least one, when none was given).

#include <cstdint>
#include <string>

bool SavedRecordingOpens(const std::string& path, int64_t expectedFrames);

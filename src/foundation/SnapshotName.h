#pragma once

// Unique, time-stamped file names for snapshot images, and saving under such
// a name through an image writer the caller supplies (the encoding belongs to
// the image code).

#include <ctime>
#include <functional>
#include <string>

// Kinds 0-3: ".bmp", ".jpg", ".tif", ".png"; "" for any other.
std::string GetSnapshotExt(int kind);

// strftime of the local time into at most 127 characters; "" for a null
// format or a longer result. Throws std::invalid_argument when the time has
// no local time.
std::string FormatTimeT(std::time_t time, const char* format);
// "%Y%m%d_%H%M%S" of the current time.
std::string GetNowFileStamp();

// folder/<stamp><ext>, or folder/<stamp>_<n><ext> with the first n from 1
// that names no existing file; "" when the folder does not exist.
std::string MakeSnapshotFileName(const std::string& folder, int kind, std::time_t now = std::time(nullptr));

// Writes the image to `path` in the format its extension names; true on
// success. A writer that fails must not leave a file under that name.
using SnapshotWriter = std::function<bool(const std::string& path)>;

// The writer's result under a new snapshot name; false when the folder does
// not exist.
bool SaveSnapshotToFolder(const SnapshotWriter& writer, const std::string& folder, int kind,
                          std::time_t now = std::time(nullptr));

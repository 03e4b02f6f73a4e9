#pragma once

// The folder the camera control objects write their action logs to: the
// generation's "ActLogPath" (HKEY_LOCAL_MACHINE "SOFTWARE\ZEV\SARN_V5", "_V6"
// or "_V7"), with a folder per connection named by the local time. The
// managers put it to every control they create. Paths use "/" as their
// separator.

#include <ctime>
#include <string>

#include "camera/sdk/SarnGeneration.h"

namespace camsdk {

// False for a text of fewer than 3 characters, else whether it ends in "/".
bool EndsWithBackslash(const std::string& path);
// The path with "/" appended unless EndsWithBackslash.
std::string AddTrailingBackslash(const char* path);

// AddTrailingBackslash(actLogPath) followed by "%d%02d%02d %02d%02d%02d/" of
// the time (year, month, day, blank, hour, minute, second).
std::string SdkLogFolder(const std::string& actLogPath, const std::tm& localTime);

// Builds the log folder from the registry and the current local time into
// folder. A missing key leaves folder as it was and gives false; a missing
// or over-long value counts as an empty path.
bool ReadSdkLogFolder(SarnGeneration generation, std::string& folder);

} // namespace camsdk

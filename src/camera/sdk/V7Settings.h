#pragma once

// The seventh-generation manager's settings: the folder the control objects
// write their action logs to, from HKEY_LOCAL_MACHINE "SOFTWARE\ZEV\SARN_V7"
// "ActLogPath", with a folder per start named by the local time. Paths use
// "/" as their separator.

#include <ctime>
#include <string>

namespace camsdk {

// False for a text of fewer than 3 characters, else whether it ends in "/".
bool EndsWithBackslash(const std::string& path);
// The path with "/" appended unless EndsWithBackslash.
std::string AddTrailingBackslash(const char* path);

// AddTrailingBackslash(actLogPath) followed by "%d%02d%02d %02d%02d%02d/" of
// the time (year, month, day, blank, hour, minute, second).
std::string V7LogFolder(const std::string& actLogPath, const std::tm& localTime);

// Builds the log folder from the registry and the current local time into
// folder. A missing key leaves folder as it was and gives false; a missing
// or over-long value counts as an empty path.
bool ReadV7LogFolder(std::string& folder);

} // namespace camsdk

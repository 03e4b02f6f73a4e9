#pragma once

// Which acquisition devices are in use ("Wacq.ini" in the add-in folder),
// and where each device keeps its own settings file.

#include <filesystem>
#include <map>
#include <string>

// Device name to use value (1: in use), ordered byte-wise.
using WacqDeviceMap = std::map<std::string, int>;

// base / "addins" / (name + ".ini")
std::filesystem::path MakeAddinIniPath(const std::filesystem::path& base, const std::string& deviceName);
// Fill or write the map from or to `folder`/Wacq.ini; false only without a
// folder. A missing file leaves the map as it was.
bool ReadWacqDevice(const std::filesystem::path& folder, WacqDeviceMap& devices);
bool WriteWacqDevice(const std::filesystem::path& folder, const WacqDeviceMap& devices);

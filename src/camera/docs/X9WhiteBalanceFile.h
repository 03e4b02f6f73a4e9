#pragma once

// The X9 camera's white-balance file, which the camera's initial setting
// writes beside the JCam server.

#include <string>

// "jcam_" + the camera's compact MAC address + ".ini" in the folder of the
// JCam server's registered path (the bare name without one). Throws
// RegError when the server's key cannot be opened.
std::string X9WhiteBalanceFilePath(const std::string& compactMac);

// True once the white balance was set up: some gain of [REC] is not the
// neutral 64, or [PLAY] differs from [REC]. A missing file counts as not
// set up.
bool IsX9WhiteBalanceTuned(const std::string& path);

#pragma once

// Checks of folder texts typed or stored by the user, and the path pieces
// the folder pickers hand back. Paths are POSIX: "/" separates, the root "/"
// stands where a drive's root stood. The characters that Windows file
// systems refuse stay refused, so that folders remain usable on the camera
// media and shares the recordings travel on.

#include <string>

// An existing folder whose text holds none of ? * < > | and the double quote.
bool IsValidFolder(const std::string& path);

// A well-formed path that exists (a folder or a file): its folder part holds
// none of ? * : < > | and the double quote, its file name (without the
// extension) none of those, "\" or "."; the root is always valid. False for
// texts of two characters or fewer.
bool IsValidFolderPath(const std::string& path);

// The folder part of a path with its trailing "/" ("/data/a.tvr" gives
// "/data/"); "" for a bare name.
std::string GetDriveFolder(const std::string& path);

// What a folder picker in file mode returns for the chosen file: its folder,
// the root keeping its "/" ("/test/a.tvr" gives "/test", "/a.tvr" gives "/").
std::string FolderOfChosenFile(const std::string& path);

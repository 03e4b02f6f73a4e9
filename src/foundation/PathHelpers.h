#pragma once

// Path texts and existence tests. "/" is the separator; where these helpers
// stood for drive letters and backslashes, the root "/" takes the drive's
// place.

#include <string>

bool IsExistingFile(const std::string& path);   // exists and is not a folder
bool IsExistingFolder(const std::string& path); // exists and is a folder
// True when the file cannot be opened for reading and writing with an
// exclusive lock (missing, no access, or locked by someone else).
bool IsFileLocked(const std::string& path);

// The root of a path: "/" for an absolute path, "//server/share/" for a
// network-style path, the first component of a relative one, "" for "".
std::string GetPathRoot(const std::string& path);
// After the last "/" (the whole text when there is none).
std::string GetPathFileName(const std::string& path);
// The file name cut before its first ".": "a.b.c" gives "a".
std::string GetPathTitle(const std::string& path);
// Before the last "/": "/data/run1.tvr" gives "/data", "/run1.tvr" gives "/",
// a bare name gives "" (the current folder).
std::string GetPathFolder(const std::string& path);
// The file name's last "." and what follows; "" when it has none.
std::string FindPathExtension(const std::string& path);
// Without the run of "/" at its end.
std::string TrimTrailingBackslashes(const std::string& path);
// Exactly one "/" between the folder and the name; an empty folder gives the
// name alone.
std::string CombinePath(const std::string& folder, const std::string& name);

// The file exists and has a section of exactly that name (letter case counts).
bool IniHasSection(const std::string& iniPath, const std::string& section);

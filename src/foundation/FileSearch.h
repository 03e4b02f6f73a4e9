#pragma once

// Finding files by wildcard pattern ("*.avi", letters compared without case).
// Results are sorted by name. "." and ".." are never listed, and hidden
// entries (names starting with ".") are not listed as files.

#include <string>
#include <vector>

// Appends the names (without folder) of the files matching `pattern` (a path
// whose last element may hold wildcards); returns their count, or -1 when
// nothing at all matches (not even a folder).
int EnumFiles(const std::string& pattern, std::vector<std::string>& names);
// EnumFiles found at least one file.
bool FileExists(const std::string& pattern);
// The same for matching folders.
int EnumSubFolders(const std::string& pattern, std::vector<std::string>& names);

// Appends the full paths of the files matching `pattern` in `folder`; returns
// their count, 0 when the folder does not exist.
int FindFilesInFolder(const std::string& folder, const std::string& pattern, std::vector<std::string>& paths);
// The same for folders.
int FindFoldersInFolder(const std::string& folder, const std::string& pattern, std::vector<std::string>& paths);

#pragma once

// File finding with Windows-style wildcard patterns ("*.avi", "Ver?ion*.txt"),
// names matched without letter case. Results are sorted by name so that
// "first found" rules do not depend on directory order.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace win {

struct FoundFile {
    std::string name;             // the entry's name in its folder
    std::filesystem::path path;   // folder / name
    bool isDirectory = false;
    bool isHidden = false;        // a name starting with '.', the hidden files here
    uint64_t size = 0;            // 0 for folders
};

// '*' matches any run of characters (also none), '?' exactly one character;
// letters compare without case (ASCII). As on Windows, a pattern ending in
// ".*" also matches the names without that extension, so "*.*" matches
// every name.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Entries of `folder` whose names match, files and folders alike ("." and
// ".." never), sorted by name; empty when the folder cannot be read.
std::vector<FoundFile> FindFiles(const std::filesystem::path& folder, std::string_view pattern);
// The same with the pattern as the last element of the path ("dir/*.avi").
std::vector<FoundFile> FindFiles(const std::filesystem::path& folderAndPattern);

} // namespace win

#pragma once

// The numbered files of an image sequence: names split into their leading
// text and trailing number, the members of a sequence found by pattern, and
// the map from frame number to file.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Splits a name from its end into a trailing run of digits (with a '+' or '-'
// directly before them when at least one digit was taken) and the leading
// text. With `dropExtension` the extension (from the last dot) is dropped
// first. The first character always belongs to the leading text.
void SplitNameNumber(const std::string& name, std::string& leading, std::string& number, bool dropExtension);
// The number of a file name (its extension dropped); 0 without one.
int32_t NameNumber(const std::string& name);

// The names (without folder) of the files "<leading text>*<extension>" beside
// `basePath` (a path without extension) whose own leading text is the same,
// ascending by number; of two files with one number the first by name wins.
// The count of matching files, or -1 when the pattern matches nothing.
int EnumSequenceFiles(const std::string& basePath, const std::string& dotExtension, std::vector<std::string>& names);

// Frame number (file number less the first file's) to full path.
using FrameMap = std::map<int32_t, std::string>;
// Builds the map over the ascending names; `firstNumber` is the first name's number.
void BuildFrameMap(const std::string& folder, const std::vector<std::string>& names, FrameMap& map,
                   int32_t& firstNumber);

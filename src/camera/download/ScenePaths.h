#pragma once

// Path and name texts of download outputs. "/" is the separator; the
// folder part of a path is everything up to its last "/".

#include <cstdint>
#include <map>
#include <string>

class SceneParam;

// Estimated bytes per output path, in byte order of the paths.
using OutputSizeMap = std::map<std::string, int64_t>;

// newPrefix + "_" + the name after its first "_" (all of it without one);
// the old prefix is what stood before that "_".
std::string SplitNamePrefix(const std::string& name, const std::string& newPrefix, std::string& oldPrefix);
// As the scene's GetPrefixedStem, except that a name without "." is used
// unnormalised.
std::string GetPrefixedStem(const SceneParam& scene, const std::string& prefix);
// ".avi" for types 1 and 11, ".tvr" for 5, nothing for image sequences.
void AppendTypeExtension(int32_t type, std::string& text);
// Every type but 1, 5 and 11 writes one file per frame into a folder.
int32_t IsSequenceType(int32_t type);
// The path with its extension replaced ("/d/CAM1.avi", "csdt" gives
// "/d/CAM1.csdt"), appended to out.
bool ReplaceFileExtension(const std::string& path, const std::string& extension, std::string& out);
void MakeFilePath(std::string& out, const std::string& folder, const std::string& name,
                  const std::string& extension);
// "\n", the string, "\n", then "\t<path>\t<GB> GB\n" per entry (decimal GB).
void AppendSizeListText(unsigned stringId, const OutputSizeMap& sizes, std::string& out);
// The folder with one "/" at its end.
std::string AddTrailingSeparator(const std::string& folder);
// A bare drive ("D:", as camera settings written elsewhere name one) with
// the backslash of its root; every other text unchanged.
std::string DriveRootPath(const std::string& path);

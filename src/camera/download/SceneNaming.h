#pragma once

// Output names of download scenes: the default name from the camera's
// identity, the "-N" numbers that keep a new download from overwriting an
// earlier one, and the duplicate marks within one list. Camera texts are
// cleaned before they become part of a path.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

class SceneParam;

// Numbers found in existing outputs, the largest first.
using UsedNumberSet = std::set<int32_t, std::greater<int32_t>>;

// Removes path separators, wildcards and control characters and the blanks
// at both ends; a text of dots alone ("..") becomes empty.
std::string SanitizeNamePart(const std::string& text);
// A name the writer may create in the output folder: not empty before its
// extension, not "." or "..", no separator or control character.
bool IsUsableOutputName(const std::string& name);

// The default stem of a scene: [prefix_]camera[-Cnn][-Mnnn].
std::string MakeDefaultSceneName(const SceneParam& scene, const std::string& prefix);
// The form in which names are compared: no extension, no trailing "-A", no
// trailing "-N" number other than 0.
std::string NormalizeOutputName(const std::string& text);
// The conversion dialog's form: also drops a bare "-N" and "-N000".
std::string NormalizeConvOutputName(const std::string& text);
// "x-A.avi" becomes "x.avi".
std::string RemoveAMark(const std::string& text);
// "(Dup)" before the name after its prefix, then "(Dup2)", "(Dup3)"...
std::string MakeDuplicateName(const std::string& name);
// "abc012" gives "abc013", "abc" gives "abc001".
std::string IncrementTrailingNumber(const std::string& text);
// The output name before its last "."; empty when it has none.
std::string GetOutputNameWithoutExt(const SceneParam& scene);

// Numbers of the files (folders) matching the pattern: 0 for one holding the
// target, else the number after the number stem.
void CollectUsedFileNumbers(const std::string& pattern, const std::string& target, const std::string& numberStem,
                            UsedNumberSet& numbers);
void CollectUsedFolderNumbers(const std::string& pattern, const std::string& target,
                              const std::string& numberStem, UsedNumberSet& numbers);
bool OutputFileExists(const std::string& folder, const std::string& name, const std::string& extension);

// A free file name (without folder or extension) for name in folder;
// empty when the name or the extension is empty.
std::string MakeOutputPath(const std::string& folder, const std::string& name, const std::string& extension);
std::string MakeNumberedFileName(const std::string& folder, const std::string& name, const std::string& extension);

// The name the scene would get in the folder; the scene is not changed.
// Empty when the scene's texts leave no usable name.
std::string MakeSceneOutputName(const SceneParam& scene, const std::string& folder, const std::string& prefix,
                                bool keepStem, bool regenerate);
// The scene's name with the prefix, renumbered when that file exists.
std::string ResolveSceneOutputName(const SceneParam& scene, const std::string& prefix, bool keepStem);

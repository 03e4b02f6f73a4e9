#pragma once

// A document's file path cut into its parts, and the names derived from it:
// candidate names of files that belong to the document under another
// extension, the folder of a path and name prefixes. Paths are cut with
// SplitPath, whose drive, folder, name and extension join back into them.

#include <string>
#include <vector>

// The path with its extension replaced: folder + name + "." + extension.
std::string ReplaceFileExtension(const std::string& path, const std::string& extension);

// Appends two or four candidate names: the base name (the path with the
// extension replaced, or with ".extension" appended), the same with "_all"
// before its last dot and, when the name holds an underscore after its first
// character, both again with the name cut before that underscore.
void BuildOutputFileName(bool replace, const std::string& path, const std::string& extension,
                         std::vector<std::string>& list);

// The folder of a path without its trailing slash.
void GetPathFolderNoSlash(const std::string& path, std::string& out);

// The path with its file name cut before the first underscore (which must not
// be the first character); false and `out` untouched otherwise.
bool CutNameAtUnderscore(const std::string& path, std::string& out);

// The text after the last dot; false and `out` untouched when there is none.
bool GetPathExtension(const std::string& path, std::string& out);

// The text before the first underscore; false when there is none or it is the
// first character.
bool GetNamePrefix(const std::string& name, std::string& out);

// The name without its trailing run of digits; a '+' or '-' just before the
// digits goes with them ("scene+0012" gives "scene").
std::string NameWithoutTrailingNumber(const std::string& name);

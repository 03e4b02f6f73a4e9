#pragma once

// Splitting a path into drive, folder, name and extension. Both '/' and '\'
// separate; a drive is "X:" at the start, or the server of a network path
// ("//srv/share/a.tvr" gives the drive "//srv" and the folder "/share/").
// The folder keeps its leading and trailing separator, the extension its '.'.

#include <string>

void SplitPath(const std::string& path, std::string& drive, std::string& folder, std::string& name,
               std::string& extension);

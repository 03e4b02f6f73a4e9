#pragma once

// Code is loaded only from files nobody else can change: a file (and its
// folder) that any user or its group may write (unless the group is the
// owner's own group of one), or that belongs to someone other than root or
// the user running the program, is refused.

#include <filesystem>
#include <string>

namespace addin {

// Empty when the file may be loaded, else why not.
std::string WhyUntrusted(const std::filesystem::path& file);

} // namespace addin

#pragma once

// The warning the movie, recorded-data and wave kinds give when the file they
// are to open is not there: "The specified file does not exist." with the
// path.

#include <string>

void WarnFileNotFound(const std::string& path);

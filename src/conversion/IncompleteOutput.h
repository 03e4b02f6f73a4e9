#pragma once

// An output a conversion left short (stopped by the user, cut at a size
// limit) stays where it is under a name that says so, so that nobody takes
// it for the whole recording: "run.avi" becomes "run-incomplete.avi", an
// image sequence's folder "run" becomes "run-incomplete"; a name taken
// already gets a number after it.

#include <string>

namespace conversion {

// The path the output now has; empty when nothing was there or it could not
// be renamed (then the output keeps its name).
std::string MarkOutputIncomplete(const std::string& path);

} // namespace conversion

#pragma once

// Shows a file or folder in the desktop's file manager. The path goes to the
// desktop service as a file URL, never through a command line, so blanks and
// commas in it cannot change what is started.

#include <string>

// select false: opens the folder `path`. select true: opens the folder that
// holds `path` (the file is not highlighted: there is no portable way to ask
// for that). True when the desktop accepted the request; false when it has
// no file manager (no application entry for folders) or refused.
bool OpenInExplorer(const std::string& path, bool select);

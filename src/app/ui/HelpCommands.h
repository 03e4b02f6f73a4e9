#pragma once

// The application's Help and Settings commands that need no document: the
// manual through the desktop, the About box with the program's version, the
// camera connection type, and the Exit rule that keeps the program from
// ending while the active document plays. The options dialog and the
// conversion parameter file are not built yet: their commands are disabled.

#include <string>

class CDuVozeApp;

// "VARIR Version %d.%d%d" from a version text "a.b.c.d" (the minor and third
// parts run together); empty for a text that is not a version.
std::string AboutVersionText(const std::string& version);

// Opens the manual at `path` in the desktop's viewer; a box tells the user
// when the file is missing or no viewer takes it. True when it was shown.
bool ShowManual(const std::string& path);

void MapHelpCommands(CDuVozeApp& app);

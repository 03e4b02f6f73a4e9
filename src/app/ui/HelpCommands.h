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

void MapHelpCommands(CDuVozeApp& app);

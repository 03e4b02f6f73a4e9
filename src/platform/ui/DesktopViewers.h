#pragma once

// Whether the desktop has a program for a kind of file: an application entry
// ("applications/*.desktop" under the XDG data folders) whose MimeType lists
// it. The desktop's opener runs detached and tells only through its exit
// status that nothing took the file, so the program asks before it opens.

#include <string>

namespace ui {

bool DesktopHasViewerFor(const std::string& mimeType);

} // namespace ui

#pragma once

// What a camera document takes out of its loaded popup (menu 185) before
// the main frame shows it: the items of functions its camera does not have.

#include "docview/DocContextMenu.h"

#include <cstdint>

// Takes out every item of the command, sub-menus included; true when one
// went.
bool RemoveMenuCommand(PopupMenu& menu, uint32_t id);

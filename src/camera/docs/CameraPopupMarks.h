#pragma once

// What a camera document changes in its loaded popup (menu 185) before the
// main frame shows it: the items of functions its camera does not have go,
// and the items of its current settings get their check marks.

#include "docview/DocContextMenu.h"

#include <cstdint>
#include <initializer_list>

// Takes out every item of the command, sub-menus included; true when one
// went.
bool RemoveMenuCommand(PopupMenu& menu, uint32_t id);

// Sets or clears the check mark of every item of the command, sub-menus
// included.
void CheckMenuCommand(PopupMenu& menu, uint32_t id, bool checked);

// Clears the marks of the commands, then checks `checkedId` (0: none).
void CheckOneMenuCommand(PopupMenu& menu, std::initializer_list<uint32_t> ids, uint32_t checkedId);

// Checks the item at a position of the sub-menu at a position; positions
// outside the menu, or a position that holds no sub-menu, change nothing.
void CheckSubMenuItemAt(PopupMenu& menu, int subMenu, int item);

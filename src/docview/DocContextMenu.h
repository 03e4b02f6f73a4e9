#pragma once

// The documents' popup menu (menu 185) as data: nine sub-menus taken by
// position, one per kind of document. A document greys items by position and
// may adjust the menu (items taken out, check marks set) before the main
// frame shows it; the widget layer turns the data into a menu.

#include <cstdint>
#include <string>
#include <vector>

struct PopupMenuItem {
    uint32_t id = 0;   // command id; 0 for a separator or a sub-menu
    std::string text;  // with '&' before the mnemonic; empty for a separator
    bool enabled = true;
    std::vector<PopupMenuItem> items; // the entries of a sub-menu
    bool checked = false;             // shown with a check mark

    bool IsSeparator() const { return id == 0 && text.empty(); }
    bool IsSubMenu() const { return !items.empty(); }
};

using PopupMenu = std::vector<PopupMenuItem>;

// Sub-menus of menu 185.
enum DocContextSubMenu : int {
    kMenuRecordedData = 0,
    kMenuStoredFile = 1,
    kMenuCamera = 2,
    kMenuCameraBz = 3,
    kMenuCameraX9 = 4,
    kMenuCameraBz5 = 5,
    kMenuSegments = 6,
    kMenuCameraPz = 7,
    kMenuCameraDaze = 8,
    kDocContextSubMenuCount = 9,
};

// The "Split Display" sub-menu of multi-head cameras (OFF, 1 to 4, 5 to 8,
// ALL), in the running language.
PopupMenuItem SplitDisplaySubMenu();

// The sub-menu at a position of menu 185; empty for any other position.
PopupMenu LoadDocContextMenu(int subMenu);

// Greys the items at the given positions; positions outside the menu are
// ignored.
void DisableMenuItemsByPosition(PopupMenu& menu, const std::vector<int>& positions);

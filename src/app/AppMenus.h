#pragma once

// The program's commands and its menu bars: menu 120, shown while no
// document window is open, menu 128, shown with the thumbnail layout of an
// open test, and the document windows' menu; with the accelerator table 120
// as the commands' shortcuts.
// Texts are string ids of the 62000 (menu 120) and 63000 (menu 128) blocks of
// the string tables.

#include "platform/app/CommandTable.h"
#include "platform/app/CommandUpdate.h"

#include <cstdint>
#include <string>
#include <vector>

// Adds every command of the two menus to the table, with its text, shortcut
// and check or radio style.
void AddAppCommands(ui::CommandTable& table);

ui::MenuItems MainMenu120();
ui::MenuItems LayoutMenu128();
// The menus while a document window is active: its file, view and playback
// commands.
ui::MenuItems ViewerMenu();

// Takes out of the menu being shown what the program's mode does not
// offer: with the KT compatibility mode (PROGRAM/KT_GUI_COMPATI) the IRIG
// display items (33065 of View, 33064 of AVISettings), without it the
// connection kinds of Settings (32873 to 32875). Any other item stays.
void PruneMenus(ui::CommandUpdate& update, bool ktGuiCompati);

// The accelerator table 120: a command id and its key text.
struct Accelerator {
    uint32_t id;
    std::string key;
};
const std::vector<Accelerator>& AcceleratorTable120();

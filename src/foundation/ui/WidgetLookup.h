#pragma once

// Finding items of menus, tab widgets and combo boxes by their texts (UTF-8,
// compared exactly). Null widgets are accepted.

#include <string>

class QComboBox;
class QMenu;
class QTabWidget;

// Position of the first item (separators count) whose text, '&' marks
// included, equals `text`; -1 when none.
int FindMenuItemByText(const QMenu* menu, const std::string& text);
// False when the index is not one of the widget's tabs.
bool GetTabItemText(const QTabWidget* tabs, int index, std::string& text);
// The selected item's text, else the edit text; empty for a null combo box.
std::string GetComboText(const QComboBox* combo);
// Index of the first item whose text equals `text`; -1 when none.
int FindComboItem(const QComboBox* combo, const std::string& text);
// Puts the selected item's text into an editable combo box's edit field.
void SelectComboText(QComboBox* combo);

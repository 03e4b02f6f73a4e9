#pragma once

// Menus built from popup-menu data: one action per item carrying its command
// id, separators and nested sub-menus, greyed items disabled, checked items
// with their check mark.

#include "docview/DocContextMenu.h"

#include <cstdint>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// Appends the items to the menu.
void FillMenu(QMenu& menu, const PopupMenu& items);

// The command id of an action made by FillMenu; 0 for others.
uint32_t MenuCommandId(const QAction* action);

// Shows the menu at a screen point and returns the chosen command id, 0 when
// the menu closed without a choice.
uint32_t ExecPopupMenu(const PopupMenu& items, const QPoint& screenPoint, QWidget* parent);

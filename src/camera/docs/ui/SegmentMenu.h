#pragma once

// The "Memory Segment" popup of the main menu's Control popup, which the
// camera frames build from their document's partition choices.

#include <cstdint>
#include <string>
#include <vector>

class QWidget;

// In the Control popup (the third) of the main window holding the frame,
// the item at the position becomes a "Memory Segment" popup with one item
// per choice (commands 32928, 32929, ... in list order); without choices
// the item is greyed. Nothing happens outside a main window or for a
// position the popup does not have.
// A trailing id other than 0 ends the popup with that item and text.
void ReplaceWithSegmentPopup(QWidget* frame, int position, const std::vector<std::string>& choices,
                             uint32_t trailingId = 0, const std::string& trailingText = std::string());

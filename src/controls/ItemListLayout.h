#pragma once

// Columns of the camera item list and the record behind each of its rows.

#include "platform/win/Types.h"

#include <string>
#include <vector>

namespace controls {

// The colours a camera gives its rows.
struct CameraItemOwner {
    win::COLORREF bkColor = 0;
    win::COLORREF textColor = 0;
};

// The record behind a row (the row's item data). A set flag means the row
// has neither its own colours nor a check box.
struct CameraItemRecord {
    bool flag = false;
    const CameraItemOwner* owner = nullptr;
};

// The settings-file section of the widths and the default widths: the
// wide layout has its own of both. The last column of the normal layout
// takes the client width less 150 pixels.
const char* ItemListWidthSection(bool wideLayout);
std::vector<int> ItemListDefaultWidths(bool wideLayout, int clientWidth);

// Headings as shown (the first with three leading blanks) and as saved.
std::vector<std::string> ItemListHeadings();
std::vector<std::string> ItemListColumnNames();

// Row colours: the owner's when the record's flag is clear and it has an
// owner, else the list's own.
void ItemRowColours(const CameraItemRecord* record, win::COLORREF& bk, win::COLORREF& text);
// A check box is drawn only for rows with a record whose flag is clear.
bool ItemRowHasCheckBox(const CameraItemRecord* record);

} // namespace controls

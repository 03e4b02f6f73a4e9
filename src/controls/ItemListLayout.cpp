#include "controls/ItemListLayout.h"

namespace controls {

const char* ItemListWidthSection(bool wideLayout)
{
    return wideLayout ? "ItemListWidth_Wide" : "ItemListWidth";
}

std::vector<int> ItemListDefaultWidths(bool wideLayout, int clientWidth)
{
    if (wideLayout)
        return {202, 42, 67, 84};
    return {95, 37, 18, clientWidth - 150};
}

std::vector<std::string> ItemListHeadings()
{
    return {"   Name", "Type", "CAMERA", "Status"};
}

std::vector<std::string> ItemListColumnNames()
{
    return {"Name", "Type", "CAMERA", "Status"};
}

void ItemRowColours(const CameraItemRecord* record, win::COLORREF& bk, win::COLORREF& text)
{
    if (record && !record->flag && record->owner) {
        bk = record->owner->bkColor;
        text = record->owner->textColor;
    }
}

bool ItemRowHasCheckBox(const CameraItemRecord* record)
{
    return record && !record->flag;
}

} // namespace controls

#include "camera/docs/CameraPopupMarks.h"

#include <algorithm>

bool RemoveMenuCommand(PopupMenu& menu, uint32_t id)
{
    bool removed = false;
    for (PopupMenuItem& item : menu)
        removed = RemoveMenuCommand(item.items, id) || removed;
    const auto kept = std::remove_if(menu.begin(), menu.end(), [id](const PopupMenuItem& item) {
        return id != 0 && item.id == id;
    });
    removed = removed || kept != menu.end();
    menu.erase(kept, menu.end());
    return removed;
}

void CheckMenuCommand(PopupMenu& menu, uint32_t id, bool checked)
{
    for (PopupMenuItem& item : menu) {
        CheckMenuCommand(item.items, id, checked);
        if (id != 0 && item.id == id)
            item.checked = checked;
    }
}

void CheckOneMenuCommand(PopupMenu& menu, std::initializer_list<uint32_t> ids, uint32_t checkedId)
{
    for (const uint32_t id : ids)
        CheckMenuCommand(menu, id, false);
    if (checkedId != 0)
        CheckMenuCommand(menu, checkedId, true);
}

void CheckSubMenuItemAt(PopupMenu& menu, int subMenu, int item)
{
    if (subMenu < 0 || subMenu >= static_cast<int>(menu.size()))
        return;
    PopupMenu& items = menu[static_cast<size_t>(subMenu)].items;
    if (item >= 0 && item < static_cast<int>(items.size()))
        items[static_cast<size_t>(item)].checked = true;
}

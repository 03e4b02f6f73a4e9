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

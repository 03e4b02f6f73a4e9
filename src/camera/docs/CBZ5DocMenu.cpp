#include "camera/docs/CBZ5Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/SplitDisplayMenu.h"
#include "docview/CameraMenuCommandIds.h"

#include <algorithm>

// The BZ5 document's popup menu state.

namespace {

// Positions in the "BZ-5Camera" popup.
enum Position : int32_t {
    kClose = 0,
    kAttach = 2,
    kControl = 3,
    kSegmentDisplay = 4,
    kDetail = 5,
    kDownload = 6,
    kUsbSave = 7,
    kAe = 9,
    kSplitDisplay = 11,
    kProperty = 13,
};

} // namespace

void CBZ5Doc::GetDisabledMenuPositions(std::vector<int32_t>& positions)
{
    positions.clear();
    if (!IsConnected())
        positions = {kControl, kSegmentDisplay, kDetail, kDownload, kUsbSave, kSplitDisplay, kAe};
    if (Host().IsSegmentLocked()) {
        positions.insert(positions.end(), {kAttach, kClose, kControl, kSegmentDisplay, kDetail, kDownload, kUsbSave,
                                           kAe, kSplitDisplay, kProperty});
        return;
    }
    const bool ready = IsReady();
    if (!(ready && GetSegmentCount() > 1))
        positions.push_back(kSegmentDisplay);
    if (!(ready && !IsPlayDataUnavailable())) {
        positions.push_back(kDownload);
        positions.push_back(kUsbSave);
    }
    if (!(ready || IsView()) || !HasAeSetting())
        positions.push_back(kAe);
    if (HasExtraDisplayText() && !(ready || IsView() || IsArm() || IsRec() || IsPause()))
        positions.push_back(kSplitDisplay);
}

void CBZ5Doc::AdjustContextMenu(PopupMenu& menu)
{
    CSarnV5Doc::AdjustContextMenu(menu);
    if (!HasExtraDisplayText() || menu.size() <= static_cast<size_t>(kSplitDisplay) ||
        !menu[kSplitDisplay].IsSubMenu())
        return;
    const SplitDisplayMenu split = DescribeSplitDisplayMenu(SplitDisplayChipsOf(*this));
    PopupMenuItem& submenu = menu[kSplitDisplay];
    if (split.greyed)
        submenu.enabled = false;
    if (!(IsReady() || IsView() || IsArm() || IsRec() || IsPause()))
        return;
    std::vector<PopupMenuItem>& items = submenu.items;
    std::erase_if(items, [&](const PopupMenuItem& item) {
        return (item.id == kCmdSplitDisplay1To4 && split.removeFirst) ||
               (item.id == kCmdSplitDisplay5To8 && split.removeSecond) ||
               (item.id == kCmdSplitDisplayAll && split.removeAll);
    });
    for (size_t position = 0; position < items.size(); ++position) {
        if (items[position].id == kCmdSplitDisplay1To4)
            items[position].text = split.firstLabel;
        else if (items[position].id == kCmdSplitDisplay5To8)
            items[position].text = split.secondLabel;
        items[position].checked = static_cast<int32_t>(position) == split.checkPosition;
    }
}

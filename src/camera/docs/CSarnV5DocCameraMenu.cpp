#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraPopupMarks.h"
#include "camparam/CAESettingParam.h"
#include "docview/CameraMenuCommandIds.h"

// The camera popup menu's AE check mark and the items it drops.

namespace {

constexpr int32_t kAeSetting = 2052;

} // namespace

// What the camera popup menu changes before it shows: "Segment
// Display" (32947) unchecked; while the camera may take an AE setting,
// the AE popup's item of the setting checked (OFF, LOW, NORMAL, HIGH);
// "&USB Save..." (33053) removed in the KT-GUI compatibility mode.
CSarnV5Doc::CameraMenuUpdate CSarnV5Doc::UpdateSegmentMenu()
{
    CameraMenuUpdate update;
    if (Connected() && !Host().IsOperationRunning() && (IsReadyIdle() || IsView()) && HasAeSetting()) {
        const CAESettingParam ae(GetParamText(kAeSetting));
        update.aePopup = GetAeSubmenuPos();
        update.aeItem = ae.On == 0 ? 0 : ae.GetLevelCode() + 1;
    }
    update.removeUsbSave = Host().KtGuiCompatible();
    return update;
}

void CSarnV5Doc::CollectDisabledMenuItems(std::vector<int>& positions) const
{
    // The positions follow the camera's answers, which only a document that
    // may ask its camera has.
    const_cast<CSarnV5Doc*>(this)->GetDisabledMenuPositions(positions);
}

// The loaded popup with UpdateSegmentMenu's changes.
void CSarnV5Doc::AdjustContextMenu(PopupMenu& menu)
{
    const CameraMenuUpdate update = UpdateSegmentMenu();
    if (update.uncheckSegmentDisplay)
        CheckMenuCommand(menu, kCmdSegmentDisplay, false);
    // The AE items are checked by position, before anything is taken out.
    CheckSubMenuItemAt(menu, update.aePopup, update.aeItem);
    if (update.removeUsbSave)
        RemoveMenuCommand(menu, kCmdUsbSave);
}
